// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/quantity/unitsystem.h"

#include <string>
#include <vector>

class Catalogue;

// The planner's table of ranked pairs: its columns, header and cell texts (ANSI bytes), the
// values its columns sort by and the exported table; the numbers as `lumaro-calc find`
// writes them.

enum class PlannerColumn {
    Camera,
    Lens,
    Orientation,
    Area,
    Pixel,
    Spot,
    MovingTarget,
    PixelsOnTarget,
    DistanceToSpot,
    DistanceToSpotPixel,
    Range,
    Margin,  // the smallest headroom of the fit, flagged where it is tight
    Cameras, // side by side across a wide target
};

// The columns in the order the table shows them for a task: the spot of n x n pixels, and
// for a moving target beside it the smallest target the motion widens; the cameras' count
// where the task lets several cameras share a wide target. A view's column index names its
// column through this list.
std::vector<PlannerColumn> PlannerColumnsFor(bool moving, bool camerasCounted = false);
// Whether the task gives a width across, so that its table counts each pair's cameras.
bool CamerasAcrossCounted(const MeasuringTask& task);

// One row of the table: the finder's match and the n x n spot of the pair standing still,
// which the finder's smallest target widens by the motion for a moving target.
struct PlannerRow
{
    const LensMatch* match = nullptr;
    SpotSize spot;
};

// The rows of the answer to a task in the finder's order; they point into result, which must
// outlive them.
std::vector<PlannerRow> PlannerRows(const Catalogue& catalogue, const LensFinderResult& result,
                                    const MeasuringTask& task);

// The headers name the spot of n x n pixels and the unit of the system.
std::string PlannerHeaderText(PlannerColumn column, int mfov, UnitSystem units, Language language);
std::string PlannerCellText(const PlannerRow& row, PlannerColumn column, UnitSystem units, Language language);
// What a cell says beyond its text: a name whole where its column shortens it, the side a
// margin is measured on ("margin 21 % (near end)"); empty for the others.
std::string PlannerCellToolTip(const PlannerRow& row, PlannerColumn column, Language language);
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
PlannerSortValue PlannerSortValueOf(const PlannerRow& row, PlannerColumn column);

// The table for a spreadsheet: the task (and the catalogue, when named) on lines that begin
// with "#", then a header line and one line per pair in the order given (indices into the
// rows). One column per quantity, numbers only, with a point and without their unit, which
// the header names; a value that does not exist, and the far end of an open range, is an
// empty cell. Tab separates the cells of the copied table and the TSV file; in the CSV file a
// comma does, and a text that holds a comma, a quote or leading blanks is quoted. Each line
// ends in a line feed.
enum class PlannerTableFormat {
    TabSeparated,
    CommaSeparated,
};
std::string PlannerTableText(const std::vector<PlannerRow>& rows, const std::vector<int>& order,
                             const MeasuringTask& task, const std::string& catalogueName, PlannerTableFormat format,
                             UnitSystem units, Language language);

// The list of cameras without a fit: its two headers, then camera and reasons per row.
std::string PlannerMissHeaderText(int column, Language language);
