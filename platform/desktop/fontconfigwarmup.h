// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <thread>

// Loads the desktop's font configuration (its files and caches) on a thread of its own while
// the toolkit starts, instead of on the GUI thread at the first text a window measures.
// Fontconfig keeps one configuration per process and takes the first complete one, so the
// toolkit finds it loaded. Nothing happens where the process has no fontconfig.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is loaded; before the first window is built, so that
    // the GUI thread never loads a second one beside it.
    void wait();

private:
    std::thread loader_;
};
