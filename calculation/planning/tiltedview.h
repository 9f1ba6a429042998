// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cmath>
#include <limits>

// A pinhole camera looking at a flat surface: the optical axis meets it at the distance D
// and makes the tilt phi with its normal, in the plane of the sensor's axis that lies along
// the tilt. An image point v (mm on the sensor, along that axis, towards the far side
// positive) sees the surface at theta = atan(v / f'):
//   position on the surface from the axis point  s = D sin theta / cos(phi + theta)
//   depth along the optical axis                 z = D cos phi cos theta / cos(phi + theta)
//   angle of incidence from the normal           phi + theta
// Across the tilt a sensor length u covers u z / f' of the surface. Where phi + theta
// reaches 90 degrees the ray runs beyond the horizon: NaN.
class TiltedView
{
public:
    // distance in mm, tilt in radians, the effective focal length in mm.
    TiltedView(double distance, double tilt, double effectiveFocal);

    // One sensor coordinate along the tilt: its angles taken once for the position, the depth
    // and the width across, which the finder's inner loop asks of the same few points.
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
        // The surface width a sensor length across the tilt covers here.
        double across(double acrossLength) const { return acrossLength * depth() / view_.focal_; }

    private:
        friend class TiltedView;
        Point(const TiltedView& view, double v);

        static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
        const TiltedView& view_;
        double theta_;
        bool beyond_ = false;
        double cosIncidence_ = 0;
    };

    Point at(double v) const { return Point(*this, v); }

    double positionAt(double v) const { return at(v).position(); }
    double depthAt(double v) const { return at(v).depth(); }
    double incidenceAt(double v) const; // radians
    // The sensor coordinate that sees a position on the surface; NaN where none does.
    double imageOf(double position) const;

    // The surface length seen between two sensor coordinates along the tilt.
    double alongBetween(double v1, double v2) const;
    // The surface width seen by a sensor length across the tilt, at the sensor coordinate v.
    double acrossAt(double v, double acrossLength) const { return at(v).across(acrossLength); }

private:
    double distance_;
    double tilt_;
    double focal_;
    double sinTilt_;
    double cosTilt_;
};

// The angle of incidence of the ray to a field's corner, the largest anywhere in the field:
// cos i = (cos phi - sin phi tan a) / sqrt(1 + tan^2 a + tan^2 b), with a and b the half
// angles along and across the tilt. NaN beyond the horizon.
double CornerIncidence(double tilt, double halfAlong, double halfAcross);
