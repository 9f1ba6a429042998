// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/camerashape.h"
#include "calculation/fovinputs.h"
#include "calculation/fovresult.h"
#include "calculation/sensororientation.h"
#include "catalogue/camerarecord.h"

// Radians to degrees as the catalogue tables have always shown them: 180 / 3.1415, not
// 180 / pi. Changing it would move the last shown digit of many angles.
inline constexpr double kDegreesPerRadian = 57.29746936176985;

// The catalogue calculation for one press of Calculate: angles, distance corrections,
// the distance columns and, for a moving target, the moving values. Touches no window;
// the caller shows the corrections' messages and writes the results.
FovResult CalculateCatalogueFov(const FovInputs& inputs);

// Line camera, square or rectangular area sensor, from the pixel counts.
CameraShape ShapeOfCamera(const CameraRecord& camera);

// From the sensor's sides, pixel counts times pixel sizes, as the table's B and H follow
// them. Sides of one length (or none that compare) give the shape's usual drawing: an
// upright line, a landscape area.
SensorOrientation OrientationOfCamera(const CameraRecord& camera);

// A speed was given for an area camera with the moving-target button checked. The
// warning is advisory: the moving values are computed all the same.
bool NeedsSpeedWarning(const FovInputs& inputs);
