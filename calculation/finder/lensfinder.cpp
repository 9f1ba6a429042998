// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/lensfinder.h"

#include "calculation/finder/parallelblocks.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/lenslist.h"
#include "calculation/planning/angleunits.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/pairfov.h"
#include "calculation/planning/windowfootprint.h"
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// A pair that would need the target to all but stand still is not helped by a speed.
constexpr double kSlowestFittingShare = 1e-6;
constexpr int kSpeedBisections = 64;

// Whole pixels; a count that is whole but for rounding stays whole.
double WholePixels(double count)
{
    return std::floor(count * (1 + kFitTolerance));
}

// More pixels across the width first; a NaN count sorts last.
double RankingCount(double count)
{
    return std::isnan(count) ? -kInfinity : count;
}

double LargerSmallestSide(const LensMatchFigures& match)
{
    const double larger = std::max(match.smallestTargetWidth, match.smallestTargetHeight);
    return std::isnan(match.smallestTargetWidth) || std::isnan(match.smallestTargetHeight) ? kInfinity : larger;
}

bool AtWorkingDistance(float distance, float workingDistance)
{
    return std::fabs(static_cast<double>(distance) - workingDistance)
           <= kWorkingDistanceTolerance * std::fabs(static_cast<double>(workingDistance));
}

// The pair mounted one way at the task's distance.
struct Mounting
{
    CameraOrientation orientation = CameraOrientation::Normal;
    PairView view;
    double pixelsAcrossWidth = 0;
    double pixelsAcrossHeight = 0;
};

Mounting Mount(const PairGeometry& geometry, CameraOrientation orientation, const DistanceResult& at)
{
    const MeasuringTask& task = geometry.task;
    const bool normal = orientation == CameraOrientation::Normal;
    Mounting mounting{orientation, ViewPair(geometry, orientation, at.distanceMm)};
    mounting.pixelsAcrossWidth = WholePixels(task.targetWidth / (normal ? at.pixelWidth : at.pixelHeight));
    mounting.pixelsAcrossHeight = WholePixels(task.targetHeight / (normal ? at.pixelHeight : at.pixelWidth));
    return mounting;
}

// The way a pair is mounted: where it fits, the one with more pixels across the width (the
// normal way on a tie); where it fits neither way, the one that holds the target.
const Mounting& BetterMounting(const Mounting& normal, const Mounting& rotated)
{
    auto fits = [](const Mounting& m) { return m.view.covers && m.view.spotFits; };
    if (fits(normal) != fits(rotated))
        return fits(rotated) ? rotated : normal;
    if (fits(normal))
        return rotated.pixelsAcrossWidth > normal.pixelsAcrossWidth ? rotated : normal;
    if (normal.view.covers != rotated.view.covers)
        return rotated.view.covers ? rotated : normal;
    // Cameras across that cover neither way: the way that needs fewer of them.
    const std::optional<CamerasAcrossFit>& normalCount = normal.view.cameras;
    const std::optional<CamerasAcrossFit>& rotatedCount = rotated.view.cameras;
    if (normalCount.has_value() != rotatedCount.has_value())
        return rotatedCount ? rotated : normal;
    if (normalCount && rotatedCount->cameras < normalCount->cameras)
        return rotated;
    return normal;
}

// The nearest distance to the task's at which the pair fits, as the one change of distance
// that would help.
std::optional<double> NearestFittingDistance(const PairGeometry& geometry, CameraOrientation orientation,
                                             double lensMinimumMm, double distanceMm)
{
    const std::optional<DistanceRange> range = FittingRange(geometry, orientation, lensMinimumMm);
    if (!range)
        return std::nullopt;
    const double nearest = std::clamp(distanceMm, range->nearest, range->farthest);
    return std::isfinite(nearest) ? std::optional<double>(nearest / kMillimetresPerMetre) : std::nullopt;
}

