// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/quantity/unitsystem.h"

#include <iosfwd>
#include <string>

class FinderCatalogue;
struct LensFinderAnswer;
struct MeasuringTask;

// lumaro-calc find --json: the task, the ranked matches and the misses as one JSON document,
// written to out as it is made (the matches in blocks on the finder's threads, in order), so
// that a large answer's document is never whole in memory. Values in mm, m, m/s or pixels
// whatever the unit system of the texts.
void WriteFinderJson(std::ostream& out, const std::string& cataloguePath, const MeasuringTask& task,
                     const FinderCatalogue& catalogue, const LensFinderAnswer& answer, UnitSystem units,
                     Language language);
