// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/lenslist.h"

#include <string>
#include <vector>

// Which camera and lens the main window shows; read by the Calculate sequence.
struct Selection
{
    int currentCamera = 0;
    int currentLensEntry = 0;
    std::vector<LensListEntry> entries; // the lens list of the current camera
    std::string statusTextGerman;       // status of the current entry, at most 19 characters
    std::string statusTextEnglish;

    // The chosen lens list entry; nothing when the camera offers no lens.
    const LensListEntry* currentLens() const
    {
        if (currentLensEntry < 0 || currentLensEntry >= static_cast<int>(entries.size()))
            return nullptr;
        return &entries[static_cast<std::size_t>(currentLensEntry)];
    }
};
