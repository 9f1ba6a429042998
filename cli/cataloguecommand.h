// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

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
