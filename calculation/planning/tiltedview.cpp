// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/tiltedview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

TiltedView::TiltedView(double distance, double tilt, double effectiveFocal)
    : distance_(distance)
    , tilt_(tilt)
    , focal_(effectiveFocal)
{
}

double TiltedView::incidenceAt(double v) const
{
    const double incidence = tilt_ + std::atan(v / focal_);
    return std::fabs(incidence) < std::numbers::pi / 2 ? incidence : kNoValue;
}

double TiltedView::positionAt(double v) const
{
    const double theta = std::atan(v / focal_);
    if (!std::isfinite(incidenceAt(v)))
        return kNoValue;
    return distance_ * std::sin(theta) / std::cos(tilt_ + theta);
}

double TiltedView::depthAt(double v) const
{
    const double theta = std::atan(v / focal_);
    if (!std::isfinite(incidenceAt(v)))
        return kNoValue;
    return distance_ * std::cos(tilt_) * std::cos(theta) / std::cos(tilt_ + theta);
}

// s = D sin t / cos(phi + t) gives tan t = (s / D) cos phi / (1 + (s / D) sin phi).
double TiltedView::imageOf(double position) const
{
    const double share = position / distance_;
    const double denominator = 1 + share * std::sin(tilt_);
    if (!(denominator > 0))
        return kNoValue;
    return focal_ * share * std::cos(tilt_) / denominator;
}

double TiltedView::alongBetween(double v1, double v2) const
{
    return positionAt(v2) - positionAt(v1);
}

double TiltedView::acrossAt(double v, double acrossLength) const
{
    return acrossLength * depthAt(v) / focal_;
}

double CornerIncidence(double tilt, double halfAlong, double halfAcross)
{
    const double a = std::tan(halfAlong);
    const double b = std::tan(halfAcross);
    const double cosine = (std::cos(tilt) - std::sin(tilt) * a) / std::sqrt(1 + a * a + b * b);
    return cosine > 0 ? std::acos(std::min(1.0, cosine)) : kNoValue;
}
