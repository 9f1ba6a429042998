// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/planresult.h"

#include <string>
#include <vector>

// The texts of a plan, as ANSI bytes, from one table of German and English labels: the
// figures of the optics once, a distance table of one cell per figure and column, and the
// notes. A figure that does not exist shows the marker of FormatMeasure.

// The figures of the optics and the request, in the order shown.
enum class PlanFigureRow {
    MeasuringFrequency,
    IfovH,
    IfovV,
    DistanceToSpotPixel,
    DistanceToSpotMfov,
    Hyperfocal,
    AiryDiameter,
    AiryToPitch,
    Detection,
    Recognition,
    Identification,
};

// The rows of the distance table, in the order shown.
enum class PlanColumnRow {
    Distance,
    AreaWidth,
    AreaHeight,
    PixelWidth,
    PixelHeight,
    MfovWidth,
    MfovHeight,
    TiltAreaNear,
    TiltAreaFar,
    TiltAreaHeight,
    TiltPixelHeight,
    TiltMfovHeight,
    SharpFrom,
    SharpTo,
    PixelsOnTarget,
    Advance,
    AcrossLine,
    Gap,
    Coverage,
    RequiredFrequency,
    MaxAveragingWithoutGaps,
};

// The rows that apply to the plan: the moving ones for a moving target, the recognition
// ranges and pixels on target with a target size, the tilted ones with a tilt; a close-up
// lens has no angle-based figures and no depth of field.
std::vector<PlanFigureRow> PlanFigureRowsShown(const PlanResult& plan);
std::vector<PlanColumnRow> PlanColumnRowsShown(const PlanResult& plan);

std::string PlanFigureLabel(PlanFigureRow row, const PlanResult& plan, Language language);
std::string PlanFigureText(PlanFigureRow row, const PlanResult& plan, Language language);
std::string PlanColumnLabel(PlanColumnRow row, const PlanResult& plan, Language language);
std::string PlanCellText(PlanColumnRow row, const PlanResult& plan, const PlanColumn& column, Language language);

std::string PlanNoteText(const PlanNote& note, const PlanResult& plan, Language language);

// The whole plan as lines for a terminal: camera, lens and request, the figures, the
// distance table with aligned columns and the notes.
std::vector<std::string> PlanReportLines(const std::string& cameraText, const std::string& lensText,
                                         const PlanResult& plan, Language language);
