// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/mountinggeometry.h"

#include "calculation/planning/angleunits.h"

#include <cmath>

// Completes a mounting's five values from two of them, one function for each pair of givens.
// Lengths stay in metres and angles in degrees; radians appear only inside the trigonometry, and
// tilt and depression always add up to 90.
MountingGeometry MountingFromHeightAndHorizontal(double heightM, double horizontalM)
{
    MountingGeometry mounting;
    mounting.heightM = heightM;
    mounting.horizontalM = horizontalM;
    mounting.distanceM = std::hypot(heightM, horizontalM);
    // atan2 copes with a height of 0, giving 90 degrees; 3 m up and 4 m across give 5 m and about
    // 53.13 degrees.
    mounting.tiltDeg = Degrees(std::atan2(horizontalM, heightM));
    mounting.depressionDeg = 90 - mounting.tiltDeg;
    return mounting;
}

MountingGeometry MountingFromHeightAndDepression(double heightM, double depressionDeg)
{
    MountingGeometry mounting;
    const double depression = Radians(depressionDeg);
    mounting.heightM = heightM;
    mounting.depressionDeg = depressionDeg;
    mounting.tiltDeg = 90 - depressionDeg;
    // Needs a depression above 0, where the sine is not 0: 2 m up at 30 degrees gives 4 m.
    mounting.distanceM = heightM / std::sin(depression);
    // cos / sin, not 1 / tan: straight down the horizontal distance is exactly 0.
    mounting.horizontalM = heightM * std::cos(depression) / std::sin(depression);
    return mounting;
}

MountingGeometry MountingOfView(double distanceM, double tiltDeg)
{
    MountingGeometry mounting;
    const double tilt = Radians(tiltDeg);
    mounting.distanceM = distanceM;
    mounting.tiltDeg = tiltDeg;
    mounting.heightM = distanceM * std::cos(tilt);
    mounting.horizontalM = distanceM * std::sin(tilt);
    mounting.depressionDeg = 90 - tiltDeg;
    return mounting;
}
