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

// Reads the catalogue file. A file that cannot be opened gives Kind::FileMissing; a folder,
// a device or anything else that is not a regular file, a file larger than 64 MiB and a read
// error give Kind::Unreadable, before anything is read into memory; a malformed file gives
// Kind::Malformed (see ParseCatalogue). Every error has its fullPath.
CatalogueLoadResult LoadCatalogue(const std::string& path = "data.txt");

// Reads the catalogue from the bytes of a file; fileName only names it in the error.
//
// Encoding: a file that begins with the UTF-8 byte-order mark, or that is valid UTF-8 with a
// byte above 0x7F, is UTF-8 and converted to the code page (the process's ANSI code page
// unless given) before it is read; a character the code page lacks, or a marked file that is
// not valid UTF-8, is an error on its line. Any other file keeps its bytes: a Windows-1252
// file reads as it always has; only under code page 65001, where the program's texts are
// UTF-8, a file that is not valid UTF-8 is an error naming its line and the byte. A UTF-16
// file is refused as such.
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
// number that is not one decimal number ("nan", "inf", "0x10") or that single precision
// cannot hold ("1e999", "1e-50"), a negative count, a restated lens count that differs from
// the first, and a file that ends before its counts are met, name lines included.
// Also rejected, with the record, the field and the value as written, a value no camera or
// lens can have: a pixel count below 1; a pixel size, F-number (a close-up lens's
// magnification), focal length or maximum frequency of 0 or below; a field-of-view factor of
// -1 or below; a minimum distance below 0 or above 100 km; a spectral range whose lower end is
// not below its upper end. The reserved fields are read but not checked, and what follows a
// record's last number on its line is skipped unread.
// Line numbers count lines ended by LF; the end of the file is reported on its last line.
CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName);
CatalogueLoadResult ParseCatalogue(std::string_view bytes, const std::string& fileName, int codePage);
