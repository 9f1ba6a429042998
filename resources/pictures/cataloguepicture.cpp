#include "resources/pictures/cataloguepicture.h"

#include "resources/pictures/camerasketch.h"
#include "resources/pictures/dimensionmark.h"
#include "resources/pictures/picturestyle.h"
#include "resources/pictures/sketchprojection.h"
#include "resources/pictures/targetsketch.h"
#include "resources/pictures/thermogram.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// Both halves look at their scene from the same place, so the two cameras are alike.
constexpr double kAzimuth = -38;
constexpr double kElevation = 14;
constexpr double kEyeDistance = 16;
constexpr double kPitch = 14;  // both cameras look a little downwards

constexpr QRectF kLeftPanel{8, 6, 266, 231};
constexpr QRectF kRightPanel{300, 6, 234, 218};  // room on the right and below for H and B

// Left half: the two fields of view (half angles in degrees, reach in world units).
constexpr double kHalfHfov = 25;
constexpr double kHalfVfov = 17;
constexpr float kHfovReach = 3.8f;
constexpr float kVfovReach = 3.3f;
constexpr float kHfovArcRadius = 2.1f;
constexpr float kVfovArcRadius = 1.5f;
constexpr int kLabelPixels = 15;
constexpr int kFovFillAlpha = 40;
constexpr int kDimensionPixels = 14;

// Right half: the target in front of the lens, in world units.
constexpr float kTargetDistance = 3.4f;
constexpr double kTargetYaw = 22;  // degrees about the vertical
constexpr TargetSketch::Shape kRectangleTarget{2.7f, 1.8f, 10, 7};
constexpr TargetSketch::Shape kSquareTarget{2.2f, 1.9f, 8, 7};
constexpr TargetSketch::Shape kLineTarget{0.17f, 2.4f, 1, 14};
constexpr int kMarkedLineCell = 11;        // the pixel marked "h", counted from the top
constexpr float kDimensionOffset = 0.26f;  // from the edge to the dimension line
constexpr float kCellMarkOffset = 0.14f;
constexpr float kLineHeightOffset = 0.62f;  // leaves room for "h" between strip and "H"

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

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

FovTriangle horizontalFov()
{
    const float spread = float(kHfovReach * std::tan(radians(kHalfHfov)));
    return {{0, 0, 0}, {kHfovReach, -spread, 0}, {kHfovReach, spread, 0}};
}

FovTriangle verticalFov()
{
    const float spread = float(kVfovReach * std::tan(radians(kHalfVfov)));
    return {{0, 0, 0}, {kVfovReach, 0, spread}, {kVfovReach, 0, -spread}};
}

void fillTriangle(QPainter& painter, const SketchProjection& view, const FovTriangle& fov, QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(view.map({fov.apex, fov.first, fov.second}));
}

void drawFieldsOfView(QPainter& painter, const SketchProjection& view)
{
    const FovTriangle hfov = horizontalFov();
    const FovTriangle vfov = verticalFov();
    const QVector3D axisEnd(kHfovReach, 0, 0);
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
    const QPolygonF hfovArc = view.map(arc(kHfovArcRadius, radians(kHalfHfov), true));
    painter.drawPolyline(hfovArc);
    DimensionMark::arrowHead(painter, hfovArc.first(), hfovArc[3], 5);
    DimensionMark::arrowHead(painter, hfovArc.last(), hfovArc[hfovArc.size() - 4], 5);
    painter.setPen(QPen(PictureStyle::vfovLine, PictureStyle::dimensionWidth * 1.2));
    const QPolygonF vfovArc = view.map(arc(kVfovArcRadius, radians(kHalfVfov), false));
    painter.drawPolyline(vfovArc);
    DimensionMark::arrowHead(painter, vfovArc.first(), vfovArc[3], 5);
    DimensionMark::arrowHead(painter, vfovArc.last(), vfovArc[vfovArc.size() - 4], 5);

    const QFont font = PictureStyle::labelFont(kLabelPixels);
    const QPointF hfovNear = firstIsNear ? hfovArc.first() : hfovArc.last();
    DimensionMark::label(painter, hfovNear, {-0.3, 1}, QStringLiteral("HFOV"), font, PictureStyle::hfovLabel, 5);
    const QPointF vfovTop = vfovArc.last().y() < vfovArc.first().y() ? vfovArc.last() : vfovArc.first();
    DimensionMark::label(painter, vfovTop, {0.2, -1}, QStringLiteral("VFOV"), font, PictureStyle::vfovLabel, 5);
}

QList<QVector3D> leftScene()
{
    const FovTriangle hfov = horizontalFov();
    const FovTriangle vfov = verticalFov();
    QList<QVector3D> points = CameraSketch::hull();
    points << hfov.first << hfov.second << vfov.first << vfov.second;
    return points;
}