// A moving target's speed (m/s) at which its widened spot just meets the detail, where only
// the motion keeps it from fitting. The widening grows with the speed but not always in
// proportion (a swept line's gaps close), so the speed is found by halving.
std::optional<double> FittingSpeed(const PairGeometry& geometry, const Mounting& mounting, double distanceMm)
{
    const MeasuringTask& task = geometry.task;
    if (!geometry.moving || !task.detail || !(task.speed > 0))
        return std::nullopt;
    // The view at the task's speed serves every other: only the motion's part changes.
    const PairView view = ViewPair(geometry, mounting.orientation, distanceMm);
    PairGeometry at = geometry;
    auto fitsAt = [&](double speed) {
        at.task.speed = static_cast<float>(speed);
        at.motionBlur = geometry.motionBlur * speed / task.speed;
        return SpotFitsWithMotion(at, view);
    };
    double inner = task.speed * kSlowestFittingShare;
    double outer = task.speed;
    if (!fitsAt(inner))
        return std::nullopt;
    for (int i = 0; i < kSpeedBisections; ++i) {
        const double middle = (inner + outer) / 2;
        (fitsAt(middle) ? inner : outer) = middle;
    }
    return inner;
}

// What a mounted pair misses, with its numbers, and the single changes that would help.
void AddShortfalls(const PairGeometry& geometry, const Mounting& mounting, double lensMinimumMm, PairFit& fit)
{
    const MeasuringTask& task = geometry.task;
    const PairView& view = mounting.view;
    const double distanceMm = static_cast<double>(task.distance) * kMillimetresPerMetre;
    if (!view.covers) {
        const std::optional<CamerasAcross>& across = task.site.across;
        if (across && !AtMost(0, view.acrossShare)) {
            // Cameras across take up the width; only their number can miss.
            fit.tooManyCameras = true;
            fit.shortfalls.push_back({Shortfall::Kind::CamerasAcross,
                                      view.cameras ? static_cast<double>(view.cameras->cameras) : kInfinity,
                                      static_cast<double>(across->maxCameras.value_or(0))});
        } else if (!AtMost(0, view.acrossShare)) {
            fit.shortfalls.push_back(
                {Shortfall::Kind::AreaWidth, task.targetWidth * (1 + view.acrossShare), task.targetWidth});
        }
        if (!AtMost(0, view.alongShare))
            fit.shortfalls.push_back(
                {Shortfall::Kind::AreaHeight, task.targetHeight * (1 + view.alongShare), task.targetHeight});
    }
    if (!view.spotFits) {
        const double spot = std::max(view.spotAlongWidth, view.spotAlongHeight);
        if (task.detail)
            fit.shortfalls.push_back(
                {geometry.moving ? Shortfall::Kind::WidenedDetail : Shortfall::Kind::Detail, spot, *task.detail});
        else
            fit.shortfalls.push_back({Shortfall::Kind::SpotOnTarget, view.spotRatio, 1});
    }
    for (const Shortfall& shortfall : fit.shortfalls) {
        const bool tooLittle =
            shortfall.kind == Shortfall::Kind::AreaWidth || shortfall.kind == Shortfall::Kind::AreaHeight;
        const double share = tooLittle ? shortfall.limit / shortfall.value - 1 : shortfall.value / shortfall.limit - 1;
        fit.shortBy = std::max(fit.shortBy, std::isfinite(share) ? share : kInfinity);
    }
    if (view.covers && !view.spotFits && task.detail)
        fit.changes.push_back(
            {TaskChange::Kind::Detail, std::max(view.spotAlongWidth, view.spotAlongHeight), *task.detail});
    if (view.covers && !view.spotFits)
        if (const std::optional<double> speed = FittingSpeed(geometry, mounting, distanceMm))
            fit.changes.push_back({TaskChange::Kind::Speed, *speed, task.speed});
    if (const std::optional<double> distance =
            NearestFittingDistance(geometry, mounting.orientation, lensMinimumMm, distanceMm))
        fit.changes.push_back({TaskChange::Kind::Distance, *distance, task.distance});
}

