// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertable.h"

#include "calculation/finder/finderformat.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/quantity/quantitytext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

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
    case PlannerColumn::PixelsOnTarget:
        return PlannerText::PixelsOnTargetHeader;
    case PlannerColumn::DistanceToSpot:
        return PlannerText::DistanceToSpotHeader;
    case PlannerColumn::DistanceToSpotPixel:
        return PlannerText::DistanceToSpotPixelHeader;
    case PlannerColumn::Range:
        return PlannerText::RangeHeader;
    }
    return PlannerText::CameraHeader;
}

// The unit a column's header names, if any.
std::string HeaderUnit(PlannerColumn column, UnitSystem units)
{
    switch (column) {
    case PlannerColumn::Area:
    case PlannerColumn::Pixel:
    case PlannerColumn::Spot:
        return UnitSymbol(QuantityKind::Length, units);
    case PlannerColumn::Range:
        return UnitSymbol(QuantityKind::Distance, units);
    case PlannerColumn::Camera:
    case PlannerColumn::Lens:
    case PlannerColumn::Orientation:
    case PlannerColumn::PixelsOnTarget:
    case PlannerColumn::DistanceToSpot:
    case PlannerColumn::DistanceToSpotPixel:
        return std::string();
    }
    return std::string();
}

std::string RangeText(const LensMatch& match, UnitSystem units, Language language)
{
    if (match.closeUp())
        return FillTemplate(PlannerTextOf(PlannerText::WorkingDistanceFormat, language),
                            {WorkingDistance(match.nearestDistance, units)});
    if (std::isinf(match.farthestDistance))
        return FillTemplate(PlannerTextOf(PlannerText::OpenRangeFormat, language),
                            {RangeBound(match.nearestDistance, false, units)});
    return FillTemplate(
        PlannerTextOf(PlannerText::RangeFormat, language),
        {RangeBound(match.nearestDistance, false, units), RangeBound(match.farthestDistance, true, units)});
}

// A value that does not exist sorts after every other.
double Sortable(double value)
{
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

} // namespace

std::string PlannerHeaderText(PlannerColumn column, int mfov, UnitSystem units, Language language)
{
    const std::string mfovText = std::to_string(mfov);
    const std::string unit = HeaderUnit(column, units);
    const std::string header = PlannerTextOf(HeaderOf(column), language);
    if (column == PlannerColumn::Spot || column == PlannerColumn::DistanceToSpot)
        return FillTemplate(header, {mfovText, mfovText, unit});
    return FillTemplate(header, {unit});
}

std::string PlannerCellText(const LensMatch& match, PlannerColumn column, UnitSystem units, Language language)
{
    const bool closeUp = match.closeUp();
    switch (column) {
    case PlannerColumn::Camera:
        return match.cameraText;
    case PlannerColumn::Lens:
        return match.lensText;
    case PlannerColumn::Orientation:
        return PlannerTextOf(match.orientation == CameraOrientation::Normal ? PlannerText::NormalOrientation
                                                                            : PlannerText::RotatedOrientation,
                             language);
    case PlannerColumn::Area:
        return MatchSizes(match.areaWidth, match.areaHeight, closeUp, units);
    case PlannerColumn::Pixel:
        return MatchSizes(match.pixelWidth, match.pixelHeight, closeUp, units);
    case PlannerColumn::Spot:
        return MatchSizes(match.smallestTargetWidth, match.smallestTargetHeight, closeUp, units);
    case PlannerColumn::PixelsOnTarget:
        return FixedText(match.pixelsAcrossWidth, 0) + " x " + FixedText(match.pixelsAcrossHeight, 0);
    case PlannerColumn::DistanceToSpot:
        return FixedText(match.distanceToSpot, 0) + ":1";
    case PlannerColumn::DistanceToSpotPixel:
        return FixedText(match.distanceToSpotPixel, 0) + ":1";
    case PlannerColumn::Range:
        return RangeText(match, units, language);
    }
    return std::string();
}

std::string PlannerRankText(int rank)
{
    return std::to_string(rank);
}

PlannerSortValue PlannerSortValueOf(const LensMatch& match, PlannerColumn column)
{
    PlannerSortValue value;
    switch (column) {
    case PlannerColumn::Camera:
    case PlannerColumn::Lens:
    case PlannerColumn::Orientation:
        value.isText = true;
        value.text = PlannerCellText(match, column, UnitSystem::Metric, Language::English);
        return value;
    case PlannerColumn::Area:
        value.number = Sortable(match.areaWidth * match.areaHeight);
        return value;
    case PlannerColumn::Pixel:
        value.number = Sortable(std::max(match.pixelWidth, match.pixelHeight));
        return value;
    case PlannerColumn::Spot:
        value.number = Sortable(std::max(match.smallestTargetWidth, match.smallestTargetHeight));
        return value;
    case PlannerColumn::PixelsOnTarget:
        value.number = Sortable(match.pixelsAcrossWidth);
        return value;
    case PlannerColumn::DistanceToSpot:
        value.number = Sortable(match.distanceToSpot);
        return value;
    case PlannerColumn::DistanceToSpotPixel:
        value.number = Sortable(match.distanceToSpotPixel);
        return value;
    case PlannerColumn::Range:
        value.number = Sortable(match.farthestDistance);
        return value;
    }
    return value;
}

std::string PlannerTableText(const LensFinderResult& result, const std::vector<int>& order, int mfov, UnitSystem units,
                             Language language)
{
    std::string text;
    for (PlannerColumn column : kPlannerColumns)
        text += (column != kPlannerColumns[0] ? "\t" : "") + PlannerHeaderText(column, mfov, units, language);
    text += '\n';
    for (int index : order) {
        if (index < 0 || index >= static_cast<int>(result.matches.size()))
            continue;
        const LensMatch& match = result.matches[static_cast<std::size_t>(index)];
        for (PlannerColumn column : kPlannerColumns)
            text += (column != kPlannerColumns[0] ? "\t" : "") + PlannerCellText(match, column, units, language);
        text += '\n';
    }
    return text;
}

std::string PlannerMissHeaderText(int column, Language language)
{
    if (column == 0)
        return PlannerTextOf(PlannerText::MissCameraHeader, language);
    return column == 1 ? PlannerTextOf(PlannerText::MissReasonHeader, language) : std::string();
}
