// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/lensfit.h"

#include <string>
#include <vector>

class Catalogue;

// One entry of the main window's lens list: its text and the catalogue lens behind it.
struct LensListEntry
{
    std::string text; // ANSI bytes
    LensFit fit = LensFit::NotOffered;
    int lensIndex = 0; // catalogue lens number
};

// The text of a lens offered with the given fit: standard lenses are marked "* name".
// Under a multibyte code page a name that ends in the single byte 0xB0 (a Windows-1252
// degree sign) gets that code page's degree sign instead, or loses the byte where the code
// page has none; every other name is listed as it stands.
std::string LensListEntryText(const std::string& lensName, LensFit fit, int multibyteCodePage);

// The lenses offered for one camera, in catalogue order; empty for a camera outside the
// catalogue or one without any offered lens.
std::vector<LensListEntry> BuildLensListEntries(const Catalogue& catalogue, int camera, int multibyteCodePage);
