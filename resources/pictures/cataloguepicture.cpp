// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/cataloguepicture.h"

#include "resources/pictures/camerasketch.h"
#include "resources/pictures/dimensionmark.h"
#include "resources/pictures/picturestyle.h"
#include "resources/pictures/sketchprojection.h"
#include "resources/pictures/targetsketch.h"
#include "resources/pictures/thermogram.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Both halves look at their scene from the same place, so the two cameras are alike.
constexpr double kAzimuth = -38;
constexpr double kElevation = 10;
constexpr double kEyeDistance = 16;
constexpr double kPitch = 20; // both cameras look a little downwards

constexpr QRectF kLeftPanel{10, 10, 266, 224};
constexpr QRectF kRightPanel{290, 10, 266, 224}; // the same height as the left one
constexpr float kLabelRoom = 0.42f;              // beyond the dimension lines, for the letters

// Left half: the two fields of view, half angles in degrees and reaches in world units. The
// wider one is the sensor's longer side; a wide vertical field reaches less far, so that
// every picture keeps one scale.
struct FieldAngles
{
    double halfHfov, halfVfov;
    float hfovReach, vfovReach;
};
constexpr FieldAngles kLandscapeFields{25, 17, 4.3f, 3.8f};
constexpr FieldAngles kPortraitFields{17, 25, 4.3f, 2.5f};
constexpr FieldAngles kSquareLandscapeFields{22, 19, 4.3f, 3.4f};
constexpr FieldAngles kSquarePortraitFields{19, 22, 4.3f, 2.9f};
constexpr FieldAngles kVerticalLineFields{3, 25, 4.3f, 2.5f};
constexpr FieldAngles kHorizontalLineFields{25, 3, 4.3f, 3.8f};
constexpr float kHfovArcRadius = 2.3f;
constexpr float kVfovArcRadius = 1.7f;
constexpr int kLabelPixels = 15;
constexpr int kFovFillAlpha = 40;
constexpr int kDimensionPixels = 14;
constexpr double kArcArrowLength = 5;
constexpr double kFovLabelGap = 6; // between an arc's end and its label

// Right half: the target in front of the lens, in world units.
constexpr float kTargetDistance = 3.4f;
constexpr double kTargetYaw = 22; // degrees about the vertical
// Each sensor's image in both orientations: a portrait image is the landscape one turned,
// kept to the height of the upright line so that every picture has the same scale.
struct TargetKind
{
    CataloguePicture::Sensor sensor;
    PictureOrientation orientation;
    TargetSketch::Shape shape;
    FieldAngles fields;
};
constexpr TargetKind kTargets[] = {
    {CataloguePicture::Sensor::Line, PictureOrientation::Portrait, {0.17f, 2.4f, 1, 14}, kVerticalLineFields},
    {CataloguePicture::Sensor::Line, PictureOrientation::Landscape, {2.4f, 0.17f, 14, 1}, kHorizontalLineFields},
    {CataloguePicture::Sensor::Rectangle, PictureOrientation::Landscape, {2.7f, 1.8f, 10, 7}, kLandscapeFields},
    {CataloguePicture::Sensor::Rectangle, PictureOrientation::Portrait, {1.6f, 2.4f, 7, 10}, kPortraitFields},
    {CataloguePicture::Sensor::Square, PictureOrientation::Landscape, {2.2f, 1.9f, 8, 7}, kSquareLandscapeFields},
    {CataloguePicture::Sensor::Square, PictureOrientation::Portrait, {1.9f, 2.2f, 7, 8}, kSquarePortraitFields},
};
// The area that the line's cells take their colours from: the landscape rectangle's.
constexpr double kSceneAspect = 2.7 / 1.8;
constexpr double kHorizontalLineRow = 0.55; // where a horizontal line crosses that area
constexpr int kMarkedLineCell = 11;         // the pixel marked, counted from the top or left
constexpr float kDimensionOffset = 0.26f;   // from the edge to the dimension line
constexpr float kCellMarkOffset = 0.14f;
constexpr float kLineLengthOffset = 0.62f; // leaves room for the pixel's mark inside

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

