// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

// The look shared by all illustrations: line weights, colours and the label font.
class PictureStyle
{
public:
    // Line weights in pixels.
    static constexpr double outlineWidth = 1.0;   // camera edges
    static constexpr double rayWidth = 1.6;       // field-of-view triangles
    static constexpr double thinWidth = 0.8;      // lines to the target corners, grids
    static constexpr double dimensionWidth = 1.0; // dimension and extension lines

    static constexpr QColor background{255, 255, 255};
    static constexpr QColor hfovLine{214, 24, 24};
    static constexpr QColor hfovLabel{150, 0, 0};
    static constexpr QColor vfovLine{22, 160, 52};
    static constexpr QColor vfovLabel{0, 118, 30};
    static constexpr QColor ink{24, 24, 24}; // thin lines and dimension letters

    static QFont labelFont(int pixelSize)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(pixelSize);
        font.setBold(true);
        font.setStyleHint(QFont::SansSerif);
        return font;
    }

    static void prepare(QPainter& painter)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
};
