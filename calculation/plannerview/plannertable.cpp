// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertable.h"

#include "calculation/finder/finderformat.h"
#include "calculation/finder/pairview.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/pairfov.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The digits the table and the finder give sizes: one decimal, two for a close-up lens.
constexpr int kSizeDecimals = 1;
// ExportCell alone reads these two constants. The cells on screen leave their digits to
// MatchSizes, so a change here must be matched there, or the export and the table show different
// digits.
constexpr int kCloseUpSizeDecimals = 2;

// The returned text is still a template: PlannerHeaderText fills in the unit and, for two columns,
// the spot's n. A new column needs its case here, in HeaderUnit and in PlannerCellText.
PlannerText HeaderOf(PlannerColumn column)
{
    switch (column) {
    case PlannerColumn::Camera:
        return PlannerText::CameraHeader;
    case PlannerColumn::Lens:
        return PlannerText::LensHeader;
    case PlannerColumn::Orientation:
        return PlannerText::OrientationHeader;
    case PlannerColumn::Area:
        return PlannerText::AreaHeader;
    case PlannerColumn::Pixel:
        return PlannerText::PixelHeader;
    case PlannerColumn::Spot:
        return PlannerText::SpotHeader;
    case PlannerColumn::MovingTarget:
        return PlannerText::MovingTargetHeader;
    case PlannerColumn::PixelsOnTarget:
        return PlannerText::PixelsOnTargetHeader;
    case PlannerColumn::DistanceToSpot:
        return PlannerText::DistanceToSpotHeader;
    case PlannerColumn::DistanceToSpotPixel:
        return PlannerText::DistanceToSpotPixelHeader;
    case PlannerColumn::Range:
        return PlannerText::RangeHeader;
    case PlannerColumn::Margin:
        return PlannerText::MarginHeader;
    case PlannerColumn::Cameras:
        return PlannerText::CamerasHeader;
    }
    // Reached only by a value that is none of the enumerators.
    return PlannerText::CameraHeader;
}

// The unit a column's header names, if any.
std::string HeaderUnit(PlannerColumn column, UnitSystem units)
{
    // The columns without a unit are listed rather than caught by a default, so that a compiler
    // checking switches over enums can point out a new column.
    switch (column) {
    case PlannerColumn::Area:
    case PlannerColumn::Pixel:
    case PlannerColumn::Spot:
    case PlannerColumn::MovingTarget:
        return UnitSymbol(QuantityKind::Length, units);
    case PlannerColumn::Range:
        return UnitSymbol(QuantityKind::Distance, units);
    case PlannerColumn::Camera:
    case PlannerColumn::Lens:
    case PlannerColumn::Orientation:
    case PlannerColumn::PixelsOnTarget:
    case PlannerColumn::DistanceToSpot:
    case PlannerColumn::DistanceToSpotPixel:
    case PlannerColumn::Margin:
    case PlannerColumn::Cameras:
        return std::string();
    }
    return std::string();
}

// "21 %", "tight: 0 %"; the tool tip names the side that sets it.
std::string MarginText(const FitMargins& margins, Language language)
{
    // A margin that is infinite or NaN has no percentage and shows the marker without a percent
    // sign. Whether the fit is worded as tight is decided separately, by IsTightFit.
    const std::string share = std::isfinite(margins.smallest) ? FixedText(WholeMarginPercent(margins), 0) + " %"
                                                              : std::string(kNoValueMarker);
    return FillTemplate(
        PlannerTextOf(IsTightFit(margins) ? PlannerText::TightMarginFormat : PlannerText::MarginFormat, language),
        {share});
}

// Tried in this order: a close-up lens has a single working distance, a range without a far end
// names only its near bound, and all others show both bounds.
std::string RangeText(const LensMatch& match, UnitSystem units, Language language)
{
    if (match.closeUp())
        return FillTemplate(PlannerTextOf(PlannerText::WorkingDistanceFormat, language),
                            {WorkingDistance(match.nearestDistance, units)});
    // The infinite far end has to be caught here, before the last return would try to write it as
    // a number. The flag given to RangeBound is false for the near end and true for the far one.
    if (std::isinf(match.farthestDistance))
        return FillTemplate(PlannerTextOf(PlannerText::OpenRangeFormat, language),
                            {RangeBound(match.nearestDistance, false, units)});
    return FillTemplate(
        PlannerTextOf(PlannerText::RangeFormat, language),
        {RangeBound(match.nearestDistance, false, units), RangeBound(match.farthestDistance, true, units)});
}

