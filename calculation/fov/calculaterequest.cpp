// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/calculaterequest.h"

#include "calculation/fov/lenslist.h"
#include "catalogue/catalogue.h"

// Gathers the chosen camera, its lens entry and the language into one self-contained request, from
// which RunCalculateSequence() later takes its records and texts.
CalculateRequest BuildCalculateRequest(const Catalogue& catalogue, int camera, const LensListEntry* lensEntry,
                                       Language language, int multibyteCodePage)
{
    CalculateRequest request;
    request.language = language;
    request.multibyteCodePage = multibyteCodePage;
    // The language is set before this return because RunCalculateSequence() still needs it for the
    // no-lens message when hasLens stays false.
    if (camera < 0 || camera >= catalogue.cameraCount())
        return request;

    request.camera = catalogue.camera(camera);
    request.cameraText = request.camera.name;
    if (lensEntry) {
        request.lens = catalogue.lens(lensEntry->lensIndex);
        request.fit = lensEntry->fit;
        request.lensText = lensEntry->text;
        request.hasLens = true;
    }
    return request;
}
