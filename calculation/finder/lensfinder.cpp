// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/lensfinder.h"

#include "calculation/finder/finderformat.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/lenslist.h"
#include "calculation/language/bilingualtext.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/pairfov.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <string_view>

namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The catalogue holds single-precision numbers (0.012 is 0.0120000001), good to about seven
// digits: a target exactly as wide as the area, a detail exactly the smallest target, or
// 500 pixels that come out as 499.999996 must still count as what they are.
constexpr double kEdgeTolerance = 1e-6;

bool AtMost(double value, double limit)
{
    return value <= limit + std::fabs(limit) * kEdgeTolerance;
}

// Whole pixels; a count that is whole but for rounding stays whole.
double WholePixels(double count)
{
    return std::floor(count * (1 + kEdgeTolerance));
}

// The distance (mm) at which a size that grows linearly with the distance reaches the
// value, from its sizes at two distances. NaN when it does not grow.
double DistanceWhere(double value, double sizeNear, double sizeFar, double near, double far)
{
    const double growth = (sizeFar - sizeNear) / (far - near);
    if (!(growth > 0) || !std::isfinite(growth))
        return std::numeric_limits<double>::quiet_NaN();
    return near + (value - sizeNear) / growth;
}

struct Mounting
{
    CameraOrientation orientation;
    bool covers = false;
    double pixelsAcrossWidth = 0;
    double pixelsAcrossHeight = 0;
};

// The measured area laid along the target one way. A line camera watching a moving target
// needs its line across the width only: the motion sweeps the target's height past it.
Mounting Mount(CameraOrientation orientation, const DistanceResult& at, const MeasuringTask& task, bool sweeps)
{
    const bool normal = orientation == CameraOrientation::Normal;
    const double alongWidth = normal ? at.targetWidth : at.targetHeight;
    const double alongHeight = normal ? at.targetHeight : at.targetWidth;
    Mounting mounting{orientation};
    mounting.covers = AtMost(task.targetWidth, alongWidth) && (sweeps || AtMost(task.targetHeight, alongHeight));
    mounting.pixelsAcrossWidth = WholePixels(task.targetWidth / (normal ? at.pixelWidth : at.pixelHeight));
    mounting.pixelsAcrossHeight = WholePixels(task.targetHeight / (normal ? at.pixelHeight : at.pixelWidth));
    return mounting;
}

// More pixels across the width first; a NaN count sorts last.
double RankingCount(double count)
{
    return std::isnan(count) ? -kInfinity : count;
}

double LargerSmallestSide(const LensMatch& match)
{
    const double larger = std::max(match.smallestTargetWidth, match.smallestTargetHeight);
    return std::isnan(match.smallestTargetWidth) || std::isnan(match.smallestTargetHeight) ? kInfinity : larger;
}

bool RanksBefore(const LensMatch& a, const LensMatch& b)
{
    if (RankingCount(a.pixelsAcrossWidth) != RankingCount(b.pixelsAcrossWidth))
        return RankingCount(a.pixelsAcrossWidth) > RankingCount(b.pixelsAcrossWidth);
    if (LargerSmallestSide(a) != LargerSmallestSide(b))
        return LargerSmallestSide(a) < LargerSmallestSide(b);
    return RankingCount(a.pixelsAcrossHeight) > RankingCount(b.pixelsAcrossHeight);
}

// The measurement spot at a column, widened by the motion when the target moves.
MovingMinimumSize SmallestTarget(const FovResult& result, const DistanceResult& column, int mfov)
{
    const SpotSize spot = MeasurementSpot(result, column, mfov);
    return result.moving ? MovingMinimumSizes(result, spot.width, spot.height)
                         : MovingMinimumSize{spot.width, spot.height};
}

// The spot laid along the target as the camera is mounted. A moving spot is widened along
// the motion, which is the target's height.
struct SpotAlong
{
    double width = 0;
    double height = 0;
};

SpotAlong AlongTarget(const MovingMinimumSize& smallest, CameraOrientation orientation, bool moving)
{
    if (moving)
        return {smallest.height, smallest.width};
    if (orientation == CameraOrientation::Normal)
        return {smallest.width, smallest.height};
    return {smallest.height, smallest.width};
}

// Without a detail the spot must lie on the target.
bool SpotFitsOn(const MeasuringTask& task, const SpotAlong& spot)
{
    return AtMost(spot.width, task.targetWidth) && AtMost(spot.height, task.targetHeight);
}

