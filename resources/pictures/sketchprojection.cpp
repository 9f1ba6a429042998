// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/sketchprojection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Sets up a perspective camera and maps scene points to picture pixels through it. A scene point
// is first tilted by the pitch into level axes, then projected onto the eye's right and up
// directions, and last scaled and shifted; level points skip the tilt. The constructor fixes the
// eye and its axes, while fit and place change only the scale and offset, so they can follow at
// any time.
SketchProjection::SketchProjection(double azimuthDegrees, double elevationDegrees, double eyeDistance,
                                   double pitchDegrees)
    : pitchCos_(std::cos(pitchDegrees * std::numbers::pi / 180.0))
    , pitchSin_(std::sin(pitchDegrees * std::numbers::pi / 180.0))
    , eyeDistance_(eyeDistance)
{
    const double azimuth = azimuthDegrees * std::numbers::pi / 180.0;
    const double elevation = elevationDegrees * std::numbers::pi / 180.0;
    const QVector3D towardsEye(float(std::cos(elevation) * std::cos(azimuth)),
                               float(std::cos(elevation) * std::sin(azimuth)), float(std::sin(elevation)));
    eye_ = towardsEye * float(eyeDistance);
    forward_ = -towardsEye;
    right_ = QVector3D::crossProduct(forward_, QVector3D(0, 0, 1)).normalized();
    up_ = QVector3D::crossProduct(right_, forward_);
}

QVector3D SketchProjection::tilted(const QVector3D& point) const
{
    return QVector3D(float(point.x() * pitchCos_ + point.z() * pitchSin_), point.y(),
                     float(point.z() * pitchCos_ - point.x() * pitchSin_));
}

// The inverse rotation of tilted, so mapping its result gives the same pixel as mapLevel on the
// original point.
QVector3D SketchProjection::fromLevel(const QVector3D& point) const
{
    return QVector3D(float(point.x() * pitchCos_ - point.z() * pitchSin_), point.y(),
                     float(point.z() * pitchCos_ + point.x() * pitchSin_));
}

QPointF SketchProjection::map(const QVector3D& point) const
{
    return project(tilted(point));
}

QPointF SketchProjection::mapLevel(const QVector3D& point) const
{
    return project(point);
}

QPointF SketchProjection::project(const QVector3D& levelPoint) const
{
    const QVector3D fromEye = levelPoint - eye_;
    const double depth = QVector3D::dotProduct(fromEye, forward_);
    // Equals 1 at the origin's depth and 2 at half that depth. Points must lie in front of the
    // eye, since the depth is the divisor.
    const double perspective = eyeDistance_ / depth;
    const double x = QVector3D::dotProduct(fromEye, right_) * perspective;
    // Negated because up_ points upwards while picture y grows downwards.
    const double y = -QVector3D::dotProduct(fromEye, up_) * perspective;
    return QPointF(x, y) * scale_ + offset_;
}

QPolygonF SketchProjection::map(const QList<QVector3D>& points) const
{
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QVector3D& point : points)
        mapped << map(point);
    return mapped;
}

bool SketchProjection::facesEye(const QVector3D& point, const QVector3D& normal) const
{
    // The pitch is a pure rotation about the origin, so the normal turns just as the point does. A
    // face seen exactly edge-on gives 0 and counts as turned away.
    return QVector3D::dotProduct(eye_ - tilted(point), tilted(normal)) > 0;
}

void SketchProjection::fit(const QRectF& source, const QRectF& target)
{
    // The smaller ratio keeps the proportions: a 100 by 50 source in a 200 by 200 target gets
    // factor 2, not 4. The source must have a width and a height.
    const double factor = std::min(target.width() / source.width(), target.height() / source.height());
    scale_ *= factor;
    offset_ = (offset_ - source.center()) * factor + target.center();
}

void SketchProjection::place(double scale, QPointF offset)
{
    scale_ = scale;
    offset_ = offset;
}
