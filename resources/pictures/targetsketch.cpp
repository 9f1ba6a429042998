// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/targetsketch.h"

#include "resources/pictures/picturestyle.h"
#include "resources/pictures/sketchprojection.h"
#include "resources/pictures/thermogram.h"

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace {

// Places a flat rectangle in front of the lens and paints it through a SketchProjection. Fractions
// across and down become world offsets in beside, scenePoint turns these into scene coordinates,
// and the view maps them to pixels; cells, outline and grid lines are built from such points. The
// view is held by reference, so it must outlive the sketch, and scaling it later moves what is
// drawn next. The drawing methods paint over one another, so their order decides what stays
// visible.
constexpr int kTexelsPerCell = 16;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

TargetSketch::TargetSketch(const SketchProjection& view, const Placement& placement, const Shape& shape)
    : view_(view)
    , placement_(placement)
    , shape_(shape)
{
    // Depending on where the eye stands, positive across can run to either side of the picture.
    // Mapping one point on each side of the centre settles it, so that fraction 0 is the edge seen
    // on the left.
    const QPointF plus = view.map(scenePoint(view, placement, 1, 0));
    const QPointF minus = view.map(scenePoint(view, placement, -1, 0));
    rightward_ = plus.x() > minus.x() ? 1.0f : -1.0f;
}

QVector3D TargetSketch::scenePoint(const SketchProjection& view, const Placement& placement, float across, float up)
{
    const double yaw = radians(placement.yawDegrees);
    const double pitch = radians(placement.pitchDegrees);
    // The centre is worked out in level axes so that the target stays upright while the camera is
    // pitched. At distance 10 and pitch 30 it is about (8.66, 0, -5), which fromLevel turns back
    // into (10, 0, 0) on the optical axis. This holds only if the placement's pitch equals the
    // view's.
    const QVector3D centre(float(placement.distance * std::cos(pitch)), 0,
                           float(-placement.distance * std::sin(pitch)));
    return view.fromLevel(centre + QVector3D(float(across * std::sin(yaw)), float(across * std::cos(yaw)), up));
}

QPointF TargetSketch::beside(float across, float down, float toLeft, float upwards) const
{
    // For a width of 4, across 0 gives -2 and across 1 gives 2. The shift to the left is taken off
    // before rightward_ is applied, so it means left in the picture too.
    const float x = shape_.width * (across - 0.5f) - toLeft;
    const float y = shape_.height * (0.5f - down) + upwards;
    return view_.map(scenePoint(view_, placement_, rightward_ * x, y));
}

QPolygonF TargetSketch::cell(int column, int row) const
{
    // Columns and rows count from 0: column 1 of 4 spans 0.25 to 0.5.
    const float left = float(column) / shape_.columns;
    const float right = float(column + 1) / shape_.columns;
    const float top = float(row) / shape_.rows;
    const float bottom = float(row + 1) / shape_.rows;
    return QPolygonF({point(left, top), point(right, top), point(right, bottom), point(left, bottom)});
}

QPolygonF TargetSketch::outline() const
{
    return QPolygonF({point(0, 0), point(1, 0), point(1, 1), point(0, 1)});
}

QList<QVector3D> TargetSketch::extent(const SketchProjection& view, const Placement& placement, const Shape& shape,
                                      float margin)
{
    // Static, so the room needed can be found before a sketch exists. The sign of across does not
    // matter here, as the corners lie symmetrically about the centre.
    const float w = shape.width / 2 + margin;
    const float h = shape.height / 2 + margin;
    return {scenePoint(view, placement, -w, h), scenePoint(view, placement, w, h), scenePoint(view, placement, w, -h),
            scenePoint(view, placement, -w, -h)};
}

void TargetSketch::drawSightLines(QPainter& painter) const
{
    painter.setPen(QPen(PictureStyle::ink, PictureStyle::thinWidth, Qt::SolidLine, Qt::RoundCap));
    const QPointF lens = view_.map({0, 0, 0});
    for (const QPointF& corner : outline())
        painter.drawLine(lens, corner);
}

void TargetSketch::drawThermalImage(QPainter& painter, const QColor& cellLines) const
{
    const QImage thermal = Thermogram::render(QSize(shape_.columns * kTexelsPerCell, shape_.rows * kTexelsPerCell));
    const QRectF source = thermal.rect();
    QTransform toTarget;
    // A flat rectangle seen in perspective is exactly a projective map of the image.
    QTransform::quadToQuad(QPolygonF({source.topLeft(), source.topRight(), source.bottomRight(), source.bottomLeft()}),
                           outline(), toTarget);
    painter.save();
    // Combined with the painter's current transform, not put in its place. It is undone before the
    // grid, whose points are already in picture coordinates.
    painter.setTransform(toTarget, true);
    painter.drawImage(QPointF(0, 0), thermal);
    painter.restore();

    painter.setPen(QPen(cellLines, PictureStyle::thinWidth * 0.7));
    // Starts at 1 because the outer edges belong to drawOutline; 4 columns get lines at 0.25, 0.5
    // and 0.75.
    for (int column = 1; column < shape_.columns; ++column) {
        const float across = float(column) / shape_.columns;
        painter.drawLine(point(across, 0), point(across, 1));
    }
    for (int row = 1; row < shape_.rows; ++row) {
        const float down = float(row) / shape_.rows;
        painter.drawLine(point(0, down), point(1, down));
    }
}

void TargetSketch::fillCell(QPainter& painter, int column, int row, const QColor& colour) const
{
    painter.setPen(QPen(defaultCellLines, PictureStyle::thinWidth * 0.7));
    painter.setBrush(colour);
    painter.drawPolygon(cell(column, row));
}

void TargetSketch::drawOutline(QPainter& painter) const
{
    painter.setPen(QPen(PictureStyle::ink, PictureStyle::outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // fillCell and markCell leave their brush set on the painter, and it would otherwise fill the
    // whole target here.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline());
}

void TargetSketch::markCell(QPainter& painter, int column, int row) const
{
    painter.setPen(
        QPen(PictureStyle::ink, PictureStyle::outlineWidth * 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Partly transparent, so the cell is lightened but its colour still shows through.
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawPolygon(cell(column, row));
}
