// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertable.h"

#include "calculation/finder/finderformat.h"
#include "calculation/plannerview/plannertexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

PlannerText HeaderOf(PlannerColumn column)
{
    return static_cast<PlannerText>(static_cast<int>(PlannerText::CameraHeader) + static_cast<int>(column));
}

std::string Pair(const std::string& first, const std::string& second)
{
    return first + " x " + second;
}

std::string RangeText(const LensMatch& match, Language language)
{
    if (match.closeUp())
        return FinderFormatted(PlannerTextOf(PlannerText::WorkingDistanceFormat, language),
                               {FinderFixed(match.nearestDistance, 2)});
    if (std::isinf(match.farthestDistance))
        return FinderFormatted(PlannerTextOf(PlannerText::OpenRangeFormat, language),
                               {FinderBound(match.nearestDistance, false)});
    return FinderFormatted(PlannerTextOf(PlannerText::RangeFormat, language),
                           {FinderBound(match.nearestDistance, false), FinderBound(match.farthestDistance, true)});
}

// A value that does not exist sorts after every other.
double Sortable(double value)
{
    return std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
}

} // namespace

std::string PlannerHeaderText(PlannerColumn column, int mfov, Language language)
{
    const std::string mfovText = std::to_string(mfov);
    return FinderFormatted(PlannerTextOf(HeaderOf(column), language), {mfovText, mfovText});
}

std::string PlannerCellText(const LensMatch& match, PlannerColumn column, Language language)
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
        return Pair(FinderSize(match.areaWidth, closeUp), FinderSize(match.areaHeight, closeUp));
    case PlannerColumn::Pixel:
        return Pair(FinderSize(match.pixelWidth, closeUp), FinderSize(match.pixelHeight, closeUp));
    case PlannerColumn::Spot:
        return Pair(FinderSize(match.smallestTargetWidth, closeUp), FinderSize(match.smallestTargetHeight, closeUp));
    case PlannerColumn::PixelsOnTarget:
        return Pair(FinderFixed(match.pixelsAcrossWidth, 0), FinderFixed(match.pixelsAcrossHeight, 0));
    case PlannerColumn::DistanceToSpot:
        return FinderFixed(match.distanceToSpot, 0) + ":1";
    case PlannerColumn::DistanceToSpotPixel:
        return FinderFixed(match.distanceToSpotPixel, 0) + ":1";
    case PlannerColumn::Range:
        return RangeText(match, language);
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
        value.text = PlannerCellText(match, column, Language::English);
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

std::string PlannerTableText(const LensFinderResult& result, const std::vector<int>& order, int mfov, Language language)
{
    std::string text;
    for (int column = 0; column < kPlannerColumnCount; ++column)
        text += (column ? "\t" : "") + PlannerHeaderText(static_cast<PlannerColumn>(column), mfov, language);
    text += '\n';
    for (int index : order) {
        if (index < 0 || index >= static_cast<int>(result.matches.size()))
            continue;
        const LensMatch& match = result.matches[static_cast<std::size_t>(index)];
        for (int column = 0; column < kPlannerColumnCount; ++column)
            text += (column ? "\t" : "") + PlannerCellText(match, static_cast<PlannerColumn>(column), language);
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