FitMargins MarginsOf(const PairView& view, const DistanceRange& range, double distanceMm, bool closeUp)
{
    FitMargins margins;
    margins.nearShare = closeUp ? kNoValue : (distanceMm - range.nearest) / distanceMm;
    margins.farShare = closeUp ? kNoValue : (range.farthest - distanceMm) / distanceMm;
    margins.spotShare = 1 - view.spotRatio;
    margins.areaShare = view.coverMargin;
    const std::pair<double, FitMargins::Side> sides[] = {
        {margins.nearShare, FitMargins::Side::NearEnd},
        {margins.farShare, FitMargins::Side::FarEnd},
        {margins.spotShare, FitMargins::Side::Spot},
        {margins.areaShare, FitMargins::Side::Area},
    };
    margins.smallest = kInfinity;
    for (const auto& [share, side] : sides) {
        if (!std::isnan(share) && share < margins.smallest) {
            margins.smallest = share;
            margins.smallestSide = side;
        }
    }
    // Within the edge tolerance a fit has no room left, not a little less than none.
    margins.smallest = std::max(margins.smallest, 0.0);
    return margins;
}

// Whether a pair fits, without the texts of its match.
PairFit FitOffered(const Catalogue& catalogue, int camera, const OfferedLens& entry, const MeasuringTask& task)
{
    PairFit fit;
    const PlanSubject subject{catalogue.camera(camera), catalogue.lens(entry.lens), entry.fit};
    const double distanceMm = static_cast<double>(task.distance) * kMillimetresPerMetre;
    const double lensMinimumMm = static_cast<double>(subject.lens.minDistance) * kMillimetresPerMetre;

    // A spot needs as many pixels as it has sides' worth, whatever the lens.
    if (task.mfov > MostSpotPixels(subject.camera)) {
        fit.spotBeyondSensor = true;
        fit.shortfalls.push_back({Shortfall::Kind::SpotPixels, static_cast<double>(task.mfov),
                                  static_cast<double>(MostSpotPixels(subject.camera))});
        fit.shortBy = kInfinity;
        return fit;
    }
    if (entry.fit == LensFit::CloseUp && !AtWorkingDistance(task.distance, subject.lens.minDistance)) {
        fit.offWorkingDistance = true;
        fit.shortfalls.push_back({Shortfall::Kind::WorkingDistance, subject.lens.minDistance, task.distance});
        fit.shortBy = std::fabs(task.distance - subject.lens.minDistance) / subject.lens.minDistance;
        MeasuringTask there = task;
        there.distance = subject.lens.minDistance;
        if (FitOffered(catalogue, camera, entry, there).match)
            fit.changes.push_back({TaskChange::Kind::Distance, subject.lens.minDistance, task.distance});
        return fit;
    }
    // A window that cuts the field is no window for this pair, whatever the distance.
    if (task.site.window)
        if (const std::optional<WindowFootprint> beam =
                WindowFootprintOf(subject, OpticsOf(subject), *task.site.window);
            beam && beam->clips) {
            const ProtectiveWindow& window = *task.site.window;
            fit.windowClips = true;
            // A round window's diagonal, or the side of a rectangular one that misses more.
            const bool byWidth = beam->width / window.width >= beam->height / window.height;
            const double needed = window.round() ? beam->diagonal : byWidth ? beam->width : beam->height;
            const double has = window.round() ? *window.diameter : byWidth ? window.width : window.height;
            fit.shortfalls.push_back({Shortfall::Kind::Window, needed, has});
            fit.shortBy = needed / has - 1;
            return fit;
        }
    const FovResult result = CalculateCatalogueFov(PairFovInputs(subject, task.moving, task.speed, task.averaging,
                                                                 task.distance, 2 * task.distance, task.distance));
    const PairGeometry geometry = GeometryOf(subject, result, task);
    // The calculation raises a distance below the lens's minimum; such a lens is not offered
    // at this distance at all, nor one that would image from inside its focal length.
    const bool insideFocalLength = entry.fit != LensFit::CloseUp && distanceMm <= subject.lens.focalLength;
    if (!result.corrections.empty() || insideFocalLength) {
        fit.tooClose = true;
        if (insideFocalLength)
            fit.shortfalls.push_back({Shortfall::Kind::FocalLength, distanceMm, subject.lens.focalLength});
        if (!result.corrections.empty())
            fit.shortfalls.push_back({Shortfall::Kind::MinimumDistance, subject.lens.minDistance, task.distance});
        fit.shortBy = std::max(static_cast<double>(subject.lens.minDistance / task.distance),
                               subject.lens.focalLength / distanceMm)
                      - 1;
        const Mounting normal = Mount(geometry, CameraOrientation::Normal, result.columns[0]);
        const Mounting rotated = Mount(geometry, CameraOrientation::Rotated, result.columns[0]);
        if (const std::optional<double> distance = NearestFittingDistance(
                geometry, BetterMounting(normal, rotated).orientation, lensMinimumMm, distanceMm))
            fit.changes.push_back({TaskChange::Kind::Distance, *distance, task.distance});
        return fit;
    }

    const DistanceResult& at = result.columns[0];
    const Mounting normal = Mount(geometry, CameraOrientation::Normal, at);
    const Mounting rotated = Mount(geometry, CameraOrientation::Rotated, at);
    const Mounting& mounting = BetterMounting(normal, rotated);
    const PairView& view = mounting.view;
    fit.detailTooCoarse = task.detail && !view.spotFits;
    // A target smaller than the spot is not measured, however well the area covers it.
    fit.spotTooLarge = !task.detail && !view.spotFits;
    if (!view.covers || !view.spotFits) {
        AddShortfalls(geometry, mounting, lensMinimumMm, fit);
        fit.areaTooSmall = std::any_of(fit.shortfalls.begin(), fit.shortfalls.end(), [](const Shortfall& s) {
            return s.kind == Shortfall::Kind::AreaWidth || s.kind == Shortfall::Kind::AreaHeight;
        });
        return fit;
    }

    LensMatch match;
    const bool normalWay = mounting.orientation == CameraOrientation::Normal;
    match.camera = camera;
    match.lens = entry.lens;
    match.fit = entry.fit;
    match.orientation = mounting.orientation;
    match.moving = result.moving;
    match.distanceMm = at.distanceMm;
    match.areaWidth = at.targetWidth;
    match.areaHeight = at.targetHeight;
    match.pixelWidth = at.pixelWidth;
    match.pixelHeight = at.pixelHeight;
    match.smallestTargetWidth = normalWay ? view.spotAlongWidth : view.spotAlongHeight;
    match.smallestTargetHeight = normalWay ? view.spotAlongHeight : view.spotAlongWidth;
    match.pixelsAcrossWidth = mounting.pixelsAcrossWidth;
    match.pixelsAcrossHeight = mounting.pixelsAcrossHeight;
    match.mfov = task.mfov;
    const SpotPixels spotPixels = SpotPixelsOf(geometry.optics, task.mfov);
    match.spotPixelsWidth = spotPixels.alongWidth;
    match.spotPixelsHeight = spotPixels.alongHeight;
    if (match.closeUp()) {
        const SpotSize spot = CloseUpSpot(geometry.optics, at.pixelWidth, at.pixelHeight, task.mfov);
        match.distanceToSpot = at.distanceMm / std::max(spot.width, spot.height);
        match.distanceToSpotPixel = at.distanceMm / std::max(at.pixelWidth, at.pixelHeight);
    } else {
        match.distanceToSpot = DistanceToSpotRatio(geometry.optics, task.mfov);
        match.distanceToSpotPixel = DistanceToSpotRatio(geometry.optics, 1);
    }
    // The pair fits at the distance itself, if only within the edge tolerance.
    DistanceRange range = FittingRange(geometry, mounting.orientation, lensMinimumMm)
                              .value_or(DistanceRange{at.distanceMm, at.distanceMm});
    range.nearest = std::min(range.nearest, static_cast<double>(at.distanceMm));
    range.farthest = std::max(range.farthest, static_cast<double>(at.distanceMm));
    match.nearestDistance = range.nearest / kMillimetresPerMetre;
    match.farthestDistance = range.farthest / kMillimetresPerMetre;
    match.margins = MarginsOf(view, range, at.distanceMm, match.closeUp());
    if (view.cameras) {
        match.camerasCounted = true;
        match.cameras = view.cameras->cameras;
        match.cameraSpacing = view.cameras->spacing;
        match.cameraOverlap = view.cameras->overlap;
    }
    fit.match = std::move(match);
    return fit;
}

