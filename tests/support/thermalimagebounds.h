// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Where an illustration shows its thermal image: the bounding box of the strongly coloured
// pixels right of `fromX`. The camera, the sight lines and the dimension marks are grey or
// black, and the fields of view lie left of the right half's target.
inline QRect thermalImageBounds(const QImage& image, int fromX)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 150 && colour.value() > 100)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
