// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// A false-colour thermal image of a made-up scene: cool surroundings and a warm object in
// the middle with a hot core, in the blue - green - yellow - orange - red palette of an
// infrared camera.
class Thermogram
{
public:
    // The temperature at (u, v), both 0..1 across and down the image, as 0 (coldest shown)
    // to 1 (hottest). `aspect` is the image's width over its height; it keeps the blobs round.
    static double heat(double u, double v, double aspect);
    // The palette colour of a heat value 0..1.
    static QColor colour(double heat);
    // The whole scene at this size.
    static QImage render(QSize size);
};