// The ranking of a match, with its place in catalogue order to keep equal pairs there.
struct RankKey
{
    double pixelsAcrossWidth;
    double largerSide;
    double pixelsAcrossHeight;
    int cameras;
    std::uint32_t order;
};

RankKey KeyOf(const LensMatchFigures& match, std::size_t order)
{
    return {RankingCount(match.pixelsAcrossWidth), LargerSmallestSide(match), RankingCount(match.pixelsAcrossHeight),
            match.cameras, static_cast<std::uint32_t>(order)};
}

// Fewest cameras across first (one each without a width across), then the most pixels
// across the width, the smaller larger side of the spot, the most pixels across the height,
// then catalogue order.
bool KeyBefore(const RankKey& a, const RankKey& b)
{
    if (a.cameras != b.cameras)
        return a.cameras < b.cameras;
    if (a.pixelsAcrossWidth != b.pixelsAcrossWidth)
        return a.pixelsAcrossWidth > b.pixelsAcrossWidth;
    if (a.largerSide != b.largerSide)
        return a.largerSide < b.largerSide;
    if (a.pixelsAcrossHeight != b.pixelsAcrossHeight)
        return a.pixelsAcrossHeight > b.pixelsAcrossHeight;
    return a.order < b.order;
}

// Below this many matches one thread sorts them all.
constexpr std::size_t kSortedApartFrom = 16384;

