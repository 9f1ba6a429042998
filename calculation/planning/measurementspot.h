// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/fovresult.h"

// The measurement spot of n x n pixels: the smallest target the optics measure reliably.
// Optics differ (2 x 2 to 10 x 10 pixels); with 3 the spot is the results window's minimum
// target size, digit for digit.
struct SpotSize
{
    double width = 0;  // mm
    double height = 0; // mm
};

// The spot at one distance column of a catalogue result: 2 D tan(n ifov / 2) each way, for
// a close-up lens n pixel footprints. NaN on a side where n pixel angles reach 180 degrees.
SpotSize MeasurementSpot(const FovResult& result, const DistanceResult& column, int pixels);

// Distance over spot size of n pixels, 1 / (2 tan(n i / 2)) with i the larger pixel angle:
// with n = 1 the datasheet ratio f / p. NaN where it does not exist (n pixel angles of 180
// degrees or more, a pixel angle of 0). Angles only, so not for a close-up lens.
double DistanceToSpotRatio(const FovResult& result, int pixels);
