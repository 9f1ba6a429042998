// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/desktopservices.h"

// The process's desktop services: the real desktop unless a test installed its own.
class Desktop
{
public:
    static DesktopServices& services();
    // Installs a replacement (not owned); nullptr restores the real desktop.
    static void install(DesktopServices* services);

    // The title that message boxes and printed pages carry: the program's file name
    // without its extension.
    static QString applicationTitle();

    // Where a file the user saves goes by default: the documents folder, or the home folder
    // where there is none (never the working folder, which from the menu is a hidden one).
    static QString documentsFolder();
};