std::string OrientationText(const LensMatch& match, Language language)
{
    return PlannerTextOf(match.orientation == CameraOrientation::Normal ? PlannerText::NormalOrientation
                                                                        : PlannerText::RotatedOrientation,
                         language);
}

// A value that does not exist sorts after every other.
double Sortable(double value)
{
    // NaN compares false with everything, which breaks the strict ordering a sort relies on.
    // Infinity keeps the order consistent and puts missing values last when sorting upwards.
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

// The larger side, or NaN when a side does not exist.
double LargerSide(double width, double height)
{
    // Both sides are tested first because std::max with a NaN depends on the order of its
    // arguments: max(3, NaN) gives 3, max(NaN, 3) gives NaN.
    return std::isnan(width) || std::isnan(height) ? std::numeric_limits<double>::quiet_NaN() : std::max(width, height);
}

// The spot of a pair standing still where the finder judged it (the worst place of the
// target), laid along the camera's B and H as the finder's smallest target is: the motion's
// part taken off along the height, where the target moves.
SpotSize StillSpot(const Catalogue& catalogue, const LensMatch& match, const MeasuringTask& task)
{
    // Without motion the finder's smallest target is the spot itself, so nothing needs to be
    // calculated again.
    if (!match.moving)
        return {match.smallestTargetWidth, match.smallestTargetHeight};
    const PlanSubject subject{catalogue.camera(match.camera), catalogue.lens(match.lens), match.fit};
    // For a moving target the match's sizes include the motion, so the pair is calculated once
    // more. This happens for every moving match, which makes building the rows dearer than for a
    // still target.
    const FovResult fov = CalculateCatalogueFov(PairFovInputs(subject, task.moving, task.speed, task.averaging,
                                                              task.distance, 2 * task.distance, task.distance));
    // The view is taken at the match's own orientation and distance, not simply at the task
    // distance, so that the still spot and the moving size in one row belong to the same place.
    const PairView view = ViewPair(GeometryOf(subject, fov, task), match.orientation, match.distanceMm);
    const bool normal = match.orientation == CameraOrientation::Normal;
    // The view measures along the target's width and height, the result along the camera's. A
    // turned camera has its B along the target's height, so the two change places: 3 along the
    // width and 5 along the height become 5 x 3.
    return {normal ? view.spotAlongWidth : view.staticAlongHeight,
            normal ? view.staticAlongHeight : view.spotAlongWidth};
}

// The exported table's columns: one per quantity.
enum class ExportColumn {
    Rank,
    Camera,
    Lens,
    Orientation,
    AreaWidth,
    AreaHeight,
    PixelWidth,
    PixelHeight,
    SpotWidth,
    SpotHeight,
    MovingWidth,
    MovingHeight,
    PixelsAcrossWidth,
    PixelsAcrossHeight,
    DistanceToSpot,
    DistanceToSpotPixel,
    FitsFrom,
    FitsTo,
    Margin,
    Tight,
    Cameras,
};

// This array, not the enum, sets the order of the exported columns. The header line and every row
// walk it with the same HasColumn test, which keeps each cell under its header. A new column needs
// an entry here as well as its cases in ExportHeader and ExportCell; without the entry it is not
// written at all.
constexpr ExportColumn kExportColumns[] = {
    ExportColumn::Rank,
    ExportColumn::Camera,
    ExportColumn::Lens,
    ExportColumn::Orientation,
    ExportColumn::AreaWidth,
    ExportColumn::AreaHeight,
    ExportColumn::PixelWidth,
    ExportColumn::PixelHeight,
    ExportColumn::SpotWidth,
    ExportColumn::SpotHeight,
    ExportColumn::MovingWidth,
    ExportColumn::MovingHeight,
    ExportColumn::PixelsAcrossWidth,
    ExportColumn::PixelsAcrossHeight,
    ExportColumn::DistanceToSpot,
    ExportColumn::DistanceToSpotPixel,
    ExportColumn::FitsFrom,
    ExportColumn::FitsTo,
    ExportColumn::Margin,
    ExportColumn::Tight,
    ExportColumn::Cameras,
};

// Whether the task's table has the column: the moving sizes for a moving target, the count
// of cameras where several may share the target.
bool HasColumn(ExportColumn column, bool moving, bool camerasCounted)
{
    // Width and height come and go together. For a still target they would only repeat the spot
    // columns, since the smallest target is then the spot.
    if (column == ExportColumn::MovingWidth || column == ExportColumn::MovingHeight)
        return moving;
    if (column == ExportColumn::Cameras)
        return camerasCounted;
    return true;
}

// Sizes that share one column on screen are split into width and height here and have headers of
// their own; the columns that are not split mostly reuse the screen's header texts.
std::string ExportHeader(ExportColumn column, int mfov, UnitSystem units, Language language)
{
    const std::string length = UnitSymbol(QuantityKind::Length, units);
    const std::string distance = UnitSymbol(QuantityKind::Distance, units);
    const std::string n = std::to_string(mfov);
    const auto text = [language](PlannerText which) { return PlannerTextOf(which, language); };
    switch (column) {
    case ExportColumn::Rank:
        return text(PlannerText::ExportRankHeader);
    case ExportColumn::Camera:
        return text(PlannerText::CameraHeader);
    case ExportColumn::Lens:
        return text(PlannerText::LensHeader);
    case ExportColumn::Orientation:
        return text(PlannerText::OrientationHeader);
    case ExportColumn::AreaWidth:
        return FillTemplate(text(PlannerText::ExportAreaWidthHeader), {length});
    case ExportColumn::AreaHeight:
        return FillTemplate(text(PlannerText::ExportAreaHeightHeader), {length});
    case ExportColumn::PixelWidth:
        return FillTemplate(text(PlannerText::ExportPixelWidthHeader), {length});
    case ExportColumn::PixelHeight:
        return FillTemplate(text(PlannerText::ExportPixelHeightHeader), {length});
    case ExportColumn::SpotWidth:
        // The spot templates take n twice, for "n x n", and the unit last, so the order of the
        // arguments matters.
        return FillTemplate(text(PlannerText::ExportSpotWidthHeader), {n, n, length});
    case ExportColumn::SpotHeight:
        return FillTemplate(text(PlannerText::ExportSpotHeightHeader), {n, n, length});
    case ExportColumn::MovingWidth:
        return FillTemplate(text(PlannerText::ExportMovingWidthHeader), {length});
    case ExportColumn::MovingHeight:
        return FillTemplate(text(PlannerText::ExportMovingHeightHeader), {length});
    case ExportColumn::PixelsAcrossWidth:
        return text(PlannerText::ExportPixelsAcrossWidthHeader);
    case ExportColumn::PixelsAcrossHeight:
        return text(PlannerText::ExportPixelsAcrossHeightHeader);
    case ExportColumn::DistanceToSpot:
        return FillTemplate(text(PlannerText::DistanceToSpotHeader), {n, n});
    case ExportColumn::DistanceToSpotPixel:
        return text(PlannerText::DistanceToSpotPixelHeader);
    case ExportColumn::FitsFrom:
        return FillTemplate(text(PlannerText::ExportFitsFromHeader), {distance});
    case ExportColumn::FitsTo:
        return FillTemplate(text(PlannerText::ExportFitsToHeader), {distance});
    case ExportColumn::Margin:
        return text(PlannerText::ExportMarginHeader);
    case ExportColumn::Tight:
        return text(PlannerText::ExportTightHeader);
    case ExportColumn::Cameras:
        return text(PlannerText::CamerasHeader);
    }
    return std::string();
}

// A number for a spreadsheet: empty where it does not exist.
std::string ExportNumber(QuantityKind kind, double value, UnitSystem units, int decimals)
{
    // Besides NaN and infinity, a magnitude at or above the limit leaves the cell empty. The limit
    // is compared with the value as passed in, before the unit system is applied, so a cell is
    // empty in all units or in none.
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShownMagnitude)
        return std::string();
    return QuantityNumber(kind, value, units, decimals);
}

