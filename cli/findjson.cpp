// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/findjson.h"

#include "calculation/finder/finderreport.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/finder/parallelblocks.h"
#include "calculation/planning/measuringtask.h"
#include "cli/jsonwriter.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

namespace {

// Writes the finder's answer as one JSON document: the task, the ranked matches, then the misses.
// One writer makes the text around the two arrays, while their elements are made in blocks on
// several threads by writers continued from a copy of it. The blocks go to out in order, so the
// document reads as if written in one pass. Because the main writer does not see the elements,
// follow() has to bring it up to date after each array.
const char* MarginSideName(FitMargins::Side side)
{
    switch (side) {
    case FitMargins::Side::NearEnd:
        return "nearEnd";
    case FitMargins::Side::FarEnd:
        return "farEnd";
    case FitMargins::Side::Spot:
        return "spot";
    case FitMargins::Side::Area:
        return "area";
    }
    return "area";
}

// These names are part of the document, so changing one changes what its readers have to look for.
// The return after the switch is reached only by a value outside the listed kinds.
const char* ShortfallName(Shortfall::Kind kind)
{
    switch (kind) {
    case Shortfall::Kind::AreaWidth:
        return "areaWidth";
    case Shortfall::Kind::AreaHeight:
        return "areaHeight";
    case Shortfall::Kind::Detail:
        return "detail";
    case Shortfall::Kind::WidenedDetail:
        return "widenedDetail";
    case Shortfall::Kind::SpotOnTarget:
        return "spotOnTarget";
    case Shortfall::Kind::MinimumDistance:
        return "minimumDistance";
    case Shortfall::Kind::FocalLength:
        return "focalLength";
    case Shortfall::Kind::WorkingDistance:
        return "workingDistance";
    case Shortfall::Kind::SpotPixels:
        return "spotPixels";
    case Shortfall::Kind::Window:
        return "window";
    case Shortfall::Kind::CamerasAcross:
        return "camerasAcross";
    }
    return "detail";
}

const char* ChangeName(TaskChange::Kind kind)
{
    switch (kind) {
    case TaskChange::Kind::Detail:
        return "detail";
    case TaskChange::Kind::Speed:
        return "speed";
    case TaskChange::Kind::Distance:
        return "distance";
    }
    return "detail";
}

// The margins as shares; an open range has no far margin (null).
void WriteMargins(JsonWriter& json, const FitMargins& margins)
{
    json.beginObject("margins");
    json.number("nearShare", margins.nearShare);
    json.number("farShare", margins.farShare);
    json.number("spotShare", margins.spotShare);
    json.number("areaShare", margins.areaShare);
    json.number("smallest", margins.smallest);
    json.string("smallestSide", MarginSideName(margins.smallestSide));
    json.boolean("tight", IsTightFit(margins));
    json.endObject();
}

// Values in mm, m, m/s or pixels as the kind says, whatever the unit system of the texts.
void WriteNearest(JsonWriter& json, const NearestLens& nearest)
{
    json.beginObject("nearest");
    json.integer("lens", nearest.lens);
    json.string("lensText", CodePage::toUtf8(nearest.lensText));
    json.beginArray("shortfalls");
    for (const Shortfall& shortfall : nearest.shortfalls) {
        json.beginObject();
        json.string("kind", ShortfallName(shortfall.kind));
        json.number("value", shortfall.value);
        json.number("limit", shortfall.limit);
        json.endObject();
    }
    json.endArray();
    json.beginArray("changes");
    for (const TaskChange& change : nearest.changes) {
        json.beginObject();
        json.string("kind", ChangeName(change.kind));
        json.number("value", change.value);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

const char* OrientationName(CameraOrientation orientation)
{
    return orientation == CameraOrientation::Normal ? "normal" : "rotated";
}

// The site the task asks about: null where it gives none.
void WriteSite(JsonWriter& json, const InstallationSite& site)
{
    if (const std::optional<ProtectiveWindow>& window = site.window) {
        json.beginObject("window");
        json.number("diameter", window->diameter.value_or(std::numeric_limits<double>::quiet_NaN()));
        // For a round window the sides are replaced by not-a-number, so they are not taken for
        // measurements, and the same keys are written whatever the shape.
        json.number("width", window->round() ? std::numeric_limits<double>::quiet_NaN() : window->width);
        json.number("height", window->round() ? std::numeric_limits<double>::quiet_NaN() : window->height);
        json.number("distance", window->distance);
        json.number("transmission", window->transmission);
        json.endObject();
    } else {
        json.null("window");
    }
    if (const std::optional<CamerasAcross>& across = site.across) {
        json.beginObject("across");
        json.number("width", across->width);
        json.number("overlap", across->overlap.value_or(std::numeric_limits<double>::quiet_NaN()));
        // An integer has no not-a-number, so an absent count is written as null by hand, unlike
        // the overlap above.
        if (across->maxCameras)
            json.integer("maxCameras", *across->maxCameras);
        else
            json.null("maxCameras");
        json.endObject();
    } else {
        json.null("across");
    }
}

// Runs on the finder's threads: catalogue is shared and only read here, while json, report and
// line belong to the block being made. rank counts from 1; camera is the number by which the
// catalogue is asked for the name.
void WriteMatch(JsonWriter& json, const LensMatchFigures& match, int rank, const FinderCatalogue& catalogue,
                FinderReport& report, std::string& line)
{
    // Kept unconverted, because the report line below is built from the same texts and converted
    // as a whole; converting here as well would convert them twice.
    const std::string& cameraText = catalogue.cameraText(match.camera);
    const std::string& lensText = catalogue.lensText(match.lens, match.fit);
    json.beginObject();
    json.integer("rank", rank);
    json.integer("camera", match.camera);
    json.string("cameraName", CodePage::toUtf8(cameraText));
    json.integer("lens", match.lens);
    json.string("lensText", CodePage::toUtf8(lensText));
    // The enumerator goes out as its number, so reordering the enumeration would change the
    // meaning of the document.
    json.integer("fit", static_cast<int>(match.fit));
    json.string("orientation", OrientationName(match.orientation));
    json.boolean("moving", match.moving);
    json.number("distanceMm", match.distanceMm);
    json.number("areaWidth", match.areaWidth);
    json.number("areaHeight", match.areaHeight);
    json.number("pixelWidth", match.pixelWidth);
    json.number("pixelHeight", match.pixelHeight);
    json.number("spotPixelsWidth", match.spotPixelsWidth);
    json.number("spotPixelsHeight", match.spotPixelsHeight);
    json.number("smallestTargetWidth", match.smallestTargetWidth);
    json.number("smallestTargetHeight", match.smallestTargetHeight);
    json.number("pixelsAcrossWidth", match.pixelsAcrossWidth);
    json.number("pixelsAcrossHeight", match.pixelsAcrossHeight);
    json.number("distanceToSpot", match.distanceToSpot);
    json.number("distanceToSpotPixel", match.distanceToSpotPixel);
    json.number("nearestDistance", match.nearestDistance);
    // null: no detail bounds the distance.
    json.number("farthestDistance", match.farthestDistance);
    WriteMargins(json, match.margins);
    // null without a width across; then the count of cameras, their spacing and overlap.
    if (match.camerasCounted) {
        json.integer("cameras", match.cameras);
        json.number("cameraSpacing", match.cameraSpacing.value_or(std::numeric_limits<double>::quiet_NaN()));
        json.number("cameraOverlap", match.cameraOverlap.value_or(std::numeric_limits<double>::quiet_NaN()));
    } else {
        json.null("cameras");
        json.null("cameraSpacing");
        json.null("cameraOverlap");
    }
    // appendMatch adds to the end, so without this the text of the block's earlier elements would
    // come first. Clearing usually keeps the memory for the next line.
    line.clear();
    report.appendMatch(line, match, rank, cameraText, lensText);
    json.string("text", CodePage::toUtf8(line));
    json.endObject();
}

void WriteMiss(JsonWriter& json, const CameraMiss& miss, FinderReport& report, std::string& line)
{
    json.beginObject();
    json.integer("camera", miss.camera);
    json.string("cameraName", CodePage::toUtf8(miss.cameraText));
    // Names come out in the order of this table, and several can apply at once. With areaTooSmall
    // set and tooCloseLenses at 2, reasons holds "areaTooSmall" and "tooClose", and the count
    // itself follows further down.
    const std::pair<const char*, bool> reasons[] = {
        {"noLensOffered", miss.noLensOffered},       {"areaTooSmall", miss.areaTooSmall},
        {"detailTooCoarse", miss.detailTooCoarse},   {"spotTooLarge", miss.spotTooLarge},
        {"tooClose", miss.tooCloseLenses > 0},       {"offWorkingDistance", miss.offWorkingDistance},
        {"spotBeyondSensor", miss.spotBeyondSensor}, {"windowClips", miss.windowClips},
        {"tooManyCameras", miss.tooManyCameras},
    };
    json.beginArray("reasons");
    for (const auto& [name, given] : reasons)
        if (given)
            json.string(name);
    json.endArray();
    json.integer("offeredLenses", miss.offeredLenses);
    json.integer("tooCloseLenses", miss.tooCloseLenses);
    if (miss.nearest)
        WriteNearest(json, *miss.nearest);
    else
        json.null("nearest");
    line.clear();
    report.appendMiss(line, miss);
    json.string("text", CodePage::toUtf8(line));
    json.endObject();
}

// The elements of a long array go out in blocks of this many, a few blocks for each thread
// made at once.
constexpr std::size_t kElementsPerBlock = 128;

using ElementWriter =
    std::function<void(JsonWriter& part, std::size_t element, FinderReport& report, std::string& line)>;

// One array of the document: where its elements begin, how many and how each is written.
struct ArrayPart
{
    // Held by value, so each block continues from the same position however far the main writer
    // has moved on.
    JsonWriter at; // open at the array, before its first element
    std::size_t elements = 0;
    // Called from several threads at once, so it may read shared data but has to write only
    // through its arguments.
    ElementWriter write;
    // Rounds up: 300 elements give (300 + 127) / 128 = 3 blocks, of 128, 128 and 44 elements, and
    // an empty array gives none.
    std::size_t blocks() const { return (elements + kElementsPerBlock - 1) / kElementsPerBlock; }
};

// The elements of two arrays, one after the other with the text between them, made block by
// block on the finder's threads and written to out in order; the second array's blocks can
// share a round with the first's.
void WriteInBlocks(std::ostream& out, const ArrayPart& first, const std::string& between, const ArrayPart& second,
                   UnitSystem units, Language language)
{
    const std::size_t firstBlocks = first.blocks();
    const std::size_t blockCount = firstBlocks + second.blocks();
    // Blocks made per round, which bounds the text held in memory: if FinderThreads() gives 8,
    // that is 32 blocks or at most 4096 elements.
    const std::size_t window = 4 * FinderThreads();
    std::vector<std::string> parts(std::min(window, blockCount));
    bool betweenWritten = false;
    for (std::size_t start = 0; start < blockCount; start += window) {
        const std::size_t count = std::min(window, blockCount - start);
        // Each call writes only its own slot, so the slots need no lock. The loop after it reads
        // them, so RunBlocks has to return only when the calls are finished.
        RunBlocks(count, [&](std::size_t slot) {
            const std::size_t block = start + slot;
            const ArrayPart& array = block < firstBlocks ? first : second;
            // Blocks are numbered through both arrays. With 300 elements in the first, block 4 is
            // block 1 of the second and begins at its element 128.
            const std::size_t begin = (block < firstBlocks ? block : block - firstBlocks) * kElementsPerBlock;
            const std::size_t end = std::min(array.elements, begin + kElementsPerBlock);
            // Tells the writer whether elements of the array come before this block, since JSON
            // puts a comma between elements but not before the first.
            JsonWriter part = array.at.continuation(begin > 0);
            // The string of the previous round goes into the writer and the finished text comes
            // back through take(), so its memory can serve again.
            part.reuse(std::move(parts[slot]));
            FinderReport report(units, language);
            std::string line;
            for (std::size_t i = begin; i < end; ++i)
                array.write(part, i, report, line);
            parts[slot] = part.take();
        });
        for (std::size_t slot = 0; slot < count; ++slot) {
            // The second array's first block is next, so the first array is complete; with an
            // empty first array this holds at block 0.
            if (start + slot == firstBlocks) {
                out << between;
                betweenWritten = true;
            }
            out << parts[slot];
        }
    }
    // With an empty second array no block number equals firstBlocks, and with both empty the loop
    // does not run at all, yet the text that closes one array and opens the other is still needed.
    if (!betweenWritten)
        out << between;
}

} // namespace

void WriteFinderJson(std::ostream& out, const std::string& cataloguePath, const MeasuringTask& task,
                     const FinderCatalogue& catalogue, const LensFinderAnswer& answer, UnitSystem units,
                     Language language)
{
    JsonWriter json;
    json.beginObject();

    json.beginObject("task");
    json.string("catalogue", cataloguePath);
    json.number("width", task.targetWidth);
    json.number("height", task.targetHeight);
    json.number("distance", task.distance);
    json.number("detail", task.detail.value_or(std::numeric_limits<double>::quiet_NaN()));
    json.boolean("moving", task.moving);
    json.number("speed", task.speed);
    json.integer("averaging", task.averaging);
    json.string("sampling", std::string(SamplingModelName(task.sampling)));
    json.integer("mfov", task.mfov);
    json.number("tiltDeg", task.tiltDeg);
    WriteSite(json, task.site);
    json.string("language", language == Language::German ? "de" : "en");
    // The system of the texts; the numbers keep their units whatever it is.
    json.string("units", std::string(UnitSystemName(units)));
    json.string("text", CodePage::toUtf8(MeasuringTaskText(task, units, language)));
    json.endObject();

    json.beginArray("matches");
    // Sends the head before the blocks are made; the writer stays open at the array, the position
    // that matches copies on the next line.
    out << json.take();
    const ArrayPart matches{json, answer.matchCount(),
                            [&](JsonWriter& part, std::size_t i, FinderReport& report, std::string& line) {
                                LensMatchFigures scratch;
                                WriteMatch(part, RankedMatch(catalogue, task, answer, i, scratch),
                                           static_cast<int>(i + 1), catalogue, report, line);
                            }};
    // Moves the main writer past elements it did not write itself; the flag tells it whether there
    // are any.
    json.follow(json.continuation(matches.elements > 0));
    json.endArray();
    json.beginArray("misses");
    // Closes matches and opens misses. Taken now, but written to out only between the blocks of
    // the two arrays.
    const std::string between = json.take();
    const ArrayPart misses{json, answer.misses.size(),
                           [&](JsonWriter& part, std::size_t i, FinderReport& report, std::string& line) {
                               WriteMiss(part, answer.misses[i], report, line);
                           }};
    WriteInBlocks(out, matches, between, misses, units, language);
    json.follow(json.continuation(misses.elements > 0));
    json.endArray();

    json.endObject();
    // The earlier text was already taken out of the writer, so only the closing part after misses
    // is left to write.
    out << json.text();
}