// The nearest and farthest distances (m) of a pair that fits at the task's distance.
// Column 0 holds the sizes at the distance, column 1 at twice it: area and spot sizes
// grow linearly, the motion blur stays, so two columns give every bound.
void FillDistanceRange(const FovResult& result, const LensRecord& lens, const MeasuringTask& task, bool sweeps,
                       LensMatch& match)
{
    if (match.closeUp()) {
        match.nearestDistance = lens.minDistance;
        match.farthestDistance = lens.minDistance;
        return;
    }
    const DistanceResult& near = result.columns[0];
    const DistanceResult& far = result.columns[1];
    const bool normal = match.orientation == CameraOrientation::Normal;
    auto distanceOf = [&](double value, double DistanceResult::*size) {
        return DistanceWhere(value, near.*size, far.*size, near.distanceMm, far.distanceMm);
    };

    double nearest = static_cast<double>(lens.minDistance) * kMillimetresPerMetre;
    const double widthReached =
        distanceOf(task.targetWidth, normal ? &DistanceResult::targetWidth : &DistanceResult::targetHeight);
    nearest = std::max(nearest, std::isnan(widthReached) ? 0.0 : widthReached);
    if (!sweeps) {
        const double heightReached =
            distanceOf(task.targetHeight, normal ? &DistanceResult::targetHeight : &DistanceResult::targetWidth);
        nearest = std::max(nearest, std::isnan(heightReached) ? 0.0 : heightReached);
    }

    // The spot grows with the distance until it outgrows the detail, or without one the target.
    const MovingMinimumSize nearSpot = SmallestTarget(result, near, task.mfov);
    const MovingMinimumSize farSpot = SmallestTarget(result, far, task.mfov);
    double limits[2];
    if (task.detail) {
        limits[0] = DistanceWhere(*task.detail, nearSpot.width, farSpot.width, near.distanceMm, far.distanceMm);
        limits[1] = DistanceWhere(*task.detail, nearSpot.height, farSpot.height, near.distanceMm, far.distanceMm);
    } else {
        const SpotAlong nearAlong = AlongTarget(nearSpot, match.orientation, result.moving);
        const SpotAlong farAlong = AlongTarget(farSpot, match.orientation, result.moving);
        limits[0] = DistanceWhere(task.targetWidth, nearAlong.width, farAlong.width, near.distanceMm, far.distanceMm);
        limits[1] =
            DistanceWhere(task.targetHeight, nearAlong.height, farAlong.height, near.distanceMm, far.distanceMm);
    }
    double farthest = kInfinity;
    for (double limit : limits)
        if (!std::isnan(limit))
            farthest = std::min(farthest, limit);
    // The pair fits at the distance itself, if only within the edge tolerance.
    match.nearestDistance = std::min(nearest, static_cast<double>(near.distanceMm)) / kMillimetresPerMetre;
    match.farthestDistance = std::max(farthest, static_cast<double>(near.distanceMm)) / kMillimetresPerMetre;
}

bool AtWorkingDistance(float distance, float workingDistance)
{
    return std::fabs(static_cast<double>(distance) - workingDistance)
           <= kWorkingDistanceTolerance * std::fabs(static_cast<double>(workingDistance));
}

} // namespace

