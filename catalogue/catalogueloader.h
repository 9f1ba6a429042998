// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/catalogueerror.h"

#include <optional>
#include <string>
#include <string_view>

// Exactly one of the two is set.
struct CatalogueLoadResult
{
    std::optional<Catalogue> catalogue;
    std::optional<CatalogueError> error;
};

// Reads the catalogue file. A file that cannot be opened or read gives Kind::FileMissing;
// a malformed one Kind::Malformed (see ParseCatalogue). Either error has its fullPath.
CatalogueLoadResult LoadCatalogue(const std::string& path = "data.txt");

// Reads the catalogue from the bytes of a file; fileName only names it in the error.
//
// Layout: the camera count and the lens count; per camera a name line, seven numbers and
// one fit code per lens; the lens count again; per lens a name line and eleven numbers.
// Numbers are read as "%d" and "%f" read them, always with a point, and may be spread over
// lines freely. Before each name line the rest of the current line is skipped; the next
// line, all of it, is the name (a CR before its LF is the line end, not part of the name).
// The restated lens count decides how many lenses are read and offered.
//
// Rejected with one error, at the first problem: a count or number that is missing or is
// not followed by white space (so "0,05" is refused whole instead of being read as 0), a
// negative count, and a file that ends before its counts are met, name lines included.
// Line numbers count lines ended by LF; the end of the file is reported on its last line.
CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName);
