// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/plannerview/plannercurve.h"
#include "calculation/quantity/unitsystem.h"

#include <string>
#include <vector>

// The chart's text alternative: each charted pair's curves as a few rows of a table, so that
// a screen reader and the keyboard reach what the chart draws.

struct PlanCurveTableInput
{
    std::string pairName; // ANSI bytes
    std::vector<PlanCurvePoint> points;
    bool closeUp = false;
};

struct PlanCurveTable
{
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

// At most rowsPerPair distances of each pair, spread over its points, both ends included.
PlanCurveTable PlanCurveTableFor(const std::vector<PlanCurveTableInput>& curves, int rowsPerPair, UnitSystem units,
                                 Language language);