PairFit FitPair(const Catalogue& catalogue, int camera, const LensListEntry& entry, const MeasuringTask& task)
{
    PairFit fit;
    const PlanSubject subject{catalogue.camera(camera), catalogue.lens(entry.lensIndex), entry.fit};
    if (entry.fit == LensFit::CloseUp && !AtWorkingDistance(task.distance, subject.lens.minDistance)) {
        fit.offWorkingDistance = true;
        return fit;
    }
    const FovResult result = CalculateCatalogueFov(PairFovInputs(subject, task.moving, task.speed, task.averaging,
                                                                 task.distance, 2 * task.distance, task.distance));
    // The calculation raises a distance below the lens's minimum; such a lens is not offered
    // at this distance at all.
    if (!result.corrections.empty()) {
        fit.tooClose = true;
        return fit;
    }

    const DistanceResult& at = result.columns[0];
    const bool sweeps = result.moving && subject.camera.isLineCamera();
    const Mounting normal = Mount(CameraOrientation::Normal, at, task, sweeps);
    const Mounting rotated = Mount(CameraOrientation::Rotated, at, task, sweeps);
    const bool rotatedIsBetter =
        rotated.covers && (!normal.covers || rotated.pixelsAcrossWidth > normal.pixelsAcrossWidth);
    const Mounting& mounting = rotatedIsBetter ? rotated : normal;

    LensMatch match;
    const MovingMinimumSize smallest = SmallestTarget(result, at, task.mfov);
    match.smallestTargetWidth = smallest.width;
    match.smallestTargetHeight = smallest.height;
    const bool resolves =
        !task.detail
        || (AtMost(match.smallestTargetWidth, *task.detail) && AtMost(match.smallestTargetHeight, *task.detail));
    // A target smaller than the spot is not measured, however well the area covers it.
    const bool spotFits = task.detail || SpotFitsOn(task, AlongTarget(smallest, mounting.orientation, result.moving));
    fit.areaTooSmall = !mounting.covers;
    fit.detailTooCoarse = !resolves;
    fit.spotTooLarge = !spotFits;
    if (!mounting.covers || !resolves || !spotFits)
        return fit;

    match.camera = camera;
    match.lens = entry.lensIndex;
    match.fit = entry.fit;
    match.cameraText = subject.camera.name;
    match.lensText = entry.text;
    match.orientation = mounting.orientation;
    match.moving = result.moving;
    match.distanceMm = at.distanceMm;
    match.areaWidth = at.targetWidth;
    match.areaHeight = at.targetHeight;
    match.pixelWidth = at.pixelWidth;
    match.pixelHeight = at.pixelHeight;
    match.pixelsAcrossWidth = mounting.pixelsAcrossWidth;
    match.pixelsAcrossHeight = mounting.pixelsAcrossHeight;
    match.mfov = task.mfov;
    if (match.closeUp()) {
        const SpotSize spot = MeasurementSpot(result, at, task.mfov);
        match.distanceToSpot = at.distanceMm / std::max(spot.width, spot.height);
        match.distanceToSpotPixel = at.distanceMm / std::max(at.pixelWidth, at.pixelHeight);
    } else {
        match.distanceToSpot = DistanceToSpotRatio(result, task.mfov);
        match.distanceToSpotPixel = DistanceToSpotRatio(result, 1);
    }
    FillDistanceRange(result, subject.lens, task, sweeps, match);
    fit.match = std::move(match);
    return fit;
}

namespace {

// The texts of the report, German beside English. "%s" takes a text already formatted: a
// number, or a unit symbol after its numbers.
constexpr BilingualText kTaskFormat{"Messobjekt %s x %s %s bei %s %s", "Target %s x %s %s at %s %s"};
constexpr BilingualText kDetailFormat{", Detail %s %s", ", detail %s %s"};
constexpr BilingualText kStationaryText{", ruhend", ", stationary"};
constexpr BilingualText kMovingFormat{", bewegt mit %s %s, %d Akkumulation(en)", ", moving with %s %s, averaging %d"};

constexpr BilingualText kNormalText{"normal", "normal"};
constexpr BilingualText kRotatedText{"gedreht", "rotated"};
constexpr BilingualText kAreaFormat{"Messfeld %s %s", "area %s %s"};
constexpr BilingualText kPixelFormat{"Pixel %s %s", "pixel %s %s"};
constexpr BilingualText kSmallestFormat{"kleinstes Messfeld %s %s", "smallest target %s %s"};
constexpr BilingualText kSmallestMovingFormat{"kleinstes Messfeld (bewegt) %s %s", "smallest target (moving) %s %s"};
constexpr BilingualText kPixelsFormat{"%s x %s Pixel auf dem Messobjekt", "%s x %s pixels on target"};
constexpr BilingualText kRatioFormat{"Abstandsverhältnis %s:1 (%d x %d Pixel), %s:1 pro Pixel",
                                     "distance to spot %s:1 (%d x %d pixels), %s:1 per pixel"};
constexpr BilingualText kRangeFormat{"passt bei %s bis %s %s", "fits at %s to %s %s"};
constexpr BilingualText kOpenRangeFormat{"passt ab %s %s", "fits from %s %s on"};
constexpr BilingualText kWorkingDistanceFormat{"passt nur bei %s %s", "fits at %s %s only"};

constexpr BilingualText kMissFormat{"%s | kein passendes Objektiv: %s", "%s | no fitting lens: %s"};
constexpr BilingualText kNoLensText{"kein Objektiv lieferbar", "no lens offered"};
constexpr BilingualText kAreaTooSmallText{"Messfeld zu klein", "area too small"};
constexpr BilingualText kDetailTooCoarseText{"Detail zu grob", "detail too coarse"};
constexpr BilingualText kSpotTooLargeText{"Messfleck größer als das Messobjekt", "spot larger than target"};
constexpr BilingualText kTooCloseForEveryText{"zu nah für jedes Objektiv", "too close for every lens"};
constexpr BilingualText kTooCloseForSomeFormat{"zu nah für %d von %d Objektiven", "too close for %d of %d lenses"};
constexpr BilingualText kOffWorkingDistanceText{"nicht im Arbeitsabstand der Nahlinse",
                                                "not at the close-up working distance"};

constexpr const char* kFieldSeparator = " | ";

// The report's texts in the code page, each converted once however many lines use it, and
// the unit symbols of the system.
class ReportTexts
{
public:
    ReportTexts(UnitSystem units, Language language)
        : units(units)
        , length(UnitSymbol(QuantityKind::Length, units))
        , distance(UnitSymbol(QuantityKind::Distance, units))
        , speed(UnitSymbol(QuantityKind::Speed, units))
        , language_(language)
    {
    }

