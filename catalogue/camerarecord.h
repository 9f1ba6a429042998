// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// One camera of the catalogue: its name as the bytes of the file and seven numbers in
// file order. Pixel counts are single-precision numbers, as the file gives them.
struct CameraRecord
{
    std::string name;
    float pixelsH = 0;
    float pixelsV = 0;
    float pixelSizeH = 0; // mm
    float pixelSizeV = 0; // mm
    float reserved5 = 0;
    float reserved6 = 0;
    float maxFrequency = 0; // Hz

    // A line camera has a single row or a single column of pixels.
    bool isLineCamera() const { return pixelsH == 1.0f || pixelsV == 1.0f; }
};
