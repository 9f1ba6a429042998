// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "catalogue/camerarecord.h"
#include "catalogue/lensfit.h"
#include "catalogue/lensrecord.h"

#include <string>

class Catalogue;
struct LensListEntry;

// The chosen camera and lens list entry, the list texts and the language of this press.
struct CalculateRequest
{
    CameraRecord camera;
    LensRecord lens;
    LensFit fit = LensFit::NotOffered;
    bool hasLens = false;   // false: the camera offers no lens, nothing is computed
    std::string cameraText; // the camera list's text for the camera
    std::string lensText;   // the lens list's text for the entry
    Language language = Language::English;
    int multibyteCodePage = 0;
};

// The request for camera `camera` of the catalogue with `lensEntry` of its lens list, or
// nullptr when the camera offers no lens. A camera outside the catalogue gives neither a
// camera nor a lens. The texts are the records' bytes, exactly as the lists show them, so
// bytes that the code page cannot decode are kept. The main window and the command line
// both build their requests here.
CalculateRequest BuildCalculateRequest(const Catalogue& catalogue, int camera, const LensListEntry* lensEntry,
                                       Language language, int multibyteCodePage);