    const std::string& operator()(const BilingualText& text)
    {
        auto [entry, added] = converted_.try_emplace(&text);
        if (added)
            entry->second = text.ansi(language_);
        return entry->second;
    }

    const UnitSystem units;
    const std::string length;
    const std::string distance;
    const std::string speed;

private:
    Language language_;
    std::map<const BilingualText*, std::string> converted_;
};

// A value of the task as it was given, not rounded to the precision of the results.
std::string Given(QuantityKind kind, double base, UnitSystem units)
{
    return FormatMeasure("%g", ShownValue(kind, base, units));
}

std::string RangeText(const LensMatch& match, ReportTexts& texts)
{
    if (match.closeUp())
        return FillTemplate(texts(kWorkingDistanceFormat),
                            {WorkingDistance(match.nearestDistance, texts.units), texts.distance});
    if (std::isinf(match.farthestDistance))
        return FillTemplate(texts(kOpenRangeFormat),
                            {RangeBound(match.nearestDistance, false, texts.units), texts.distance});
    return FillTemplate(texts(kRangeFormat), {RangeBound(match.nearestDistance, false, texts.units),
                                              RangeBound(match.farthestDistance, true, texts.units), texts.distance});
}

std::string TaskText(const MeasuringTask& task, ReportTexts& texts)
{
    std::string text =
        FillTemplate(texts(kTaskFormat), {Given(QuantityKind::Length, task.targetWidth, texts.units),
                                          Given(QuantityKind::Length, task.targetHeight, texts.units), texts.length,
                                          Given(QuantityKind::Distance, task.distance, texts.units), texts.distance});
    if (task.detail)
        text +=
            FillTemplate(texts(kDetailFormat), {Given(QuantityKind::Length, *task.detail, texts.units), texts.length});
    if (task.moving)
        text += FillTemplate(texts(kMovingFormat), {Given(QuantityKind::Speed, task.speed, texts.units), texts.speed,
                                                    std::to_string(task.averaging)});
    else
        text += texts(kStationaryText);
    return text;
}

std::string MatchText(const LensMatch& match, int rank, ReportTexts& texts)
{
    const bool closeUp = match.closeUp();
    const std::string mfov = std::to_string(match.mfov);
    const UnitSystem units = texts.units;
    const std::string fields[] = {
        std::to_string(rank) + ". " + match.cameraText,
        match.lensText,
        texts(match.orientation == CameraOrientation::Normal ? kNormalText : kRotatedText),
        FillTemplate(texts(kAreaFormat), {MatchSizes(match.areaWidth, match.areaHeight, closeUp, units), texts.length}),
        FillTemplate(texts(kPixelFormat),
                     {MatchSizes(match.pixelWidth, match.pixelHeight, closeUp, units), texts.length}),
        FillTemplate(texts(match.moving ? kSmallestMovingFormat : kSmallestFormat),
                     {MatchSizes(match.smallestTargetWidth, match.smallestTargetHeight, closeUp, units), texts.length}),
        FillTemplate(texts(kPixelsFormat),
                     {FixedText(match.pixelsAcrossWidth, 0), FixedText(match.pixelsAcrossHeight, 0)}),
        FillTemplate(texts(kRatioFormat),
                     {FixedText(match.distanceToSpot, 0), mfov, mfov, FixedText(match.distanceToSpotPixel, 0)}),
        RangeText(match, texts),
    };
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty())
            text += kFieldSeparator;
        text += field;
    }
    return text;
}

