// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The planning figures of lumaro-calc: one camera and lens-list entry of the catalogue, the
// n x n measurement spot, tilt, depth of field, diffraction, moving-target sampling and
// recognition ranges at the distances asked for. Returns the exit status; throws
// UsageError for a wrong command line.
int RunPlanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
