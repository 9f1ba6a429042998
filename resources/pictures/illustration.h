// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "resources/pictures/pictureorientation.h"

#include <QImage>
#include <QSize>

// The illustrations of the measuring geometry, by the resource ids the windows use.
// They are drawn on first use (a QGuiApplication must exist, for the fonts) and kept for
// the process, so loading one at every paint only copies a shared image. Call from the
// user-interface thread.
class Illustration
{
public:
    enum Id {
        AreaSensor = 134,   // rectangular area sensor
        CustomSensor = 141, // custom-sensor calculator
        LineCamera = 153,
        SquareSensor = 155,
    };

    // The picture as a 24-bit image (QImage::Format_RGB888) of its fixed size;
    // a null image for an unknown id. The catalogue pictures show their sensor the way it
    // lies; without an orientation the usual one of the id: an upright line, areas in
    // landscape.
    static QImage load(int resourceId);
    static QImage load(int resourceId, PictureOrientation orientation);
    // The same drawing for a screen of that device pixel ratio: its logical size is the
    // fixed size, its pixels that times the ratio (drawn anew, not scaled).
    static QImage load(int resourceId, PictureOrientation orientation, double devicePixelRatio);
    static PictureOrientation usualOrientation(int resourceId);
    // The fixed size of the picture; an invalid size for an unknown id.
    static QSize size(int resourceId);
};
