// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The lens finder of lumaro-calc: which cameras and lenses of the catalogue fit a measuring
// task. Returns the exit status; throws UsageError for a wrong command line.
int RunFindCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
