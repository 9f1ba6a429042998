// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/catalogueloader.h"

#include <future>
#include <string>

// The catalogue read on a thread of its own while the application object and the main window
// are built, so that a large catalogue costs the start only what is left of its read when the
// window needs it. Nothing of the read is seen before then: its result, a message for a
// catalogue that cannot be loaded included, is taken where the start always took it.
class CatalogueReadAhead
{
public:
    // Starts reading the file (a path relative to the working folder, as LoadCatalogue takes).
    explicit CatalogueReadAhead(std::string path);
    // Waits for the read to end when it was not taken.
    ~CatalogueReadAhead();
    CatalogueReadAhead(const CatalogueReadAhead&) = delete;
    CatalogueReadAhead& operator=(const CatalogueReadAhead&) = delete;

    // What the read gave, once it has ended; only once.
    CatalogueLoadResult take();

private:
    std::future<CatalogueLoadResult> result_;
};
