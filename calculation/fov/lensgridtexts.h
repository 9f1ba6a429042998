// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <array>
#include <string>

// The value column of the main window's pixel and lens grids, as ANSI bytes.

// The status of a lens list entry in both languages: standard lens or option.
struct LensStatusTexts
{
    std::string german;
    std::string english;
};
LensStatusTexts LensStatus(LensFit fit);

// Pixel grid rows 0 and 1: the pixel counts without decimals.
std::array<std::string, 2> PixelGridTexts(const CameraRecord& camera);

// Lens grid rows 1 to 4: spectral range, minimum distance, focal length, F-number. The
// formats are the same for a close-up lens; only its row labels differ.
std::array<std::string, 4> LensGridValueTexts(const LensRecord& lens);
