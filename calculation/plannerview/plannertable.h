// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/quantity/unitsystem.h"

#include <iterator>
#include <string>
#include <vector>

// The planner's table of ranked pairs: its columns, header and cell texts (ANSI bytes) and
// the values its columns sort by; the numbers as `lumaro-calc find` writes them.

enum class PlannerColumn {
    Camera,
    Lens,
    Orientation,
    Area,
    Pixel,
    Spot,
    PixelsOnTarget,
    DistanceToSpot,
    DistanceToSpotPixel,
    Range,
};

// The columns in the order the table shows them: a view's column index names its column
// through this table.
inline constexpr PlannerColumn kPlannerColumns[] = {
    PlannerColumn::Camera,         PlannerColumn::Lens,           PlannerColumn::Orientation,
    PlannerColumn::Area,           PlannerColumn::Pixel,          PlannerColumn::Spot,
    PlannerColumn::PixelsOnTarget, PlannerColumn::DistanceToSpot, PlannerColumn::DistanceToSpotPixel,
    PlannerColumn::Range,
};
inline constexpr int kPlannerColumnCount = static_cast<int>(std::size(kPlannerColumns));

// The headers name the spot of n x n pixels and the unit of the system.
std::string PlannerHeaderText(PlannerColumn column, int mfov, UnitSystem units, Language language);
std::string PlannerCellText(const LensMatch& match, PlannerColumn column, UnitSystem units, Language language);
// The rank a row shows, 1 for the best pair.
std::string PlannerRankText(int rank);

// What a column sorts by: text for the names, a number for the rest, so that 10 follows 9.
// Equal values keep the finder's order.
struct PlannerSortValue
{
    bool isText = false;
    std::string text;
    double number = 0;
};
PlannerSortValue PlannerSortValueOf(const LensMatch& match, PlannerColumn column);

// The table as TAB-separated text: the header line, then one line per pair in the order
// given (indices into result.matches), each line ended by a line feed.
std::string PlannerTableText(const LensFinderResult& result, const std::vector<int>& order, int mfov, UnitSystem units,
                             Language language);

// The list of cameras without a fit: its two headers, then camera and reasons per row.
std::string PlannerMissHeaderText(int column, Language language);
