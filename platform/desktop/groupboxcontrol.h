// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QGroupBox>
#include <QString>

class QPaintEvent;

// A template dialog's group box. It paints exactly as a QGroupBox, but its first paint costs
// less:
// - It paints in bands of at most 64 rows. Qt's raster engine hands an image fill of 96 rows
//   or more to its thread pool and waits for it, so a tall frame stretched from its picture
//   started five threads; a band is the same drawing clipped, pixel for pixel.
// - Under the Fusion style, which draws the frame from a PNG file in Qt's resources, it first
//   reads that file with Qt's own PNG reader into the pixmap cache, where Fusion then finds
//   it. Fusion's plain read asks every image-format plugin whether it reads PNG, loading
//   them all.
class GroupBoxControl : public QGroupBox
{
public:
    GroupBoxControl(const QString& title, QWidget* parent);

    // The key of Qt's pixmap cache for a picture that QPixmap loads from this file.
    static QString loadedPixmapKey(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;
};