void StopIfAsked(const FinderStopRequest& stop)
{
    if (stop && stop())
        throw FinderStopped();
}

// The keys sorted in parts on the threads, then the parts merged pairwise; KeyBefore is a
// total order, so the result is the one sort's.
void SortKeys(std::vector<RankKey>& keys, const FinderStopRequest& stop)
{
    const std::size_t parts = keys.size() < kSortedApartFrom ? 1 : FinderThreads();
    std::vector<std::size_t> bounds;
    for (std::size_t part = 0; part <= parts; ++part)
        bounds.push_back(keys.size() * part / parts);
    const auto at = [&](std::size_t part) { return keys.begin() + static_cast<std::ptrdiff_t>(bounds[part]); };
    RunBlocks(parts, [&](std::size_t part) {
        StopIfAsked(stop);
        std::sort(at(part), at(part + 1), KeyBefore);
    });
    for (std::size_t width = 1; width < parts; width *= 2)
        RunBlocks((parts + 2 * width - 1) / (2 * width), [&](std::size_t merge) {
            StopIfAsked(stop);
            const std::size_t low = merge * 2 * width;
            const std::size_t middle = std::min(low + width, parts);
            const std::size_t high = std::min(low + 2 * width, parts);
            if (middle < high)
                std::inplace_merge(at(low), at(middle), at(high), KeyBefore);
        });
}

// Over more pairs than this an answer keeps only its matches' places (AnswerFigures::BySize):
// a million pairs give some 400,000 matches, whose figures would be about 90 MB.
constexpr std::size_t kPairsWithFiguresKept = 1000000;

// Cameras are shared out among the threads this many at a time.
constexpr int kCamerasPerBlock = 128;
// The matches one thread copies with their texts at a time.
constexpr std::size_t kMatchesCopiedPerBlock = 4096;

struct CameraBlock
{
    // Each match's ranking (its order set once all blocks are in), and its figures or, where
    // the answer keeps only places, its place.
    std::vector<RankKey> keys;
    std::vector<LensMatchFigures> matches;
    std::vector<LensFinderAnswer::Place> places;
    std::vector<CameraMiss> misses;
};

