// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/catalogueloader.h"

// The sample catalogue the program ships, loaded once for a test program; its target defines
// LUMARO_SOURCE_DIR.
inline const Catalogue& SampleCatalogue()
{
    static const Catalogue catalogue = *LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt").catalogue;
    return catalogue;
}