QList<QVector3D> arc(float radius, double halfAngle, bool horizontal, int steps = 40)
{
    QList<QVector3D> points;
    for (int i = 0; i <= steps; ++i) {
        const double angle = -halfAngle + 2 * halfAngle * i / steps;
        const float along = float(radius * std::cos(angle));
        const float across = float(radius * std::sin(angle));
        points << (horizontal ? QVector3D(along, across, 0) : QVector3D(along, 0, across));
    }
    return points;
}

QRectF bounds(const SketchProjection& view, const QList<QVector3D>& points)
{
    return view.map(points).boundingRect();
}

// A field of view as a triangle from the lens: its two rays and the far edge.
struct FovTriangle
{
    QVector3D apex, first, second;
};

FovTriangle horizontalFov(const FieldAngles& fields)
{
    const float reach = fields.hfovReach;
    const float spread = float(reach * std::tan(radians(fields.halfHfov)));
    return {{0, 0, 0}, {reach, -spread, 0}, {reach, spread, 0}};
}

FovTriangle verticalFov(const FieldAngles& fields)
{
    const float reach = fields.vfovReach;
    const float spread = float(reach * std::tan(radians(fields.halfVfov)));
    return {{0, 0, 0}, {reach, 0, spread}, {reach, 0, -spread}};
}

void fillTriangle(QPainter& painter, const SketchProjection& view, const FovTriangle& fov, QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(view.map({fov.apex, fov.first, fov.second}));
}

