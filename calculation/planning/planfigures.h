// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/planfigure.h"
#include "calculation/quantity/unitsystem.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The list of every planning figure, in the order shown: first the figures of the optics,
// then those of each distance column. To add a figure, add its entry to the list in
// planfigures.cpp (with the value it reads and the notes it raises) and a test of its value;
// `plan`, its JSON, the planner's figures and the report follow.
std::span<const PlanFigure> PlanFigures();

// "ifovHMrad", "tilt.areaNear": the group's key and the figure's, unique over the list.
std::string PlanFigureId(const PlanFigure& figure);
const PlanFigure* FindPlanFigure(std::string_view id);

// The JSON key of a group ("moving", "tilt", ...), and whether the group applies to the plan
// (a plan group) or the column (a column group).
std::string_view PlanFigureGroupKey(PlanFigureGroup group);
bool PlanFigureGroupApplies(PlanFigureGroup group, const PlanResult& plan, const PlanColumn* column);

// Whether the figure has its line for this plan: the moving ones for a moving target, the
// tilted ones with a tilt, the recognition ranges with a target size, no angle-based figure
// for a close-up lens.
bool PlanFigureIsShown(const PlanFigure& figure, const PlanResult& plan);
std::vector<const PlanFigure*> PlanFiguresShown(const PlanResult& plan, PlanFigureScope scope);

// The figure's label (ANSI bytes) with n filled in, and its value with unit in the unit
// system: the marker where it has no value, "infinity" where it reaches there.
std::string PlanFigureLabel(const PlanFigure& figure, const PlanResult& plan, Language language);
std::string PlanFigureText(const PlanFigure& figure, const PlanResult& plan, const PlanColumn* column, UnitSystem units,
                           Language language);

// Every note the figures raise for the plan, in the order of their kinds.
std::vector<PlanNote> PlanFigureNotes(const PlanResult& plan);
