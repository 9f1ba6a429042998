// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/camerashape.h"
#include "calculation/fov/fovinputs.h"
#include "calculation/fov/fovresult.h"
#include "calculation/fov/sensororientation.h"
#include "catalogue/camerarecord.h"

// Radians to degrees as the catalogue tables have always shown them: 180 / 3.1415, not
// 180 / pi. Changing it would move the last shown digit of many angles.
inline constexpr double kDegreesPerRadian = 57.29746936176985;

// The catalogue calculation for one press of Calculate: angles, distance corrections,
// the distance columns and, for a moving target, the moving values. Touches no window;
// the caller shows the corrections' messages and writes the results.
FovResult CalculateCatalogueFov(const FovInputs& inputs);

// The millimetres of a distance column for a distance in metres, kept in single precision.
float ColumnMillimetres(float metres);

// One distance column of a lens that is not a close-up lens, at the distance as it stands
// (no minimum-distance check): measured area, pixel footprint and minimum target sizes,
// from the sensor sizes and angles of a result. The moving sizes stay 0.
DistanceResult CatalogueDistanceColumn(const FovResult& angles, const CameraRecord& camera, float distanceMm);

// The minimum target sizes of a moving target from stationary ones, with the result's
// motion blur: the blur goes into the width row, and a sensor wider than high crosses the
// two sizes over.
struct MovingMinimumSize
{
    double width = 0;
    double height = 0;
};
MovingMinimumSize MovingMinimumSizes(const FovResult& result, double minTargetWidth, double minTargetHeight);

// Line camera, square or rectangular area sensor, from the pixel counts.
CameraShape ShapeOfCamera(const CameraRecord& camera);

// From the sensor's sides, pixel counts times pixel sizes, as the table's B and H follow
// them. Sides of one length (or none that compare) give the shape's usual drawing: an
// upright line, a landscape area.
SensorOrientation OrientationOfCamera(const CameraRecord& camera);

// A speed was given for an area camera with the moving-target button checked. The
// warning is advisory: the moving values are computed all the same.
bool NeedsSpeedWarning(const FovInputs& inputs);