// Written as a bare whole number, without the ":1" the ratios carry on screen, so that a
// spreadsheet can calculate with it.
std::string ExportCount(double value)
{
    return std::isfinite(value) && std::fabs(value) < kLargestShownMagnitude ? FixedText(value, 0) : std::string();
}

// One cell of one row. The rank is passed in because a row does not know its own place. Numbers go
// without units, which stand in the header.
std::string ExportCell(const PlannerRow& row, int rank, ExportColumn column, UnitSystem units, Language language)
{
    const LensMatch& match = *row.match;
    const int decimals = match.closeUp() ? kCloseUpSizeDecimals : kSizeDecimals;
    const auto size = [&](double value) { return ExportNumber(QuantityKind::Length, value, units, decimals); };
    switch (column) {
    case ExportColumn::Rank:
        return PlannerRankText(rank);
    case ExportColumn::Camera:
        return match.cameraText;
    case ExportColumn::Lens:
        return match.lensText;
    case ExportColumn::Orientation:
        return OrientationText(match, language);
    case ExportColumn::AreaWidth:
        return size(match.areaWidth);
    case ExportColumn::AreaHeight:
        return size(match.areaHeight);
    case ExportColumn::PixelWidth:
        return size(match.pixelWidth);
    case ExportColumn::PixelHeight:
        return size(match.pixelHeight);
    case ExportColumn::SpotWidth:
        // The spot comes from the row, not from the match, whose smallest target includes the
        // motion when the target moves.
        return size(row.spot.width);
    case ExportColumn::SpotHeight:
        return size(row.spot.height);
    case ExportColumn::MovingWidth:
        return size(match.smallestTargetWidth);
    case ExportColumn::MovingHeight:
        return size(match.smallestTargetHeight);
    case ExportColumn::PixelsAcrossWidth:
        return ExportCount(match.pixelsAcrossWidth);
    case ExportColumn::PixelsAcrossHeight:
        return ExportCount(match.pixelsAcrossHeight);
    case ExportColumn::DistanceToSpot:
        return ExportCount(match.distanceToSpot);
    case ExportColumn::DistanceToSpotPixel:
        return ExportCount(match.distanceToSpotPixel);
    case ExportColumn::FitsFrom:
        // A close-up lens fits at its working distance only, so this column and the next are
        // written by the same function instead of as rounded range bounds.
        if (match.closeUp())
            return WorkingDistance(match.nearestDistance, units);
        return std::isfinite(match.nearestDistance) ? RangeBound(match.nearestDistance, false, units) : std::string();
    case ExportColumn::FitsTo:
        if (match.closeUp())
            return WorkingDistance(match.farthestDistance, units);
        // A range without a far end leaves the cell empty, where the table on screen words it as
        // open. The column then holds numbers only.
        return std::isfinite(match.farthestDistance) ? RangeBound(match.farthestDistance, true, units) : std::string();
    case ExportColumn::Margin:
        // The number alone, so 21 where the screen shows "21 %"; the tight fits are marked in the
        // next column instead of in this text.
        return std::isfinite(match.margins.smallest) ? FixedText(WholeMarginPercent(match.margins), 0) : std::string();
    case ExportColumn::Tight:
        // 1 or 0, so that a spreadsheet can filter and count the tight fits.
        return IsTightFit(match.margins) ? "1" : "0";
    case ExportColumn::Cameras:
        return std::to_string(match.cameras);
    }
    return std::string();
}