void drawFieldsOfView(QPainter& painter, const SketchProjection& view, const FieldAngles& fields)
{
    const FovTriangle hfov = horizontalFov(fields);
    const FovTriangle vfov = verticalFov(fields);
    const QVector3D axisEnd(fields.hfovReach, 0, 0);
    const bool firstIsNear = view.facesEye(hfov.first, QVector3D(0, -1, 0));
    const QVector3D nearCorner = firstIsNear ? hfov.first : hfov.second;
    const QVector3D farCorner = firstIsNear ? hfov.second : hfov.first;

    // Back to front: the half of the horizontal field behind the vertical one (its ray
    // dashed as hidden), the vertical field, then the near half of the horizontal field.
    const QPen hfovSolid(PictureStyle::hfovLine, PictureStyle::rayWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen hfovDashed = hfovSolid;
    hfovDashed.setStyle(Qt::DashLine);
    hfovDashed.setCapStyle(Qt::FlatCap);
    fillTriangle(painter, view, {hfov.apex, farCorner, axisEnd}, PictureStyle::hfovLine, kFovFillAlpha);
    painter.setPen(hfovDashed);
    painter.drawPolyline(view.map({hfov.apex, farCorner, axisEnd}));

    fillTriangle(painter, view, vfov, PictureStyle::vfovLine, kFovFillAlpha);
    painter.setPen(QPen(PictureStyle::vfovLine, PictureStyle::rayWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(view.map({vfov.apex, vfov.first, vfov.second}));

    painter.setPen(QPen(QColor(90, 90, 90), PictureStyle::thinWidth, Qt::DashDotLine, Qt::FlatCap));
    painter.drawLine(view.map(hfov.apex), view.map(axisEnd * 1.04f));

    fillTriangle(painter, view, {hfov.apex, nearCorner, axisEnd}, PictureStyle::hfovLine, kFovFillAlpha);
    painter.setPen(hfovSolid);
    painter.drawPolyline(view.map({hfov.apex, nearCorner, axisEnd}));

    // Arcs across the angles, and their labels.
    painter.setPen(QPen(PictureStyle::hfovLine, PictureStyle::dimensionWidth * 1.2));
    const QPolygonF hfovArc = view.map(arc(kHfovArcRadius, radians(fields.halfHfov), true));
    painter.drawPolyline(hfovArc);
    DimensionMark::arrowHead(painter, hfovArc.first(), hfovArc[3], kArcArrowLength);
    DimensionMark::arrowHead(painter, hfovArc.last(), hfovArc[hfovArc.size() - 4], kArcArrowLength);
    painter.setPen(QPen(PictureStyle::vfovLine, PictureStyle::dimensionWidth * 1.2));
    const QPolygonF vfovArc = view.map(arc(kVfovArcRadius, radians(fields.halfVfov), false));
    painter.drawPolyline(vfovArc);
    DimensionMark::arrowHead(painter, vfovArc.first(), vfovArc[3], kArcArrowLength);
    DimensionMark::arrowHead(painter, vfovArc.last(), vfovArc[vfovArc.size() - 4], kArcArrowLength);

    const QFont font = PictureStyle::labelFont(kLabelPixels);
    const QPointF hfovNear = firstIsNear ? hfovArc.first() : hfovArc.last();
    DimensionMark::label(painter, hfovNear, {-1, 0.15}, QStringLiteral("HFOV"), font, PictureStyle::hfovLabel,
                         kFovLabelGap);
    const QPointF vfovTop = vfovArc.last().y() < vfovArc.first().y() ? vfovArc.last() : vfovArc.first();
    DimensionMark::label(painter, vfovTop, {0.2, -1}, QStringLiteral("VFOV"), font, PictureStyle::vfovLabel,
                         kFovLabelGap);
}

// Every pair of fields fits the same room, as the targets on the right do.
QList<QVector3D> leftScene()
{
    QList<QVector3D> points = CameraSketch::hull();
    for (const TargetKind& kind : kTargets) {
        const FovTriangle hfov = horizontalFov(kind.fields);
        const FovTriangle vfov = verticalFov(kind.fields);
        points << hfov.first << hfov.second << vfov.first << vfov.second;
    }
    return points;
}

constexpr TargetSketch::Placement kTargetPlacement{kTargetDistance, kTargetYaw, kPitch};

// Every target fits the same room, so the camera stands at the same place in all pictures.
QList<QVector3D> rightScene(const SketchProjection& view)
{
    QList<QVector3D> points = CameraSketch::hull();
    for (const TargetKind& target : kTargets)
        points += TargetSketch::extent(view, kTargetPlacement, target.shape, kDimensionOffset + kLabelRoom);
    return points;
}

// A single column of pixels: each cell in the colour of the scene's middle column.
void drawVerticalLine(QPainter& painter, const TargetSketch& target)
{
    const TargetSketch::Shape& shape = target.shape();
    for (int row = 0; row < shape.rows; ++row) {
        const double heat = Thermogram::heat(0.5, (row + 0.5) / shape.rows, kSceneAspect);
        target.fillCell(painter, 0, row, Thermogram::colour(heat));
    }
    target.drawOutline(painter);
    target.markCell(painter, 0, kMarkedLineCell);

    // The pixel's height stands between the strip and its total height, clear of the
    // sight lines on the left.
    const QFont font = PictureStyle::labelFont(kDimensionPixels);
    const float c = kCellMarkOffset;
    const float h = kLineLengthOffset;
    const float top = float(kMarkedLineCell) / shape.rows;
    const float bottom = float(kMarkedLineCell + 1) / shape.rows;
    DimensionMark::draw(painter, target.point(1, top), target.point(1, bottom), target.beside(1, top, -c, 0),
                        target.beside(1, bottom, -c, 0), QStringLiteral("h"), font);
    DimensionMark::draw(painter, target.point(1, 0), target.point(1, 1), target.beside(1, 0, -h, 0),
                        target.beside(1, 1, -h, 0), QStringLiteral("H"), font);
    DimensionMark::draw(painter, target.point(0, 1), target.point(1, 1), target.beside(0, 1, 0, -c),
                        target.beside(1, 1, 0, -c), QStringLiteral("B = b"), font);
}

// A single row of pixels: each cell in the colour of the scene along one row, the widths
// below the strip, clear of the sight lines that come from above.
void drawHorizontalLine(QPainter& painter, const TargetSketch& target)
{
    const TargetSketch::Shape& shape = target.shape();
    for (int column = 0; column < shape.columns; ++column) {
        const double heat = Thermogram::heat((column + 0.5) / shape.columns, kHorizontalLineRow, kSceneAspect);
        target.fillCell(painter, column, 0, Thermogram::colour(heat));
    }
    target.drawOutline(painter);
    target.markCell(painter, kMarkedLineCell, 0);

    const QFont font = PictureStyle::labelFont(kDimensionPixels);
    const float c = kCellMarkOffset;
    const float b = kLineLengthOffset;
    const float left = float(kMarkedLineCell) / shape.columns;
    const float right = float(kMarkedLineCell + 1) / shape.columns;
    DimensionMark::draw(painter, target.point(left, 1), target.point(right, 1), target.beside(left, 1, 0, -c),
                        target.beside(right, 1, 0, -c), QStringLiteral("b"), font);
    DimensionMark::draw(painter, target.point(0, 1), target.point(1, 1), target.beside(0, 1, 0, -b),
                        target.beside(1, 1, 0, -b), QStringLiteral("B"), font);
    DimensionMark::draw(painter, target.point(1, 0), target.point(1, 1), target.beside(1, 0, -c, 0),
                        target.beside(1, 1, -c, 0), QStringLiteral("H = h"), font);
}

// An area image with its top left pixel marked.
void drawAreaTarget(QPainter& painter, const TargetSketch& target)
{
    target.drawThermalImage(painter);
    target.drawOutline(painter);
    target.markCell(painter, 0, 0);

    const QFont font = PictureStyle::labelFont(kDimensionPixels);
    const float d = kDimensionOffset;
    const float c = kCellMarkOffset;
    const float cellRight = 1.0f / target.shape().columns;
    const float cellBottom = 1.0f / target.shape().rows;
    DimensionMark::draw(painter, target.point(0, 0), target.point(cellRight, 0), target.beside(0, 0, 0, c),
                        target.beside(cellRight, 0, 0, c), QStringLiteral("b"), font);
    DimensionMark::draw(painter, target.point(0, 0), target.point(0, cellBottom), target.beside(0, 0, c, 0),
                        target.beside(0, cellBottom, c, 0), QStringLiteral("h"), font);
    DimensionMark::draw(painter, target.point(0, 1), target.point(1, 1), target.beside(0, 1, 0, -d),
                        target.beside(1, 1, 0, -d), QStringLiteral("B"), font);
    DimensionMark::draw(painter, target.point(1, 0), target.point(1, 1), target.beside(1, 0, -d, 0),
                        target.beside(1, 1, -d, 0), QStringLiteral("H"), font);
}

const TargetKind& kindOf(CataloguePicture::Sensor sensor, PictureOrientation orientation)
{
    for (const TargetKind& kind : kTargets)
        if (kind.sensor == sensor && kind.orientation == orientation)
            return kind;
    return kTargets[0];
}

} // namespace

QImage CataloguePicture::draw(Sensor sensor, PictureOrientation orientation, double devicePixelRatio)
{
    // Drawn at the screen's pixels, in the same logical layout: sharp at any scale.
    QImage image(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(PictureStyle::background);
    QPainter painter(&image);
    PictureStyle::prepare(painter);

    SketchProjection left(kAzimuth, kElevation, kEyeDistance, kPitch);
    SketchProjection right = left;
    const QRectF leftBounds = bounds(left, leftScene());
    const QRectF rightBounds = bounds(right, rightScene(right));
    // One scale for both halves and the cameras at one height: what both halves hold
    // together is centred vertically.
    const QRectF both = leftBounds.united(rightBounds);
    const double scale = std::min({kLeftPanel.width() / leftBounds.width(), kRightPanel.width() / rightBounds.width(),
                                   kLeftPanel.height() / both.height()});
    const double y = kLeftPanel.center().y() - both.center().y() * scale;
    left.place(scale, {kLeftPanel.center().x() - leftBounds.center().x() * scale, y});
    right.place(scale, {kRightPanel.center().x() - rightBounds.center().x() * scale, y});

    const TargetKind& kind = kindOf(sensor, orientation);
    CameraSketch::draw(painter, left);
    drawFieldsOfView(painter, left, kind.fields);
    CameraSketch::draw(painter, right);
    const TargetSketch target(right, kTargetPlacement, kind.shape);
    target.drawSightLines(painter);
    if (sensor != Sensor::Line)
        drawAreaTarget(painter, target);
    else if (orientation == PictureOrientation::Landscape)
        drawHorizontalLine(painter, target);
    else
        drawVerticalLine(painter, target);
    painter.end();
    return image;
}
