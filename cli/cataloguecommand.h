// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/lenslist.h"
#include "catalogue/catalogue.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The catalogue form of lumaro-calc: one press of Calculate in a freshly started program.
// Returns the exit status; throws UsageError for a wrong command line.
int RunCatalogueCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Reads the catalogue file of a command; when it cannot be read, says why on err (the
// command then ends with status 1).
std::optional<Catalogue> LoadCommandCatalogue(const std::string& path, std::ostream& err);

// The lens list of catalogue camera `camera`, with `lensEntry` checked against it when the
// camera offers lenses, as the forms that take --camera and --lens need them. Throws a
// UsageError naming what lies outside the catalogue.
std::vector<LensListEntry> CommandLensList(const Catalogue& catalogue, const std::string& path, int camera,
                                           int lensEntry, int multibyteCodePage);
