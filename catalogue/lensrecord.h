// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// One lens of the catalogue: its name as the bytes of the file and eleven numbers in file
// order. For a close-up lens fNumber holds the magnification and minDistance the fixed
// working distance.
struct LensRecord
{
    std::string name;
    float reserved1 = 0;
    float reserved2 = 0;
    float fNumber = 0;
    float focalLength = 0; // mm
    float spectralMin = 0; // µm
    float spectralMax = 0; // µm
    float reserved7 = 0;
    float minDistance = 0; // m
    float reserved9 = 0;
    float fovFactorH = 0;
    float fovFactorV = 0;
};