void FindInBlock(const FinderCatalogue& prepared, const MeasuringTask& task, int first, int end, bool placesOnly,
                 CameraBlock& block)
{
    const Catalogue& catalogue = prepared.catalogue();
    for (int camera = first; camera < end; ++camera) {
        const std::span<const OfferedLens> entries = prepared.offered(camera);
        bool matched = false;
        std::optional<CameraMiss> miss;
        double nearestShortBy = kInfinity;
        for (std::size_t offered = 0; offered < entries.size(); ++offered) {
            const OfferedLens& entry = entries[offered];
            PairFit fit = FitOffered(catalogue, camera, entry, task);
            if (fit.match) {
                block.keys.push_back(KeyOf(*fit.match, 0));
                if (placesOnly)
                    block.places.push_back({camera, static_cast<int>(offered)});
                else
                    block.matches.push_back(*fit.match);
                matched = true;
                continue;
            }
            if (matched)
                continue; // a camera with a match is no miss; what its other lenses miss is not told
            if (!miss)
                miss.emplace();
            miss->areaTooSmall |= fit.areaTooSmall;
            miss->detailTooCoarse |= fit.detailTooCoarse;
            miss->spotTooLarge |= fit.spotTooLarge;
            miss->tooCloseLenses += fit.tooClose ? 1 : 0;
            miss->offWorkingDistance |= fit.offWorkingDistance;
            miss->spotBeyondSensor |= fit.spotBeyondSensor;
            miss->windowClips |= fit.windowClips;
            miss->tooManyCameras |= fit.tooManyCameras;
            // The lens that misses by the least; the first of equals.
            if (!miss->nearest || fit.shortBy < nearestShortBy) {
                nearestShortBy = fit.shortBy;
                miss->nearest = NearestLens{entry.lens, prepared.lensText(entry), std::move(fit.shortfalls),
                                            std::move(fit.changes)};
            }
        }
        if (matched)
            continue;
        if (!miss)
            miss.emplace();
        miss->camera = camera;
        miss->cameraText = prepared.cameraText(camera);
        miss->noLensOffered = entries.empty();
        miss->offeredLenses = static_cast<int>(entries.size());
        block.misses.push_back(std::move(*miss));
    }
}

} // namespace

PairFit FitPair(const Catalogue& catalogue, int camera, const LensListEntry& entry, const MeasuringTask& task)
{
    PairFit fit = FitOffered(catalogue, camera, OfferedLens{entry.lensIndex, entry.fit, 0}, task);
    if (fit.match) {
        fit.match->cameraText = catalogue.camera(camera).name;
        fit.match->lensText = entry.text;
    }
    return fit;
}

