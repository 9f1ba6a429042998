// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// A camera mounted above a flat surface and looking down at a point of it: the height above
// the surface h, the horizontal distance to the point x, the distance along the view
// D = sqrt(h^2 + x^2), the tilt from the surface's normal phi = atan(x / h) and the
// depression below the horizontal 90 degrees - phi. Any two give the rest.
struct MountingGeometry
{
    double distanceM = 0;
    double tiltDeg = 0;
    double heightM = 0;
    double horizontalM = 0;
    double depressionDeg = 90;
};

MountingGeometry MountingFromHeightAndHorizontal(double heightM, double horizontalM);
MountingGeometry MountingFromHeightAndDepression(double heightM, double depressionDeg);
MountingGeometry MountingOfView(double distanceM, double tiltDeg);
