// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/quantity/unitsystem.h"

#include <string>

// How the lens finder writes the numbers of a match, shared by its report and the planner's
// table so that both show the same digits, through the quantity layer.

// Two sizes of a match, B before H, in the unit system's length unit: "512.0 x 384.0". Sizes
// keep one decimal, two for a close-up lens, and three significant figures at least.
std::string MatchSizes(double first, double second, bool closeUp, UnitSystem units);

// One end of a fitting range of distances, rounded inwards at its last digit so that the
// range shown never promises a fit the pair does not give.
std::string RangeBound(double metres, bool upper, UnitSystem units);

// A close-up lens's working distance.
std::string WorkingDistance(double metres, UnitSystem units);