std::string MissReasons(const CameraMiss& miss, ReportTexts& texts)
{
    std::vector<std::string> reasons;
    if (miss.noLensOffered)
        reasons.push_back(texts(kNoLensText));
    if (miss.areaTooSmall)
        reasons.push_back(texts(kAreaTooSmallText));
    if (miss.detailTooCoarse)
        reasons.push_back(texts(kDetailTooCoarseText));
    if (miss.spotTooLarge)
        reasons.push_back(texts(kSpotTooLargeText));
    if (miss.tooCloseLenses > 0 && miss.tooCloseLenses == miss.offeredLenses)
        reasons.push_back(texts(kTooCloseForEveryText));
    else if (miss.tooCloseLenses > 0)
        reasons.push_back(FillTemplate(texts(kTooCloseForSomeFormat),
                                       {std::to_string(miss.tooCloseLenses), std::to_string(miss.offeredLenses)}));
    if (miss.offWorkingDistance)
        reasons.push_back(texts(kOffWorkingDistanceText));

    std::string list;
    for (const std::string& reason : reasons)
        list += (list.empty() ? "" : ", ") + reason;
    return list;
}

std::string MissText(const CameraMiss& miss, ReportTexts& texts)
{
    return FillTemplate(texts(kMissFormat), {miss.cameraText, MissReasons(miss, texts)});
}

} // namespace

LensFinderResult FindLenses(const Catalogue& catalogue, const MeasuringTask& task, int multibyteCodePage)
{
    LensFinderResult found;
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera) {
        CameraMiss miss;
        miss.camera = camera;
        miss.cameraText = catalogue.camera(camera).name;
        const std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, camera, multibyteCodePage);
        miss.noLensOffered = entries.empty();
        miss.offeredLenses = static_cast<int>(entries.size());
        bool matched = false;
        for (const LensListEntry& entry : entries) {
            PairFit fit = FitPair(catalogue, camera, entry, task);
            if (fit.match) {
                found.matches.push_back(std::move(*fit.match));
                matched = true;
                continue;
            }
            miss.areaTooSmall |= fit.areaTooSmall;
            miss.detailTooCoarse |= fit.detailTooCoarse;
            miss.spotTooLarge |= fit.spotTooLarge;
            miss.tooCloseLenses += fit.tooClose ? 1 : 0;
            miss.offWorkingDistance |= fit.offWorkingDistance;
        }
        if (!matched)
            found.misses.push_back(std::move(miss));
    }
    // Stable: equal pairs keep catalogue order.
    std::stable_sort(found.matches.begin(), found.matches.end(), RanksBefore);
    return found;
}

std::string MeasuringTaskText(const MeasuringTask& task, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return TaskText(task, texts);
}

std::string LensMatchText(const LensMatch& match, int rank, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return MatchText(match, rank, texts);
}

// The reasons name no number, so they read alike in either unit system.
std::string CameraMissReasonsText(const CameraMiss& miss, Language language)
{
    ReportTexts texts(UnitSystem::Metric, language);
    return MissReasons(miss, texts);
}

std::string CameraMissText(const CameraMiss& miss, Language language)
{
    ReportTexts texts(UnitSystem::Metric, language);
    return MissText(miss, texts);
}

std::vector<std::string> LensFinderLines(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                                         Language language)
{
    ReportTexts texts(units, language);
    std::vector<std::string> lines{TaskText(task, texts)};
    lines.reserve(1 + result.matches.size() + result.misses.size());
    int rank = 0;
    for (const LensMatch& match : result.matches)
        lines.push_back(MatchText(match, ++rank, texts));
    for (const CameraMiss& miss : result.misses)
        lines.push_back(MissText(miss, texts));
    return lines;
}

std::string LensFinderText(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                           Language language)
{
    const std::vector<std::string> lines = LensFinderLines(task, result, units, language);
    std::size_t length = 0;
    for (const std::string& line : lines)
        length += line.size() + 1;
    std::string text;
    text.reserve(length);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}