// A cell as the format separates it: a tab in a name would split its cell, so it becomes a
// blank; a comma-separated text is quoted where a reader could take it apart or trim it.
std::string Separated(std::string text, PlannerTableFormat format)
{
    if (format == PlannerTableFormat::TabSeparated) {
        // The tab-separated form has no quoting here, so the tab itself has to go: one left in a
        // name would push the rest of the row a column to the right.
        std::replace(text.begin(), text.end(), '\t', ' ');
        return text;
    }
    // Quotes are needed for a comma, a quote or a line break inside the text, and for a blank at
    // either end. The empty test guards front() and back(), which are undefined on an empty
    // string.
    const bool quoted = text.find_first_of(",\"\r\n") != std::string::npos
                        || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted)
        return text;
    // A quote inside the text is doubled and the whole is wrapped in quotes: a"b becomes "a""b".
    std::string escaped = "\"";
    for (char c : text) {
        if (c == '"')
            escaped += '"';
        escaped += c;
    }
    return escaped + '"';
}

// The separator goes between cells, not after the last. An empty cell still gets its separators,
// so the columns after it keep their place. Lines end in a single line feed in both formats.
void AppendLine(std::string& text, const std::vector<std::string>& cells, PlannerTableFormat format)
{
    const char separator = format == PlannerTableFormat::TabSeparated ? '\t' : ',';
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += separator;
        text += Separated(cells[i], format);
    }
    text += '\n';
}

} // namespace

