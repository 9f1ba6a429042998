// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/customsensorpicture.h"

#include "resources/pictures/camerasketch.h"
#include "resources/pictures/dimensionmark.h"
#include "resources/pictures/picturestyle.h"
#include "resources/pictures/sketchprojection.h"
#include "resources/pictures/targetsketch.h"

#include <QPainter>

namespace {

// Degrees; the negative azimuth stands the eye on the camera's right.
constexpr double kAzimuth = -52;
constexpr double kElevation = 16;
constexpr double kEyeDistance = 22;
constexpr double kPitch = 9;
// In logical pixels: the panel ends at 554 of 580 across and 320 of 338 down, so a margin stays on
// every side.
constexpr QRectF kPanel{14, 14, 540, 306};

// 3.2 by 2.4 units in 8 by 6 cells makes each cell a square of 0.4.
constexpr TargetSketch::Shape kGrid{3.2f, 2.4f, 8, 6};
// Takes the same pitch as the projection, so the two must change together.
constexpr TargetSketch::Placement kPlacement{5.6f, 40, kPitch};
constexpr float kDimensionOffset = 0.34f;
constexpr float kCellMarkOffset = 0.2f;
constexpr int kDimensionPixels = 16;

constexpr QColor kCellLines{255, 255, 255, 150}; // the cells are the point of this picture
constexpr QColor kFieldFill{70, 130, 210, 26};
constexpr QColor kFieldEdge{46, 92, 160};

// The field of view as a pyramid from the lens to the grid's corners: its four faces
// shaded lightly (where two overlap the shade deepens, which shows the volume).
void drawFieldOfView(QPainter& painter, const SketchProjection& view, const TargetSketch& grid)
{
    // The lens is the scene's origin, where the pyramid has its tip.
    const QPointF lens = view.map({0, 0, 0});
    const QPolygonF corners = grid.outline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFieldFill);
    // Each face is its own polygon, since one joined path would not deepen the shade where faces
    // overlap. The modulo closes the ring: of four corners, the last pairs with the first.
    for (qsizetype i = 0; i < corners.size(); ++i)
        painter.drawPolygon(QPolygonF({lens, corners[i], corners[(i + 1) % corners.size()]}));
    painter.setPen(QPen(kFieldEdge, PictureStyle::thinWidth * 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& corner : corners)
        painter.drawLine(lens, corner);
}

} // namespace

QImage CustomSensorPicture::draw(double devicePixelRatio)
{
    // A ratio of 1.5 gives 870 x 507 pixels. With the ratio set before the painter opens, all
    // drawing below stays in logical units. A new QImage holds undefined pixels, hence the fill.
    QImage image(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(PictureStyle::background);
    QPainter painter(&image);
    PictureStyle::prepare(painter);

    SketchProjection view(kAzimuth, kElevation, kEyeDistance, kPitch);
    // The fit measures the unscaled view, so it must come before anything is drawn through it. The
    // extent reaches 0.34 * 1.6 = 0.544 units out, past the B and H lines at 0.34, to keep room
    // for their letters.
    QList<QVector3D> scene = CameraSketch::hull();
    scene += TargetSketch::extent(view, kPlacement, kGrid, kDimensionOffset * 1.6f);
    view.fit(view.map(scene).boundingRect(), kPanel);

    // Later steps paint over earlier ones, so the marks come last.
    CameraSketch::draw(painter, view);
    const TargetSketch grid(view, kPlacement, kGrid);
    drawFieldOfView(painter, view, grid);
    grid.drawThermalImage(painter, kCellLines);
    grid.drawOutline(painter);
    grid.markCell(painter, 0, 0);

    const QFont font = PictureStyle::labelFont(kDimensionPixels);
    const float d = kDimensionOffset;
    const float c = kCellMarkOffset;
    // Grid points are fractions from 0 to 1: the first cell ends at 1/8 = 0.125 across and 1/6
    // down.
    const float cellRight = 1.0f / kGrid.columns;
    const float cellBottom = 1.0f / kGrid.rows;
    DimensionMark::draw(painter, grid.point(0, 0), grid.point(cellRight, 0), grid.beside(0, 0, 0, c),
                        grid.beside(cellRight, 0, 0, c), QStringLiteral("b"), font);
    DimensionMark::draw(painter, grid.point(0, 0), grid.point(0, cellBottom), grid.beside(0, 0, c, 0),
                        grid.beside(0, cellBottom, c, 0), QStringLiteral("h"), font);
    // B and H lie on the edges opposite b and h, so their offsets are negative to point outwards
    // as well.
    DimensionMark::draw(painter, grid.point(0, 1), grid.point(1, 1), grid.beside(0, 1, 0, -d), grid.beside(1, 1, 0, -d),
                        QStringLiteral("B"), font);
    DimensionMark::draw(painter, grid.point(1, 0), grid.point(1, 1), grid.beside(1, 0, -d, 0), grid.beside(1, 1, -d, 0),
                        QStringLiteral("H"), font);
    painter.end();
    return image;
}
