// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/tiltedview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Maps between sensor coordinates and positions on a tilted plane, with NaN standing for no view.
// The constructor takes the tilt's sine and cosine once; Point does the same for one ray's angles,
// which the position, depth and width queries then share.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

TiltedView::TiltedView(double distance, double tilt, double effectiveFocal)
    : distance_(distance)
    , tilt_(tilt)
    , focal_(effectiveFocal)
    , sinTilt_(std::sin(tilt))
    , cosTilt_(std::cos(tilt))
{
}

// Keeps a reference to the view, which must outlive the point.
TiltedView::Point::Point(const TiltedView& view, double v)
    : view_(view)
    , theta_(std::atan(v / view.focal_))
{
    const double incidence = view.tilt_ + theta_;
    // The negated comparison also counts a NaN angle as beyond.
    beyond_ = !(std::fabs(incidence) < std::numbers::pi / 2);
    cosIncidence_ = beyond_ ? kNoValue : std::cos(incidence);
}

double TiltedView::incidenceAt(double v) const
{
    const double incidence = tilt_ + std::atan(v / focal_);
    return std::fabs(incidence) < std::numbers::pi / 2 ? incidence : kNoValue;
}

// s = D sin t / cos(phi + t) gives tan t = (s / D) cos phi / (1 + (s / D) sin phi).
double TiltedView::imageOf(double position) const
{
    const double share = position / distance_;
    const double denominator = 1 + share * sinTilt_;
    // The denominator is the point's depth over D: at 30 degrees, D = 1000 and position -3000 give
    // 1 - 1.5 = -0.5, behind the camera.
    if (!(denominator > 0))
        return kNoValue;
    return focal_ * share * cosTilt_ / denominator;
}

double TiltedView::alongBetween(double v1, double v2) const
{
    // Signed: negative when v2 lies below v1, NaN if either ray misses the surface.
    return positionAt(v2) - positionAt(v1);
}

double CornerIncidence(double tilt, double halfAlong, double halfAcross)
{
    const double a = std::tan(halfAlong);
    const double b = std::tan(halfAcross);
    const double cosine = (std::cos(tilt) - std::sin(tilt) * a) / std::sqrt(1 + a * a + b * b);
    // Rounding can lift the cosine just above 1, where acos would give NaN.
    return cosine > 0 ? std::acos(std::min(1.0, cosine)) : kNoValue;
}