// The order of the columns on screen: eleven for a still target, with the moving size put right
// after the spot it widens and the camera count at the end, thirteen when both apply. A column's
// position therefore depends on the flags, so look columns up in this list instead of assuming a
// fixed index.
std::vector<PlannerColumn> PlannerColumnsFor(bool moving, bool camerasCounted)
{
    std::vector<PlannerColumn> columns{PlannerColumn::Camera, PlannerColumn::Lens,  PlannerColumn::Orientation,
                                       PlannerColumn::Area,   PlannerColumn::Pixel, PlannerColumn::Spot};
    if (moving)
        columns.push_back(PlannerColumn::MovingTarget);
    columns.insert(columns.end(), {PlannerColumn::PixelsOnTarget, PlannerColumn::DistanceToSpot,
                                   PlannerColumn::DistanceToSpotPixel, PlannerColumn::Range, PlannerColumn::Margin});
    if (camerasCounted)
        columns.push_back(PlannerColumn::Cameras);
    return columns;
}

// The count has a meaning only when the task's site gives an extent across; the optional's
// presence is what counts, not its value.
bool CamerasAcrossCounted(const MeasuringTask& task)
{
    return task.site.across.has_value();
}

// Row i belongs to match i, so the rows keep the finder's ranking. Each row points into
// result.matches instead of copying the match: the result must outlive the rows, and its vector
// must not be changed while they are in use.
std::vector<PlannerRow> PlannerRows(const Catalogue& catalogue, const LensFinderResult& result,
                                    const MeasuringTask& task)
{
    std::vector<PlannerRow> rows;
    rows.reserve(result.matches.size());
    for (const LensMatch& match : result.matches)
        rows.push_back(PlannerRow{&match, StillSpot(catalogue, match, task)});
    return rows;
}

std::string PlannerHeaderText(PlannerColumn column, int mfov, UnitSystem units, Language language)
{
    const std::string mfovText = std::to_string(mfov);
    const std::string unit = HeaderUnit(column, units);
    const std::string header = PlannerTextOf(HeaderOf(column), language);
    // These two templates take n twice before the unit, the others the unit first. The
    // distance-to-spot column has no unit, so its third argument is empty.
    if (column == PlannerColumn::Spot || column == PlannerColumn::DistanceToSpot)
        return FillTemplate(header, {mfovText, mfovText, unit});
    return FillTemplate(header, {unit});
}

// Formats one cell for the screen, where width and height share a cell and units stay in the
// header. The row's match pointer must still be valid.
std::string PlannerCellText(const PlannerRow& row, PlannerColumn column, UnitSystem units, Language language)
{
    const LensMatch& match = *row.match;
    const bool closeUp = match.closeUp();
    switch (column) {
    case PlannerColumn::Camera:
        return match.cameraText;
    case PlannerColumn::Lens:
        return match.lensText;
    case PlannerColumn::Orientation:
        return OrientationText(match, language);
    case PlannerColumn::Area:
        return MatchSizes(match.areaWidth, match.areaHeight, closeUp, units);
    case PlannerColumn::Pixel:
        return MatchSizes(match.pixelWidth, match.pixelHeight, closeUp, units);
    case PlannerColumn::Spot:
        return MatchSizes(row.spot.width, row.spot.height, closeUp, units);
    case PlannerColumn::MovingTarget:
        return MatchSizes(match.smallestTargetWidth, match.smallestTargetHeight, closeUp, units);
    case PlannerColumn::PixelsOnTarget:
        return FixedText(match.pixelsAcrossWidth, 0) + " x " + FixedText(match.pixelsAcrossHeight, 0);
    case PlannerColumn::DistanceToSpot:
        return FixedText(match.distanceToSpot, 0) + ":1";
    case PlannerColumn::DistanceToSpotPixel:
        return FixedText(match.distanceToSpotPixel, 0) + ":1";
    case PlannerColumn::Range:
        return RangeText(match, units, language);
    case PlannerColumn::Margin:
        return MarginText(match.margins, language);
    case PlannerColumn::Cameras:
        return std::to_string(match.cameras);
    }
    return std::string();
}

// Gives the full name for camera and lens and the worded margin for the margin column; the others
// get an empty text. Camera and lens names do not depend on units, so the metric system passed
// along has no effect.
std::string PlannerCellToolTip(const PlannerRow& row, PlannerColumn column, Language language)
{
    switch (column) {
    case PlannerColumn::Camera:
    case PlannerColumn::Lens:
        return PlannerCellText(row, column, UnitSystem::Metric, language);
    case PlannerColumn::Margin:
        return FitMarginText(row.match->margins, language);
    default:
        return std::string();
    }
}

