// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/measurementspot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// tan of half the angle, or NaN where the angle is no real angle of view.
double HalfTangent(double angle)
{
    return angle >= 0 && angle < std::numbers::pi ? std::tan(angle / 2) : kNoValue;
}

} // namespace

SpotSize MeasurementSpot(const FovResult& result, const DistanceResult& column, int pixels)
{
    const double n = pixels;
    if (result.closeUp)
        return {n * column.pixelWidth, n * column.pixelHeight};
    // As the catalogue calculation forms its minimum sizes, so that n = 3 gives its very values.
    const double twiceDistance = 2 * static_cast<double>(column.distanceMm);
    return {twiceDistance * HalfTangent(n * result.ifovH), twiceDistance * HalfTangent(n * result.ifovV)};
}

double DistanceToSpotRatio(const FovResult& result, int pixels)
{
    const double ratio = 1 / (2 * HalfTangent(pixels * std::max(result.ifovH, result.ifovV)));
    return std::isfinite(ratio) && ratio > 0 ? ratio : kNoValue;
}
