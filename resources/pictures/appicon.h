// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QImage>

// The application icon: an infrared lens whose glass shows a warm thermal spot under a
// measuring crosshair. The windows carry it as WindowIcon, drawn here when the program is
// built.
class AppIcon
{
public:
    // The icon drawn for a square of pixels × pixels, ARGB32 with a transparent surround.
    static QImage render(int pixels);
};
