// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/sketchprojection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SketchProjection::SketchProjection(double azimuthDegrees, double elevationDegrees, double eyeDistance,
                                   double pitchDegrees)
    : m_pitchCos(std::cos(pitchDegrees * std::numbers::pi / 180.0))
    , m_pitchSin(std::sin(pitchDegrees * std::numbers::pi / 180.0))
    , m_eyeDistance(eyeDistance)
{
    const double azimuth = azimuthDegrees * std::numbers::pi / 180.0;
    const double elevation = elevationDegrees * std::numbers::pi / 180.0;
    const QVector3D towardsEye(float(std::cos(elevation) * std::cos(azimuth)),
                               float(std::cos(elevation) * std::sin(azimuth)), float(std::sin(elevation)));
    m_eye = towardsEye * float(eyeDistance);
    m_forward = -towardsEye;
    m_right = QVector3D::crossProduct(m_forward, QVector3D(0, 0, 1)).normalized();
    m_up = QVector3D::crossProduct(m_right, m_forward);
}

QVector3D SketchProjection::tilted(const QVector3D& point) const
{
    return QVector3D(float(point.x() * m_pitchCos + point.z() * m_pitchSin), point.y(),
                     float(point.z() * m_pitchCos - point.x() * m_pitchSin));
}

QVector3D SketchProjection::fromLevel(const QVector3D& point) const
{
    return QVector3D(float(point.x() * m_pitchCos - point.z() * m_pitchSin), point.y(),
                     float(point.z() * m_pitchCos + point.x() * m_pitchSin));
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
    const QVector3D fromEye = levelPoint - m_eye;
    const double depth = QVector3D::dotProduct(fromEye, m_forward);
    const double perspective = m_eyeDistance / depth;
    const double x = QVector3D::dotProduct(fromEye, m_right) * perspective;
    const double y = -QVector3D::dotProduct(fromEye, m_up) * perspective;
    return QPointF(x, y) * m_scale + m_offset;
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
    return QVector3D::dotProduct(m_eye - tilted(point), tilted(normal)) > 0;
}

void SketchProjection::fit(const QRectF& source, const QRectF& target)
{
    const double factor = std::min(target.width() / source.width(), target.height() / source.height());
    m_scale *= factor;
    m_offset = (m_offset - source.center()) * factor + target.center();
}

void SketchProjection::place(double scale, QPointF offset)
{
    m_scale = scale;
    m_offset = offset;
}