constexpr TargetSketch::Placement kTargetPlacement{kTargetDistance, kTargetYaw, kPitch};

// Every target fits the same room, so the camera stands at the same place in all pictures.
QList<QVector3D> rightScene(const SketchProjection& view)
{
    QList<QVector3D> points = CameraSketch::hull();
    for (const TargetSketch::Shape& target : {kRectangleTarget, kSquareTarget, kLineTarget})
        points += TargetSketch::extent(view, kTargetPlacement, target, kDimensionOffset);
    return points;
}

void drawTarget(QPainter& painter, const SketchProjection& view, const TargetSketch::Shape& shape,
                CataloguePicture::Sensor sensor)
{
    const TargetSketch target(view, kTargetPlacement, shape);
    target.drawSightLines(painter);
    const QFont font = PictureStyle::labelFont(kDimensionPixels);
    const float d = kDimensionOffset;
    const float c = kCellMarkOffset;

    if (sensor == CataloguePicture::Sensor::Line) {
        // One column through the middle of the scene, the warm object included.
        const double sceneAspect = double(kRectangleTarget.width) / kRectangleTarget.height;
        for (int row = 0; row < shape.rows; ++row)
            target.fillCell(painter, 0, row, Thermogram::colour(Thermogram::heat(0.5, (row + 0.5) / shape.rows, sceneAspect)));
        target.drawOutline(painter);
        target.markCell(painter, 0, kMarkedLineCell);

        // The pixel's height between the strip and its total height, clear of the sight lines.
        const float top = float(kMarkedLineCell) / shape.rows;
        const float bottom = float(kMarkedLineCell + 1) / shape.rows;
        DimensionMark::draw(painter, target.point(1, top), target.point(1, bottom), target.beside(1, top, -c, 0),
                            target.beside(1, bottom, -c, 0), QStringLiteral("h"), font);
        DimensionMark::draw(painter, target.point(1, 0), target.point(1, 1), target.beside(1, 0, -kLineHeightOffset, 0),
                            target.beside(1, 1, -kLineHeightOffset, 0), QStringLiteral("H"), font);
        DimensionMark::draw(painter, target.point(0, 1), target.point(1, 1), target.beside(0, 1, 0, -c),
                            target.beside(1, 1, 0, -c), QStringLiteral("B = b"), font);
        return;
    }

    target.drawThermalImage(painter);
    target.drawOutline(painter);
    target.markCell(painter, 0, 0);
    const float cellRight = 1.0f / shape.columns;
    const float cellBottom = 1.0f / shape.rows;
    DimensionMark::draw(painter, target.point(0, 0), target.point(cellRight, 0), target.beside(0, 0, 0, c),
                        target.beside(cellRight, 0, 0, c), QStringLiteral("b"), font);
    DimensionMark::draw(painter, target.point(0, 0), target.point(0, cellBottom), target.beside(0, 0, c, 0),
                        target.beside(0, cellBottom, c, 0), QStringLiteral("h"), font);
    DimensionMark::draw(painter, target.point(0, 1), target.point(1, 1), target.beside(0, 1, 0, -d),
                        target.beside(1, 1, 0, -d), QStringLiteral("B"), font);
    DimensionMark::draw(painter, target.point(1, 0), target.point(1, 1), target.beside(1, 0, -d, 0),
                        target.beside(1, 1, -d, 0), QStringLiteral("H"), font);
}

const TargetSketch::Shape& targetOf(CataloguePicture::Sensor sensor)
{
    switch (sensor) {
    case CataloguePicture::Sensor::Line:
        return kLineTarget;
    case CataloguePicture::Sensor::Square:
        return kSquareTarget;
    case CataloguePicture::Sensor::Rectangle:
        break;
    }
    return kRectangleTarget;
}

} // namespace

QImage CataloguePicture::draw(Sensor sensor)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(PictureStyle::background);
    QPainter painter(&image);
    PictureStyle::prepare(painter);

    // One scale for both halves keeps the two cameras the same size.
    SketchProjection left(kAzimuth, kElevation, kEyeDistance, kPitch);
    SketchProjection right = left;
    const QRectF leftBounds = bounds(left, leftScene());
    const QRectF rightBounds = bounds(right, rightScene(right));
    const double scale = std::min({kLeftPanel.width() / leftBounds.width(), kLeftPanel.height() / leftBounds.height(),
                                   kRightPanel.width() / rightBounds.width(), kRightPanel.height() / rightBounds.height()});
    left.place(scale, kLeftPanel.center() - leftBounds.center() * scale);
    right.place(scale, kRightPanel.center() - rightBounds.center() * scale);

    CameraSketch::draw(painter, left);
    drawFieldsOfView(painter, left);
    CameraSketch::draw(painter, right);
    drawTarget(painter, right, targetOf(sensor), sensor);
    painter.end();
    return image;
}
