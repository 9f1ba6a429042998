// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector3D>

class QPainter;
class SketchProjection;

// The flat target a camera looks at, divided into its pixel cells, drawn in perspective
// with the lines of sight from the lens to its corners. Positions are given as fractions
// across from the edge that appears on the left and down from the top edge.
class TargetSketch
{
public:
    struct Shape
    {
        float width, height; // world units
        int columns, rows;
    };
    // The target stands upright with its centre on the camera's axis, `distance` in front
    // of the lens; `yawDegrees` turns it about the vertical towards the eye so that its
    // shape reads well; `pitchDegrees` is the camera's pitch in the view.
    static constexpr QColor defaultCellLines{255, 255, 255, 80};

    struct Placement
    {
        float distance;
        double yawDegrees;
        double pitchDegrees;
    };

    TargetSketch(const SketchProjection& view, const Placement& placement, const Shape& shape);

    QPointF point(float across, float down) const { return beside(across, down, 0, 0); }
    // A point moved within the target's plane by world units to the left and upwards.
    QPointF beside(float across, float down, float toLeft, float upwards) const;
    QPolygonF cell(int column, int row) const;
    QPolygonF outline() const;
    const Shape& shape() const { return shape_; }

    // The target's corners grown by `margin` world units on each side, in scene
    // coordinates: what a picture must make room for.
    static QList<QVector3D> extent(const SketchProjection& view, const Placement& placement, const Shape& shape,
                                   float margin);

    void drawSightLines(QPainter& painter) const;
    // The thermogram across the whole target, with light lines between the cells.
    void drawThermalImage(QPainter& painter, const QColor& cellLines = defaultCellLines) const;
    void fillCell(QPainter& painter, int column, int row, const QColor& colour) const;
    void drawOutline(QPainter& painter) const;
    // Outlines one cell so that it stands out as "one pixel".
    void markCell(QPainter& painter, int column, int row) const;

private:
    static QVector3D scenePoint(const SketchProjection& view, const Placement& placement, float across, float up);

    const SketchProjection& view_;
    Placement placement_;
    Shape shape_;
    float rightward_ = 1; // +1 when the target's +across runs to the right in the picture
};
