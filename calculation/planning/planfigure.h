// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/bilingualtext.h"
#include "calculation/planning/planresult.h"
#include "calculation/quantity/quantitykind.h"

#include <optional>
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
    Moving,       // plan: the target's motion
    Recognition,  // plan: ranges for the target size
    Tilt,         // column: the tilted target
    DepthOfField, // column: sharpness when focused there
    LineScan,     // column: a line camera's sampling of a moving target, key "moving"
};

// When a figure has its line in the text, its row in the planner and the report; the JSON
// carries every figure of a group that applies, null where it has no value.
enum class PlanFigureShown {
    Always,
    NormalLens, // not for a close-up lens, which has no angles of its own
    Tilted,
    NormalLensTilted,
    TargetSize,
    NormalLensTargetSize,
    Moving,
    Never, // the JSON's own: echoes of the request, flags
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
    BilingualText label;  // "%d" stands for n of the n x n spot
    QuantityKind kind;
    int decimals;        // at least, in metric
    int closeUpDecimals; // at least, for a close-up lens (its sizes are small)
    double jsonScale;    // from the base unit to the JSON's: airyDiameterUm holds micrometres
    PlanFigureShown shown;
    // The value for the plan, at the column for a column figure.
    PlanFigureValue (*value)(const PlanResult& plan, const PlanColumn* column);
    // The notes the figure raises, in the order they are listed.
    void (*notes)(const PlanResult& plan, std::vector<PlanNote>& notes) = nullptr;
};
