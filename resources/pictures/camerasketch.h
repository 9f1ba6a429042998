// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QList>
#include <QVector3D>

class QPainter;
class SketchProjection;

// The grey box-shaped measuring camera of all illustrations. Its lens looks along +x and
// the centre of the lens glass is the world origin, where the fields of view begin.
class CameraSketch
{
public:
    static void draw(QPainter& painter, const SketchProjection& view);
    // Points that enclose the drawing, to fit a scene into its picture.
    static QList<QVector3D> hull();
};
