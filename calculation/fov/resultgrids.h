// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/texttable.h"
#include "resources/dialogs/dialog130ids.h"

#include <vector>

// The three grids of the catalogue results window, by their control ids. The ids come from
// the results window's ids header, which is plain data: the core depends on nothing there.
enum class ResultGrid {
    Setup = ResultsWindowControl::SetupGrid,
    Angle = ResultsWindowControl::AngleGrid,
    Distance = ResultsWindowControl::DistanceGrid,
};

// A grid as its dialog declares it, with the column widths its window gives it at creation.
struct GridLayout
{
    int rows;
    int columns;
    std::vector<int> columnWidths; // twips; columns not listed keep the grid's default

    TextTable makeTable() const { return TextTable(rows, columns, columnWidths); }
};

inline const GridLayout kSetupGridLayout{3, 2, {1800, 4900}};
inline const GridLayout kAngleGridLayout{6, 2, {4650, 2050}};
inline const GridLayout kDistanceGridLayout{7, 4, {3050, 1500, 1500, 1500}};

// The setup grid grows by the frequency row for a moving target.
inline constexpr int kStationarySetupRows = 3;
inline constexpr int kMovingSetupRows = 4;

// Distance grid columns 2 and 3: shown at this width, hidden with 0 for a close-up lens.
inline constexpr int kDistanceColumnWidth = 1500;

// The custom-sensor results table: each calculation sets the width of its label column.
inline constexpr int kCustomLabelColumnWidth = 1850;
