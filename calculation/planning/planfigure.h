// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/bilingualtext.h"
#include "calculation/language/language.h"
#include "calculation/planning/planresult.h"
#include "calculation/quantity/quantitykind.h"
#include "calculation/quantity/unitsystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One planning figure as `plan`'s text and JSON, the planner's figures, its comparison and
// its report all show it: declared once, in the list of planfigures.cpp.

// Once for the optics, or at each distance column.
enum class PlanFigureScope {
    Plan,
    Column,
};

// The JSON object a figure lies in, named by its key; a group that does not apply to a
// plan (or column) is null as a whole.
enum class PlanFigureGroup {
    None,
    Moving,        // plan: the target's motion
    Recognition,   // plan: ranges for the target size
    Tilt,          // column: the tilted target
    DepthOfField,  // column: sharpness when focused there
    LineScan,      // column: a line camera's sampling of a moving target, key "moving"
    Window,        // plan: the beam on a protective window
    CamerasAcross, // column: several cameras across a wide target
};

struct PlanFigureValue
{
    std::optional<double> value; // in the kind's base unit; empty where the figure does not exist
    bool infinite = false;       // reaches to infinity: "infinity" in the text, null in the JSON
};

struct PlanFigure
{
    PlanFigureScope scope;
    PlanFigureGroup group;
    std::string_view key; // the JSON key within its group
    // "%d" stands for n of the n x n spot, "%s" for what labelArgument gives.
    BilingualText label;
    QuantityKind kind;
    int decimals;        // at least, in metric
    int closeUpDecimals; // at least, for a close-up lens (its sizes are small)
    double jsonScale;    // from the base unit to the JSON's: airyDiameterUm holds micrometres
    // Whether the figure has its line in the text, its row in the planner and the report; the
    // JSON carries every figure of a group that applies, null where it has no value.
    bool (*shown)(const PlanResult& plan);
    // The value for the plan, at the column for a column figure.
    PlanFigureValue (*value)(const PlanResult& plan, const PlanColumn* column);
    // The notes the figure raises, in the order they are listed.
    void (*notes)(const PlanResult& plan, std::vector<PlanNote>& notes) = nullptr;
    std::string (*labelArgument)(const PlanResult& plan, Language language) = nullptr;
    // A text figure's words for the text and its name for the JSON.
    std::string (*words)(const PlanResult& plan, UnitSystem units, Language language) = nullptr;
    std::string (*jsonWords)(const PlanResult& plan) = nullptr;
};
