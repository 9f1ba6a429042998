// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "resources/pictures/pictureorientation.h"

#include <QImage>

// The illustrations of the results window: on the left the camera with its horizontal and
// vertical fields of view, on the right the same camera above the thermal image it takes,
// with the measured area and one pixel's footprint marked for the shape of its sensor, and
// the image lying the way the sensor does.
class CataloguePicture
{
public:
    enum class Sensor { Line, Rectangle, Square };

    static constexpr int width = 565;
    static constexpr int height = 243;

    // The picture for this sensor shape and orientation, ARGB32 premultiplied on white, of
    // width x height logical pixels drawn at the device pixel ratio.
    static QImage draw(Sensor sensor, PictureOrientation orientation, double devicePixelRatio = 1.0);
};
