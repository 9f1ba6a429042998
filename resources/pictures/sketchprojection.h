// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector3D>

// A perspective view of the small scenes in the illustrations.
// Scene axes: x along the camera's optical axis, y to the camera's left, z up through the
// camera's top. The camera may be pitched; level points (mapLevel) have a vertical z.
class SketchProjection
{
public:
    // azimuth: where the eye stands around the vertical axis, in degrees from the optical
    // axis (negative: on the camera's right); elevation: degrees above the horizon;
    // eyeDistance: from the world origin, in world units; pitch: how far the whole scene is
    // tilted nose down about the y axis, in degrees. The origin lands on (0, 0) and one world
    // unit at the origin's depth is one pixel until fitted.
    SketchProjection(double azimuthDegrees, double elevationDegrees, double eyeDistance, double pitchDegrees = 0);

    QPointF map(const QVector3D& point) const;
    QPolygonF map(const QList<QVector3D>& points) const;
    // A point given in level axes: x forward and horizontal, z vertical.
    QPointF mapLevel(const QVector3D& point) const;
    // The scene point that lies at this level point.
    QVector3D fromLevel(const QVector3D& point) const;
    // True when a face with this outward normal, through this point, is turned to the eye.
    bool facesEye(const QVector3D& point, const QVector3D& normal) const;

    // Scales and shifts the view so that what is at `source` now lands on `target`.
    void fit(const QRectF& source, const QRectF& target);
    // Scales the view about the origin, then moves it by the offset (pixels).
    void place(double scale, QPointF offset);

private:
    QVector3D tilted(const QVector3D& point) const;
    QPointF project(const QVector3D& levelPoint) const;

    double pitchCos_ = 1;
    double pitchSin_ = 0;
    QVector3D eye_;
    QVector3D right_;
    QVector3D up_;
    QVector3D forward_;
    double eyeDistance_;
    double scale_ = 1.0;
    QPointF offset_;
};
