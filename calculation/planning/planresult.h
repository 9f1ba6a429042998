// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/fovresult.h"
#include "calculation/planning/planrequest.h"

#include <cstdint>
#include <optional>
#include <vector>

// The planning figures of one camera and lens. Lengths in mm unless a name ends in M
// (metres) or Um (micrometres); a figure that does not exist is empty.

// The target surface tilted by the plan's angle: the camera's height direction stretches.
// The far edge, and every height that needs it, is empty where the field reaches the horizon.
struct PlanTilt
{
    std::optional<double> areaNear; // centre to the near edge of the area
    std::optional<double> areaFar;  // centre to the far edge
    std::optional<double> areaHeight;
    std::optional<double> pixelHeight;
    std::optional<double> mfovHeight;
};

// Sharpness when focused at the column's distance.
struct PlanDepthOfField
{
    double nearM = 0;
    std::optional<double> farM; // empty: sharp to infinity
};

// A target moving past a line camera, per measurement.
struct PlanColumnMoving
{
    double advance = 0;                 // how far the target moves between two measurements
    double acrossLine = 0;              // the pixel footprint across the line
    double gap = 0;                     // unmeasured strip between two measurements
    double coverage = 0;                // share of the target measured, 0 to 1
    double requiredFrequency = 0;       // Hz, the lowest measuring frequency without gaps
    double maxAveragingWithoutGaps = 0; // 0: gaps even at the camera's highest frequency
};

struct PlanColumn
{
    float distanceM = 0;
    float distanceMm = 0; // as the catalogue calculation takes it
    bool belowMinimumDistance = false;
    // Exactly the catalogue calculation's.
    double areaWidth = 0;
    double areaHeight = 0;
    double pixelWidth = 0;
    double pixelHeight = 0;
    std::optional<double> mfovWidth; // the n x n measurement spot
    std::optional<double> mfovHeight;
    PlanTilt tilt;
    std::optional<PlanDepthOfField> depthOfField;
    // The spot widened by the motion, as the results window's moving rows give it.
    std::optional<double> movingMinTargetWidth;
    std::optional<double> movingMinTargetHeight;
    std::optional<double> pixelsOnTarget;   // with a target size
    std::optional<PlanColumnMoving> moving; // a line camera's sampling of a moving target
};

struct PlanMoving
{
    float speed = 0; // m/s
    std::int32_t averaging = 1;
    double measuringFrequency = 0; // Hz, as the results window gives it
};

// The distances (m) from which a target of the critical dimension spans 1.5, 6 and 12 pixels.
struct PlanRecognition
{
    double targetSizeM = 0;
    double detectionM = 0;
    double recognitionM = 0;
    double identificationM = 0;
};

// What the note warns of, in the order the notes are listed; a column note names its column.
enum class PlanNoteKind {
    CloseUpDistancesIgnored,
    BelowMinimumDistance, // column
    BeyondHorizon,        // figure
    SteepView,
    GapsBetweenMeasurements, // column
    DiffractionSpotLarger,
};

// The figure whose far edge lies beyond the horizon.
enum class PlanTiltFigure {
    Area,
    Pixel,
    Spot,
};

struct PlanNote
{
    PlanNoteKind kind = PlanNoteKind::SteepView;
    int column = -1; // index into columns, for column notes
    PlanTiltFigure figure = PlanTiltFigure::Area;
};

struct PlanResult
{
    // What the figures are computed from: the pair, the questions and the catalogue
    // calculation of the pair (its angles and moving values).
    PlanSubject subject;
    PlanRequest request;
    FovResult fov;

    bool closeUp = false;
    int mfov = 3;
    double tiltDeg = 0;
    float minDistanceM = 0; // the lens's; a close-up lens's working distance
    std::optional<double> targetSizeM;
    // Once for the optics; empty for a close-up lens, which has no angles of its own.
    std::optional<double> ifovHMrad;
    std::optional<double> ifovVMrad;
    std::optional<double> distanceToSpotPixel; // the datasheet ratio f / p
    std::optional<double> distanceToSpotMfov;  // what the n x n spot gives
    std::optional<double> hyperfocalM;
    std::optional<double> airyDiameterUm;
    std::optional<double> airyToPitch;
    std::optional<PlanMoving> moving;
    std::optional<PlanRecognition> recognition;
    std::vector<PlanColumn> columns;
    std::vector<PlanNote> notes;
};
