// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"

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

inline constexpr int kPlannerColumnCount = 10;

// "%d x %d" in a header stands for the spot of n x n pixels.
std::string PlannerHeaderText(PlannerColumn column, int mfov, Language language);
std::string PlannerCellText(const LensMatch& match, PlannerColumn column, Language language);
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
std::string PlannerTableText(const LensFinderResult& result, const std::vector<int>& order, int mfov,
                             Language language);

// The list of cameras without a fit: its two headers, then camera and reasons per row.
std::string PlannerMissHeaderText(int column, Language language);
