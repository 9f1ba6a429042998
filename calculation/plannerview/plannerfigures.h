// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/lenslist.h"
#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/planning/planresult.h"
#include "calculation/quantity/unitsystem.h"

#include <optional>
#include <string>
#include <vector>

class Catalogue;

// The planning figures of the selected pair, or of the compared pairs side by side, at the
// task distance: the plan's own labels and texts, one column per pair.

struct PlannerPairPlan
{
    std::string cameraText; // ANSI bytes
    std::string lensText;
    std::optional<int> rank; // in the ranked table; empty when the pair does not fit the task
    PlanResult plan;         // with the task distance as its one column
    // The table ranks the camera turned by 90° under a tilt or a motion, which the figures,
    // worked out for it mounted normally, do not follow: a note says so.
    bool turnedInTable = false;
};

struct PlannerFigureTable
{
    // The label column's header first, then one header per pair: its name on one line
    // (the report's header and the view's tool tip), and the camera above the lens (the
    // view's header, so that neither is cut).
    std::vector<std::string> headers;
    std::vector<std::string> headings;
    // Label, then one text per pair; a figure that does not apply to a pair shows the marker.
    std::vector<std::vector<std::string>> rows;
};

// The rows are the figure list's (calculation/planning/planfigures.h), the optics' first and
// then those of the one column, each where it applies to one of the pairs at least.
PlannerFigureTable PlannerFigures(const std::vector<PlannerPairPlan>& pairs, UnitSystem units, Language language);

// The notes of every pair, each named by its pair when more than one is shown.
std::vector<std::string> PlannerNotes(const std::vector<PlannerPairPlan>& pairs, UnitSystem units, Language language);

// "Figures at 1.00 m", above the figures.
std::string PlannerFiguresHeading(float distanceM, UnitSystem units, Language language);

// "Lumaro TA-640, * LW 24°": how the planner names a pair in headers and the legend.
std::string PlannerPairName(const std::string& cameraText, const std::string& lensText);
// The pair on two lines, the camera above the lens.
std::string PlannerPairHeading(const std::string& cameraText, const std::string& lensText);

// "No longer fits: Lumaro TA-640, * LW 24° (area too small)": a shown pair that the task,
// as it stands now, does not fit, with what stops it, above the figures and in the report.
// Empty when the pair fits.
std::string PlannerNoLongerFitsText(const Catalogue& catalogue, int camera, const LensListEntry& entry,
                                    const MeasuringTask& task, Language language);
