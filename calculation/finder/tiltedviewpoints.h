// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cmath>
#include <limits>
#include <numbers>

// TiltedView (calculation/planning/tiltedview.h) for the finder's inner loop, which asks for
// the surface position and the depth at the same few sensor points of every pair: each
// point's angles are taken once and shared by both answers, and the tilt's sine and cosine
// once per view. The numbers are TiltedView's to the last bit, the same expressions
// evaluated in the same order (a test holds them to it); TiltedView stays the definition.
class TiltedViewPoints
{
public:
    TiltedViewPoints(double distance, double tilt, double effectiveFocal)
        : distance_(distance)
        , tilt_(tilt)
        , focal_(effectiveFocal)
        , sinTilt_(std::sin(tilt))
        , cosTilt_(std::cos(tilt))
    {
    }

    // TiltedView::imageOf().
    double imageOf(double position) const
    {
        const double share = position / distance_;
        const double denominator = 1 + share * sinTilt_;
        if (!(denominator > 0))
            return std::numeric_limits<double>::quiet_NaN();
        return focal_ * share * cosTilt_ / denominator;
    }

    // One sensor coordinate along the tilt, with TiltedView::positionAt() and depthAt().
    class Point
    {
    public:
        double position() const { return beyond_ ? kNoValue : view_.distance_ * std::sin(theta_) / cosIncidence_; }
        double depth() const
        {
            // Untilted, the angle of incidence is theta itself.
            const double cosTheta = view_.tilt_ == 0 ? cosIncidence_ : std::cos(theta_);
            return beyond_ ? kNoValue : view_.distance_ * view_.cosTilt_ * cosTheta / cosIncidence_;
        }
        // TiltedView::acrossAt() at this point.
        double across(double acrossLength) const { return acrossLength * depth() / view_.focal_; }

    private:
        friend class TiltedViewPoints;
        Point(const TiltedViewPoints& view, double v)
            : view_(view)
            , theta_(std::atan(v / view.focal_))
        {
            const double incidence = view.tilt_ + theta_;
            beyond_ = !(std::fabs(incidence) < std::numbers::pi / 2);
            cosIncidence_ = beyond_ ? kNoValue : std::cos(incidence);
        }

        static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
        const TiltedViewPoints& view_;
        double theta_;
        bool beyond_ = false;
        double cosIncidence_ = 0;
    };

    Point at(double v) const { return Point(*this, v); }

private:
    double distance_;
    double tilt_;
    double focal_;
    double sinTilt_;
    double cosTilt_;
};
