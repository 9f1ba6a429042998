// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QIcon>

#include <array>
#include <cstdint>

// The application icon at the sizes window managers take for title bars, task bars and
// switchers. The desktop asks for every size before the window is first mapped, so the
// pixels are drawn by AppIcon when the program is built (lumaro-window-icon-pixels) and a
// start only hands them over. Menus and docks use the installed PNG icons, which go up to
// 256 px. icon() needs a QGuiApplication.
class WindowIcon
{
public:
    static constexpr std::array kSizes{16, 24, 32, 48, 64};

    // One size's pixels: ARGB32 values, row by row.
    struct Pixels
    {
        int size;
        const std::uint32_t* argb;
    };

    static QIcon icon();

private:
    // Written by lumaro-window-icon-pixels, in the order of kSizes.
    static const std::array<Pixels, kSizes.size()> drawnPixels_;
};
