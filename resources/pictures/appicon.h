// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QIcon>
#include <QImage>

// The application icon: an infrared lens whose glass shows a warm thermal spot under a
// measuring crosshair. Drawn on request; icon() needs a QGuiApplication.
class AppIcon
{
public:
    // The icon drawn for a square of pixels × pixels, ARGB32 with a transparent surround.
    static QImage render(int pixels);
    // All the sizes a desktop asks for: 16, 24, 32, 48, 64, 128 and 256 pixels.
    static QIcon icon();
};
