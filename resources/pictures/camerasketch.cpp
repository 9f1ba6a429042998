// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/camerasketch.h"

#include "resources/pictures/picturestyle.h"
#include "resources/pictures/sketchprojection.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Body, in world units behind the lens; the lens axis runs through the middle of the front.
constexpr float kBodyLength = 2.1f;
constexpr float kBodyHalfWidth = 0.62f;
constexpr float kBodyHalfHeight = 0.55f;
constexpr float kBezelInset = 0.09f; // the raised rim around the front face

// The lens from the body's front face to the glass, as cylinders.
struct LensSection
{
    float start, end; // along the axis, from the body's front face
    float radius;
    QColor colour;
};
// Listed from the body outwards, because drawLens paints them in this order and each section
// covers part of the cap before it. The second entry has to stay the focus ring: drawLens and
// hull() pick it by index.
constexpr std::array kLens{
    LensSection{0.00f, 0.16f, 0.40f, QColor(96, 101, 107)},
    LensSection{0.16f, 0.40f, 0.43f, QColor(52, 56, 61)}, // focus ring
    LensSection{0.40f, 0.58f, 0.40f, QColor(84, 89, 95)},
};
// Has to equal the last section's end: bodyFront() is then -0.58, and -0.58 + 0.58 puts the front
// of the lens at x = 0, where the glass is drawn.
constexpr float kLensLength = 0.58f;
constexpr float kGlassRadius = 0.31f;
constexpr int kFocusGrooves = 26;

constexpr QColor kEdge{58, 62, 67};
constexpr QColor kTopLight{226, 228, 231};
constexpr QColor kTopDark{200, 203, 207};
constexpr QColor kFrontLight{186, 190, 195};
constexpr QColor kFrontDark{162, 167, 172};
constexpr QColor kSideLight{150, 155, 161};
constexpr QColor kSideDark{122, 127, 133};

constexpr float bodyFront()
{
    return -kLensLength;
}
constexpr float bodyBack()
{
    return -kLensLength - kBodyLength;
}
constexpr int kRingSteps = 72;

// Points 5 degrees apart on a circle around the lens axis, in the plane at x. The first point is
// not repeated at the end, since drawPolygon closes the outline itself.
QList<QVector3D> ring(float x, float radius)
{
    QList<QVector3D> points;
    for (int i = 0; i < kRingSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRingSteps;
        points << QVector3D(x, float(radius * std::cos(angle)), float(radius * std::sin(angle)));
    }
    return points;
}

// Twice the signed area of the triangle o, a, b: the sign tells to which side the path turns at a,
// and zero means that the three points lie on one line.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The outline of a cylinder seen from anywhere is the convex hull of its two end rings.
QPolygonF convexHull(QPolygonF points)
{
    // The sweep builds one chain of the hull from left to right and the other on the way back,
    // which needs the points in this order. The list must hold at least one point, as removeLast
    // below is called without a check.
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    QPolygonF hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF& point : points) {
            // Drops points where the chain would bend inwards or run straight. For (0,0), (0,1),
            // (1,0) the cross product is -1, so (0,1) leaves this chain. Counting from start keeps
            // the second pass from eating into the first chain.
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.removeLast();
            hull << point;
        }
        // The last point of a pass opens the next one, or opened the whole hull, and would
        // otherwise appear twice.
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

struct BoxFace
{
    QVector3D normal;
    // In order around the face; drawFace runs its shade from the first corner to the third, so the
    // first is the light end.
    std::array<QVector3D, 4> corners;
    QColor light, dark;
};

