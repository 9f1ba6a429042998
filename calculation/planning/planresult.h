// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/fovresult.h"
#include "calculation/planning/camerasacrossfit.h"
#include "calculation/planning/planrequest.h"
#include "calculation/planning/windowfootprint.h"

#include <cstdint>
#include <optional>
#include <vector>

// The planning figures of one camera and lens. Lengths in mm unless a name ends in M
// (metres) or Um (micrometres); a figure that does not exist is empty.

// The target surface tilted by the plan's angle along the sensor's height: distances on the
// surface, along the tilt (the height direction) and across it. A pixel and the spot are
// given at the field's near edge, its centre and its far edge. Every figure that needs the
// far edge is empty where the field reaches the horizon.
struct PlanTilt
{
    std::optional<double> areaNear; // centre to the near edge of the area
    std::optional<double> areaFar;  // centre to the far edge
    std::optional<double> areaHeight;
    std::optional<double> pixelHeight; // along the tilt, at the centre
    std::optional<double> mfovHeight;
    std::optional<double> pixelNear; // along the tilt, the outermost pixel at each edge
    std::optional<double> pixelFar;
    std::optional<double> pixelAcrossNear; // across the tilt
    std::optional<double> pixelAcrossCentre;
    std::optional<double> pixelAcrossFar;
    std::optional<double> mfovNear; // the spot, along the tilt
    std::optional<double> mfovFar;
    std::optional<double> mfovAcrossNear;
    std::optional<double> mfovAcrossCentre;
    std::optional<double> mfovAcrossFar;
    std::optional<double> widthNear; // the field across the tilt, at each edge
    std::optional<double> widthFar;
};

// Sharpness when focused at the column's distance.
struct PlanDepthOfField
{
    double nearM = 0;
    std::optional<double> farM; // empty: sharp to infinity
};

// A target moving past a line camera, by the plan's sampling model (linescan.h).
struct PlanColumnMoving
{
    double advance = 0;                 // how far the target moves between two samples
    double acrossLine = 0;              // the pixel footprint across the line, the tilt included
    double gap = 0;                     // unmeasured strip between two samples
    double coverage = 0;                // share of the target measured, 0 to 1
    double smear = 0;                   // what one measured value spans along the motion
    double smallestTarget = 0;          // the smear and the gap: no shorter target is sure to be met
    double requiredFrequency = 0;       // Hz, the lowest sampling frequency without gaps
    double maxAveragingWithoutGaps = 0; // snapshots; 0: gaps even at the highest frequency
    double maxAveragingForDetail = 0;   // averaged scans with a detail; NaN otherwise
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
    // The smallest target a moving target's value measures: a line camera's spot along its
    // line by the smear across it; an area camera's spot widened as the results window does.
    std::optional<double> movingMinTargetWidth;
    std::optional<double> movingMinTargetHeight;
    std::optional<double> pixelsOnTarget;   // with a target size
    std::optional<PlanColumnMoving> moving; // a line camera's sampling of a moving target
    // Where the lens's focal length is no longer small against the distance, how much less a
    // thin lens images than the pinhole figures show: f / D.
    std::optional<double> thinLensShare;
    // A diffraction-limited pair: the Airy disc on the target, the smallest detail it leaves.
    std::optional<double> diffractionDetail;
    // A tilted view seen as a camera above a floor: its height and the horizontal distance.
    std::optional<double> mountingHeightM;
    std::optional<double> horizontalM;
    std::optional<double> airTransmission; // 0 to 1; empty where the band is not modelled
    // Several cameras across a wide target; empty where none is asked for or none will do.
    std::optional<CamerasAcrossFit> camerasAcross;
    bool camerasAcrossImpossible = false; // the field is no wider than the overlap
    double camerasAcrossOverlap = 0;      // mm, the overlap asked for (one spot by default)
    double camerasAcrossField = 0;        // mm, the field across it counts with
};

struct PlanMoving
{
    float speed = 0; // m/s
    std::int32_t averaging = 1;
    double measuringFrequency = 0; // Hz, as the results window gives it
};

// The distances (m) from which a target of the critical dimension spans the criteria's
// pixels for detection, recognition and identification: geometry alone.
struct PlanRecognition
{
    RecognitionCriteria criteria;
    double targetSizeM = 0;
    double detectionM = 0;
    double recognitionM = 0;
    double identificationM = 0;
};

// What the note warns of, in the order the notes are listed; a column note names its column.
enum class PlanNoteKind {
    CloseUpDistancesIgnored,
    BelowMinimumDistance, // column
    ThinLens,             // column
    BeyondHorizon,        // figure
    SteepView,
    GapsBetweenMeasurements, // column
    DiffractionLimited,
    DiffractionSpotLarger,
    GeometricRanges,
    WindowClips,
    WindowTransmission,
    AirAbsorbs,      // column
    NoCamerasAcross, // column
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
    std::optional<double> effectiveFocal; // mm, f': the focal length with the field factor the area uses
    std::optional<double> ifovHMrad;
    std::optional<double> ifovVMrad;
    std::optional<double> distanceToSpotPixel; // the datasheet ratio f / p
    std::optional<double> distanceToSpotMfov;  // what the n x n spot gives
    std::optional<double> hyperfocalM;
    std::optional<double> blurLimitUm; // the circle of confusion: the smaller pitch, or the Airy disc
    std::optional<double> airyDiameterUm;
    std::optional<double> airyToPitch;
    std::optional<double> nearEdgeIncidenceDeg; // angles of incidence from the surface's normal
    std::optional<double> farEdgeIncidenceDeg;
    std::optional<double> cornerIncidenceDeg; // the largest anywhere in the field
    std::optional<PlanMoving> moving;
    std::optional<PlanRecognition> recognition;
    std::optional<double> depressionDeg; // a tilted view's line of sight below the horizontal
    std::optional<WindowFootprint> window;
    bool airModelled = false; // the lens's band lies within 7.5 to 14 µm
    std::vector<PlanColumn> columns;
    std::vector<PlanNote> notes;
};
