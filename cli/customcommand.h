// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The custom form of lumaro-calc: one calculation of the free custom-sensor calculator.
// Returns the exit status; throws UsageError for a wrong command line.
int RunCustomCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