std::string PlannerRankText(int rank)
{
    return std::to_string(rank);
}

// Sorting uses the stored values, not the cell texts: rows that look alike after rounding still
// sort by their real size, and the order does not change with the unit system.
PlannerSortValue PlannerSortValueOf(const PlannerRow& row, PlannerColumn column)
{
    const LensMatch& match = *row.match;
    PlannerSortValue value;
    switch (column) {
    case PlannerColumn::Camera:
    case PlannerColumn::Lens:
    case PlannerColumn::Orientation:
        value.isText = true;
        // The text is always taken in English, so the orientations sort the same way whatever
        // language is shown.
        value.text = PlannerCellText(row, column, UnitSystem::Metric, Language::English);
        return value;
    case PlannerColumn::Area:
        // Sorts by the area's surface: 640 x 480 gives 307200. A missing side makes the product
        // NaN, which Sortable moves to the end.
        value.number = Sortable(match.areaWidth * match.areaHeight);
        return value;
    case PlannerColumn::Pixel:
        value.number = Sortable(LargerSide(match.pixelWidth, match.pixelHeight));
        return value;
    case PlannerColumn::Spot:
        value.number = Sortable(LargerSide(row.spot.width, row.spot.height));
        return value;
    case PlannerColumn::MovingTarget:
        value.number = Sortable(LargerSide(match.smallestTargetWidth, match.smallestTargetHeight));
        return value;
    case PlannerColumn::PixelsOnTarget:
        // Only the pixels across the target's width decide here; the cell's second number does not
        // take part.
        value.number = Sortable(match.pixelsAcrossWidth);
        return value;
    case PlannerColumn::DistanceToSpot:
        value.number = Sortable(match.distanceToSpot);
        return value;
    case PlannerColumn::DistanceToSpotPixel:
        value.number = Sortable(match.distanceToSpotPixel);
        return value;
    case PlannerColumn::Range:
        // The far end decides, so a range without one sorts as infinite, level with a missing
        // value.
        value.number = Sortable(match.farthestDistance);
        return value;
    case PlannerColumn::Margin:
        value.number = match.margins.smallest;
        return value;
    case PlannerColumn::Cameras:
        value.number = match.cameras;
        return value;
    }
    return value;
}

// Writes the task line, the catalogue line if there is a name, the header line and then the rows
// in the order given, which lets the export follow the sorting on screen. order holds indices into
// rows; it may name fewer rows than there are, and then only those are written.
std::string PlannerTableText(const std::vector<PlannerRow>& rows, const std::vector<int>& order,
                             const MeasuringTask& task, const std::string& catalogueName, PlannerTableFormat format,
                             UnitSystem units, Language language)
{
    // Both flags are worked out once and used for the header and every row, so that all lines have
    // the same number of cells. A task marked as moving still needs MovingResultApplies to agree
    // before it gets the moving columns.
    const bool moving = MovingResultApplies(task.moving, task.speed);
    const bool camerasCounted = CamerasAcrossCounted(task);
    std::string text =
        FillTemplate(PlannerTextOf(PlannerText::ExportTaskLine, language), {MeasuringTaskText(task, units, language)})
        + '\n';
    if (!catalogueName.empty())
        text += FillTemplate(PlannerTextOf(PlannerText::ExportCatalogueLine, language), {catalogueName}) + '\n';
    std::vector<std::string> cells;
    for (ExportColumn column : kExportColumns)
        if (HasColumn(column, moving, camerasCounted))
            cells.push_back(ExportHeader(column, task.mfov, units, language));
    AppendLine(text, cells, format);
    for (int index : order) {
        // An index outside the rows is skipped without a line. The test for a negative index has
        // to come before the cast to an unsigned type below.
        if (index < 0 || index >= static_cast<int>(rows.size()))
            continue;
        cells.clear();
        for (ExportColumn column : kExportColumns)
            if (HasColumn(column, moving, camerasCounted))
                cells.push_back(ExportCell(rows[static_cast<std::size_t>(index)], index + 1, column, units, language));
        AppendLine(text, cells, format);
    }
    return text;
}

// The table of cameras without a fit has two columns, the camera at 0 and the reason at 1; any
// other index gives an empty text.
std::string PlannerMissHeaderText(int column, Language language)
{
    if (column == 0)
        return PlannerTextOf(PlannerText::MissCameraHeader, language);
    return column == 1 ? PlannerTextOf(PlannerText::MissReasonHeader, language) : std::string();
}