std::array<BoxFace, 6> boxFaces(float back, float front, float halfWidth, float halfHeight)
{
    const float w = halfWidth;
    const float h = halfHeight;
    return {{
        {QVector3D(1, 0, 0),
         {{{front, -w, h}, {front, w, h}, {front, w, -h}, {front, -w, -h}}},
         kFrontLight,
         kFrontDark},
        {QVector3D(-1, 0, 0), {{{back, w, h}, {back, -w, h}, {back, -w, -h}, {back, w, -h}}}, kFrontLight, kFrontDark},
        {QVector3D(0, 0, 1), {{{back, w, h}, {front, w, h}, {front, -w, h}, {back, -w, h}}}, kTopLight, kTopDark},
        {QVector3D(0, 0, -1), {{{back, -w, -h}, {front, -w, -h}, {front, w, -h}, {back, w, -h}}}, kSideDark, kSideDark},
        {QVector3D(0, -1, 0),
         {{{back, -w, h}, {front, -w, h}, {front, -w, -h}, {back, -w, -h}}},
         kSideLight,
         kSideDark},
        {QVector3D(0, 1, 0), {{{front, w, h}, {back, w, h}, {back, w, -h}, {front, w, -h}}}, kSideLight, kSideDark},
    }};
}

void drawFace(QPainter& painter, const SketchProjection& view, const BoxFace& face)
{
    const QPolygonF outline = view.map(QList<QVector3D>(face.corners.begin(), face.corners.end()));
    QLinearGradient shade(outline[0], outline[2]);
    shade.setColorAt(0, face.light);
    shade.setColorAt(1, face.dark);
    painter.setPen(QPen(kEdge, PictureStyle::outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPolygon(outline);
}

void drawBody(QPainter& painter, const SketchProjection& view)
{
    const QVector3D centre((bodyFront() + bodyBack()) / 2, 0, 0);
    for (const BoxFace& face : boxFaces(bodyBack(), bodyFront(), kBodyHalfWidth, kBodyHalfHeight)) {
        // QVector3D multiplies component by component, so the normal picks the matching half size:
        // (0, -1, 0) gives (0, -0.62, 0) from the centre at x = -1.63.
        const QVector3D faceCentre = centre + face.normal * QVector3D(kBodyLength / 2, kBodyHalfWidth, kBodyHalfHeight);
        // The visible faces of a convex box do not overlap in the picture, so leaving out the
        // hidden ones replaces a depth order.
        if (view.facesEye(faceCentre, face.normal))
            drawFace(painter, view, face);
    }

    // The recessed front panel inside a rim, and cooling slots at the back of the sides.
    const float w = kBodyHalfWidth - kBezelInset;
    const float h = kBodyHalfHeight - kBezelInset;
    const float x = bodyFront();
    // Lies in the plane of the front face and has to be painted after it. There is no facesEye
    // test here, so the view has to show the camera's front.
    const QPolygonF panel = view.map({{x, -w, h}, {x, w, h}, {x, w, -h}, {x, -w, -h}});
    painter.setPen(QPen(kEdge.lighter(125), PictureStyle::outlineWidth * 0.7));
    painter.setBrush(kFrontDark.darker(104));
    painter.drawPolygon(panel);

    constexpr int kSlots = 5;
    constexpr float kSlotSpacing = 0.11f;
    constexpr float kSlotHalfHeight = 0.28f;
    for (float side : {-1.0f, 1.0f}) {
        if (!view.facesEye(QVector3D(centre.x(), side * kBodyHalfWidth, 0), QVector3D(0, side, 0)))
            continue;
        painter.setPen(QPen(kSideDark.darker(135), PictureStyle::outlineWidth * 0.9, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < kSlots; ++i) {
            const float slotX = bodyBack() + 0.25f + i * kSlotSpacing;
            painter.drawLine(view.map({slotX, side * kBodyHalfWidth, kSlotHalfHeight}),
                             view.map({slotX, side * kBodyHalfWidth, -kSlotHalfHeight}));
        }
    }
}

// Shades a cylinder's outline across the axis, lit from above.
QLinearGradient cylinderShade(const SketchProjection& view, float x, float radius, const QColor& colour)
{
    QLinearGradient shade(view.map({x, 0, radius}), view.map({x, 0, -radius}));
    shade.setColorAt(0.0, colour.lighter(150));
    shade.setColorAt(0.3, colour.lighter(118));
    shade.setColorAt(0.7, colour);
    shade.setColorAt(1.0, colour.darker(135));
    return shade;
}

void drawLens(QPainter& painter, const SketchProjection& view)
{
    const QPen edge(kEdge.darker(130), PictureStyle::outlineWidth * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const LensSection& section : kLens) {
        const float start = bodyFront() + section.start;
        const float end = bodyFront() + section.end;
        QPolygonF both = view.map(ring(start, section.radius));
        both += view.map(ring(end, section.radius));
        painter.setPen(edge);
        painter.setBrush(cylinderShade(view, end, section.radius, section.colour));
        painter.drawPolygon(convexHull(both));

        // Compares addresses, which works because the loop takes the sections by reference; a copy
        // would never match.
        if (&section == &kLens[1]) {
            // Grip grooves on the upper, visible half of the focus ring.
            painter.setPen(QPen(section.colour.darker(160), PictureStyle::outlineWidth * 0.6));
            for (int i = 0; i < kFocusGrooves; ++i) {
                // The half step centres the grooves in the half circle: 26 of them stand about 6.9
                // degrees apart, from 3.5 to 176.5 degrees, where z is positive.
                const double angle = std::numbers::pi * (i + 0.5) / kFocusGrooves;
                const float y = float(section.radius * std::cos(angle));
                const float z = float(section.radius * std::sin(angle));
                if (view.facesEye({start, y, z}, {0, y, z}))
                    painter.drawLine(view.map({start + 0.03f, y, z}), view.map({end - 0.03f, y, z}));
            }
        }
        // The grooves may have left their own pen. This cap closes the section's front; a narrower
        // section painted over it leaves a shoulder, 0.03 wide after the focus ring.
        painter.setPen(edge);
        painter.setBrush(section.colour.lighter(112));
        painter.drawPolygon(view.map(ring(end, section.radius)));
    }

    // The glass: dark germanium with a soft reflection of the sky.
    const QPolygonF glass = view.map(ring(0, kGlassRadius));
    const QRectF bounds = glass.boundingRect();
    QRadialGradient depth(bounds.center(), bounds.width() / 2);
    depth.setColorAt(0.0, QColor(46, 58, 74));
    depth.setColorAt(0.7, QColor(22, 28, 38));
    depth.setColorAt(1.0, QColor(8, 10, 14));
    painter.setPen(QPen(QColor(20, 22, 26), PictureStyle::outlineWidth));
    painter.setBrush(depth);
    painter.drawPolygon(glass);

    // Shifted to the upper left by a share of the glass's size in the picture, so it keeps its
    // place at any scale. The intersection below holds it inside the glass if these numbers grow.
    const QPolygonF reflection = view.map(ring(0, kGlassRadius * 0.62f));
    QPainterPath highlight;
    highlight.addPolygon(reflection.translated(-bounds.width() * 0.09, -bounds.height() * 0.13));
    QPainterPath clip;
    clip.addPolygon(glass);
    QLinearGradient sheen(bounds.topLeft(), bounds.center());
    sheen.setColorAt(0, QColor(255, 255, 255, 110));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(highlight.intersected(clip), sheen);
    const QPolygonF inner = view.map(ring(0, kGlassRadius * 0.35f));
    painter.setPen(QPen(QColor(120, 70, 150, 90), PictureStyle::outlineWidth * 0.8));
    // Without this the depth gradient, still set as the brush, would fill the ring and cover the
    // reflection.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(inner);
}

} // namespace

void CameraSketch::draw(QPainter& painter, const SketchProjection& view)
{
    painter.save();
    drawBody(painter, view);
    drawLens(painter, view);
    painter.restore();
}

QList<QVector3D> CameraSketch::hull()
{
    QList<QVector3D> points;
    for (float x : {bodyBack(), bodyFront()})
        for (float y : {-kBodyHalfWidth, kBodyHalfWidth})
            for (float z : {-kBodyHalfHeight, kBodyHalfHeight})
                points << QVector3D(x, y, z);
    // The widest ring, placed at the very front, encloses the whole lens together with the box: no
    // section is thicker, and the front face reaches further than 0.43 each way.
    points += ring(0, kLens[1].radius);
    return points;
}
