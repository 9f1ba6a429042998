// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/cataloguereadahead.h"

// Starts LoadCatalogue on its own thread; take() blocks for the result and leaves the future
// invalid, so the destructor then has nothing to wait for.
CatalogueReadAhead::CatalogueReadAhead(std::string path)
    : result_(std::async(std::launch::async, [path = std::move(path)] { return LoadCatalogue(path); }))
{
}

CatalogueReadAhead::~CatalogueReadAhead()
{
    if (result_.valid())
        result_.wait();
}

CatalogueLoadResult CatalogueReadAhead::take()
{
    return result_.get();
}