LensFinderAnswer FindLenses(const FinderCatalogue& catalogue, const MeasuringTask& task, const FinderStopRequest& stop,
                            AnswerFigures figures)
{
    const bool placesOnly = figures == AnswerFigures::PlacesOnly
                            || (figures == AnswerFigures::BySize && catalogue.pairCount() > kPairsWithFiguresKept);
    const int cameras = catalogue.cameraCount();
    const std::size_t blockCount = static_cast<std::size_t>((cameras + kCamerasPerBlock - 1) / kCamerasPerBlock);
    std::vector<CameraBlock> blocks(blockCount);
    RunBlocks(blockCount, [&](std::size_t block) {
        StopIfAsked(stop);
        const int first = static_cast<int>(block) * kCamerasPerBlock;
        // Filled apart and moved in: neighbouring blocks share a cache line.
        CameraBlock found;
        FindInBlock(catalogue, task, first, std::min(cameras, first + kCamerasPerBlock), placesOnly, found);
        found.keys.shrink_to_fit();
        found.matches.shrink_to_fit();
        found.places.shrink_to_fit();
        blocks[block] = std::move(found);
    });

    LensFinderAnswer answer;
    std::size_t matchCount = 0;
    std::size_t missCount = 0;
    for (const CameraBlock& block : blocks) {
        matchCount += block.keys.size();
        missCount += block.misses.size();
    }
    if (matchCount > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the lens finder's answer has too many matches");
    answer.misses.reserve(missCount);
    // The keys name the matches by their place in catalogue order; firsts[b] is the place of
    // block b's first match.
    std::vector<std::size_t> firsts;
    firsts.reserve(blockCount);
    std::vector<RankKey> keys;
    keys.reserve(matchCount);
    for (CameraBlock& block : blocks) {
        std::move(block.misses.begin(), block.misses.end(), std::back_inserter(answer.misses));
        firsts.push_back(keys.size());
        for (RankKey key : block.keys) {
            key.order = static_cast<std::uint32_t>(keys.size());
            keys.push_back(key);
        }
        block.keys = {};
    }
    SortKeys(keys, stop);
    const auto blockOf = [&](std::uint32_t order) {
        return static_cast<std::size_t>(std::upper_bound(firsts.begin(), firsts.end(), order) - firsts.begin()) - 1;
    };
    if (placesOnly) {
        answer.rankedPlaces.reserve(keys.size());
        for (const RankKey& key : keys) {
            const std::size_t block = blockOf(key.order);
            answer.rankedPlaces.push_back(blocks[block].places[key.order - firsts[block]]);
        }
        return answer;
    }
    answer.blocks.reserve(blockCount);
    for (CameraBlock& block : blocks)
        // Moving the vector keeps its elements in place, where the ranking points.
        answer.blocks.push_back(std::move(block.matches));
    answer.ranked.reserve(keys.size());
    for (const RankKey& key : keys) {
        const std::size_t block = blockOf(key.order);
        answer.ranked.push_back(&answer.blocks[block][key.order - firsts[block]]);
    }
    return answer;
}

const LensMatchFigures& RankedMatch(const FinderCatalogue& catalogue, const MeasuringTask& task,
                                    const LensFinderAnswer& answer, std::size_t rank, LensMatchFigures& scratch)
{
    if (answer.rankedPlaces.empty())
        return *answer.ranked[rank];
    const LensFinderAnswer::Place place = answer.rankedPlaces[rank];
    // The same pair and task give the same figures as when the match was found.
    scratch =
        *FitOffered(catalogue.catalogue(), place.camera, catalogue.offered(place.camera)[place.offered], task).match;
    return scratch;
}

double WholeMarginPercent(const FitMargins& margins)
{
    return std::floor(margins.smallest * 100 * (1 + kFitTolerance));
}

LensFinderResult FindLenses(const Catalogue& catalogue, const MeasuringTask& task, int multibyteCodePage)
{
    return FindLensesWithTexts(FinderCatalogue(catalogue, multibyteCodePage), task);
}

LensFinderResult FindLensesWithTexts(const FinderCatalogue& prepared, const MeasuringTask& task,
                                     std::vector<LensMatch> reused, const FinderStopRequest& stop)
{
    LensFinderAnswer answer = FindLenses(prepared, task, stop, AnswerFigures::Kept);
    LensFinderResult found;
    found.matches = std::move(reused);
    // The ranked pointers name the matches still held by the answer's blocks, which stay
    // until the last is copied. Copying a large answer with its texts costs more than
    // finding it: the copies are shared among the finder's threads, each writing its own
    // stretch of the result.
    found.matches.resize(answer.ranked.size());
    const std::size_t stretches = (answer.ranked.size() + kMatchesCopiedPerBlock - 1) / kMatchesCopiedPerBlock;
    RunBlocks(stretches, [&](std::size_t stretch) {
        StopIfAsked(stop);
        const std::size_t first = stretch * kMatchesCopiedPerBlock;
        const std::size_t last = std::min(answer.ranked.size(), first + kMatchesCopiedPerBlock);
        for (std::size_t i = first; i < last; ++i) {
            const LensMatchFigures& match = *answer.ranked[i];
            LensMatch& copy = found.matches[i];
            static_cast<LensMatchFigures&>(copy) = match;
            copy.cameraText = prepared.cameraText(match.camera);
            copy.lensText = prepared.lensText(match.lens, match.fit);
        }
    });
    found.misses = std::move(answer.misses);
    return found;
}
