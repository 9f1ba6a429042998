// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/taskinput.h"
#include "calculation/quantity/unitsystem.h"

#include <string>

class Catalogue;

// How the planner names its task's fields: the label with the unit of the system, and the
// status line for a field that stops the task. The fields themselves are read by the one
// set of input checks (calculation/planning/taskinput.h).

// "Target width (mm)", "Target width (in)".
std::string TaskFieldLabel(TaskField field, UnitSystem units, Language language);
// The planner's status line for a problem: label, colon, reason.
std::string TaskFieldProblemText(const TaskFieldProblem& problem, UnitSystem units, Language language);
// The largest n x n spot some camera of the catalogue can have: a task asking for more has
// no pair at all, which its field says rather than every camera's miss.
int CatalogueMostSpotPixels(const Catalogue& catalogue);
// "Measurement spot (n x n pixels): no camera of the catalogue has 200 pixels for the spot,
// 160 at most."
std::string MfovBeyondCatalogueText(int mfov, int most, UnitSystem units, Language language);
// "Custom criteria (pixels: D,R,I): "7,4" is not three rising pixel counts above 0, ...".
std::string CustomCriteriaProblemText(const std::string& typed, Language language);
// "&Metric" / "&Imperial", as the units choice offers them, "&" before the key that chooses them with Alt.
std::string UnitSystemLabel(UnitSystem units, Language language);
