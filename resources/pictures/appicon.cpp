// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/appicon.h"

#include "resources/pictures/thermogram.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace {

// Proportions of the icon's square.
constexpr double kTileCorner = 0.22;
constexpr double kLensRadius = 0.42;   // metal mount
constexpr double kBarrelRadius = 0.35; // dark inner barrel
constexpr double kGlassRadius = 0.29;
constexpr double kHotSpotX = -0.05; // off the glass centre, in glass radii times the square
constexpr double kHotSpotY = -0.04;
constexpr int kDetailFrom = 32; // below this, fine details only blur
constexpr int kCrosshairFrom = 48;
constexpr double kCrosshairRadius = 0.075;

// Heat across the glass from the hot spot (0) to the rim (1).
struct GlassStop
{
    double at, heat;
};
constexpr std::array kGlassHeat{
    GlassStop{0.00, 0.97}, GlassStop{0.28, 0.82}, GlassStop{0.48, 0.67},
    GlassStop{0.66, 0.47}, GlassStop{0.84, 0.28}, GlassStop{1.00, 0.10},
};

constexpr QColor kTileTop{62, 78, 92};
constexpr QColor kTileBottom{24, 32, 40};
constexpr QColor kMountLight{214, 218, 222};
constexpr QColor kMountDark{96, 102, 110};
constexpr QColor kBarrel{18, 21, 25};

} // namespace

QImage AppIcon::render(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = pixels;
    const QPointF centre(s / 2, s / 2);
    const bool detailed = pixels >= kDetailFrom;

    // A dark rounded tile keeps the lens readable on light and dark panels alike.
    const QRectF tile = QRectF(0, 0, s, s).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient tileShade(tile.topLeft(), tile.bottomLeft());
    tileShade.setColorAt(0, kTileTop);
    tileShade.setColorAt(1, kTileBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileShade);
    painter.drawRoundedRect(tile, s * kTileCorner, s * kTileCorner);

    // The metal lens mount, lit from the upper left.
    QLinearGradient mount(centre - QPointF(s, s) * kLensRadius, centre + QPointF(s, s) * kLensRadius);
    mount.setColorAt(0, kMountLight);
    mount.setColorAt(1, kMountDark);
    painter.setBrush(mount);
    painter.drawEllipse(centre, s * kLensRadius, s * kLensRadius);
    painter.setBrush(kBarrel);
    painter.drawEllipse(centre, s * kBarrelRadius, s * kBarrelRadius);

    // The glass shows what the camera sees: a warm spot fading into cool surroundings.
    const QPointF hotSpot = centre + QPointF(kHotSpotX, kHotSpotY) * s;
    QRadialGradient thermal(centre, s * kGlassRadius, hotSpot);
    for (const GlassStop& stop : kGlassHeat)
        thermal.setColorAt(stop.at, Thermogram::colour(stop.heat));
    painter.setBrush(thermal);
    painter.drawEllipse(centre, s * kGlassRadius, s * kGlassRadius);

    if (detailed) {
        // A thin rim between barrel and glass and a soft reflection on the glass.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 60), s / 128.0));
        painter.drawEllipse(centre, s * (kBarrelRadius - 0.02), s * (kBarrelRadius - 0.02));

        QPainterPath glass;
        glass.addEllipse(centre, s * kGlassRadius, s * kGlassRadius);
        QPainterPath reflection;
        reflection.addEllipse(centre - QPointF(s, s) * 0.07, s * kGlassRadius * 0.78, s * kGlassRadius * 0.66);
        QPainterPath shadow;
        shadow.addEllipse(centre + QPointF(s, s) * 0.02, s * kGlassRadius * 0.95, s * kGlassRadius * 0.95);
        QLinearGradient sheen(centre - QPointF(s, s) * kGlassRadius, centre);
        sheen.setColorAt(0, QColor(255, 255, 255, 120));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillPath(glass.intersected(reflection).subtracted(shadow), sheen);
    }
    if (pixels >= kCrosshairFrom) {
        // The measuring spot on the hot spot, as in a camera's viewfinder.
        const double r = s * kCrosshairRadius;
        painter.setPen(QPen(QColor(255, 255, 255, 230), s / 64.0, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(hotSpot, r, r);
        for (QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            painter.drawLine(hotSpot + direction * r * 1.35, hotSpot + direction * r * 2.0);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
