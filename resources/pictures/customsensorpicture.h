// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QImage>

// The illustration of the custom-sensor results: the camera's field of view widening
// towards a grid of pixel cells, the area marked B and H, one pixel marked b and h.
class CustomSensorPicture
{
public:
    static constexpr int width = 580;
    static constexpr int height = 338;

    // ARGB32 premultiplied on white, drawn at the device pixel ratio.
    static QImage draw(double devicePixelRatio = 1.0);
};
