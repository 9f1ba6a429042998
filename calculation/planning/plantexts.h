// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/planresult.h"
#include "calculation/quantity/unitsystem.h"

#include <string>
#include <vector>

// The texts of a plan, as ANSI bytes, in the unit system asked for: its notes and the whole
// plan for a terminal. The figures' own labels and values come from the figure list
// (planfigures.h).

std::string PlanNoteText(const PlanNote& note, const PlanResult& plan, UnitSystem units, Language language);

// The whole plan as lines for a terminal: camera, lens and request, the figures of the
// optics, the distance table with aligned columns and the notes.
std::vector<std::string> PlanReportLines(const std::string& cameraText, const std::string& lensText,
                                         const PlanResult& plan, UnitSystem units, Language language);
