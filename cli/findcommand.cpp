// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/findcommand.h"

#include "calculation/lensfinder.h"
#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"
#include "platform/runtime/codepage.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace {

const std::vector<OptionSpec> kOptions{
    {"width", true},     {"height", true},    {"distance", true}, {"detail", true}, {"moving", false}, {"speed", true},
    {"averaging", true}, {"catalogue", true}, {"language", true}, {"json", false},  {"mfov", true},
};

void Require(const CommandLine& options, const char* name)
{
    if (!options.has(name))
        throw UsageError(std::string("find needs --") + name);
}

// The task's sizes must be real: zero or negative ones would let every pair fit.
template <typename T>
T AboveZero(const CommandLine& options, const char* name, T value)
{
    if (!(value > 0))
        throw UsageError(std::string("--") + name + ": \"" + options.text(name, "") + "\" is not above 0");
    return value;
}

LensTask ReadTask(const CommandLine& options)
{
    Require(options, "width");
    Require(options, "height");
    Require(options, "distance");
    LensTask task;
    task.targetWidth = AboveZero(options, "width", options.doubleValue("width", 0));
    task.targetHeight = AboveZero(options, "height", options.doubleValue("height", 0));
    task.distance = AboveZero(options, "distance", options.singleValue("distance", 0));
    if (options.has("detail"))
        task.detail = AboveZero(options, "detail", options.doubleValue("detail", 0));
    task.mfov = MfovOption(options);

    // A moving task without a speed would quietly be answered as a stationary one.
    task.moving = options.has("moving");
    if (!task.moving && (options.has("speed") || options.has("averaging")))
        throw UsageError("--speed and --averaging describe a moving target: give --moving too");
    if (task.moving) {
        if (!options.has("speed"))
            throw UsageError("--moving needs --speed");
        task.speed = AboveZero(options, "speed", options.singleValue("speed", 0));
        task.averaging = options.integerValue("averaging", 1);
        if (task.averaging < 1)
            throw UsageError("--averaging: " + std::to_string(task.averaging) + " is not at least 1");
    }
    return task;
}

const char* OrientationName(CameraOrientation orientation)
{
    return orientation == CameraOrientation::Normal ? "normal" : "rotated";
}

std::string JsonText(const std::string& cataloguePath, const LensTask& task, const LensFinderResult& result,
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
    json.integer("mfov", task.mfov);
    json.string("language", language == Language::German ? "de" : "en");
    json.string("text", CodePage::toUtf8(LensTaskText(task, language)));
    json.endObject();

    json.beginArray("matches");
    int rank = 0;
    for (const LensMatch& match : result.matches) {
        json.beginObject();
        json.integer("rank", ++rank);
        json.integer("camera", match.camera);
        json.string("cameraName", CodePage::toUtf8(match.cameraText));
        json.integer("lens", match.lens);
        json.string("lensText", CodePage::toUtf8(match.lensText));
        json.integer("fit", static_cast<int>(match.fit));
        json.string("orientation", OrientationName(match.orientation));
        json.boolean("moving", match.moving);
        json.number("distanceMm", match.distanceMm);
        json.number("areaWidth", match.areaWidth);
        json.number("areaHeight", match.areaHeight);
        json.number("pixelWidth", match.pixelWidth);
        json.number("pixelHeight", match.pixelHeight);
        json.number("smallestTargetWidth", match.smallestTargetWidth);
        json.number("smallestTargetHeight", match.smallestTargetHeight);
        json.number("pixelsAcrossWidth", match.pixelsAcrossWidth);
        json.number("pixelsAcrossHeight", match.pixelsAcrossHeight);
        json.number("distanceToSpot", match.distanceToSpot);
        json.number("distanceToSpotPixel", match.distanceToSpotPixel);
        json.number("nearestDistance", match.nearestDistance);
        // null: no detail bounds the distance.
        json.number("farthestDistance", match.farthestDistance);
        json.string("text", CodePage::toUtf8(LensMatchText(match, rank, language)));
        json.endObject();
    }
    json.endArray();

    json.beginArray("misses");
    for (const CameraMiss& miss : result.misses) {
        json.beginObject();
        json.integer("camera", miss.camera);
        json.string("cameraName", CodePage::toUtf8(miss.cameraText));
        const std::pair<const char*, bool> reasons[] = {
            {"noLensOffered", miss.noLensOffered},     {"areaTooSmall", miss.areaTooSmall},
            {"detailTooCoarse", miss.detailTooCoarse}, {"spotTooLarge", miss.spotTooLarge},
            {"tooClose", miss.tooCloseLenses > 0},     {"offWorkingDistance", miss.offWorkingDistance},
        };
        json.beginArray("reasons");
        for (const auto& [name, given] : reasons)
            if (given)
                json.string(name);
        json.endArray();
        json.integer("offeredLenses", miss.offeredLenses);
        json.integer("tooCloseLenses", miss.tooCloseLenses);
        json.string("text", CodePage::toUtf8(CameraMissText(miss, language)));
        json.endObject();
    }
    json.endArray();

    json.endObject();
    return json.text();
}

} // namespace

int RunFindCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, kOptions);
    const LensTask task = ReadTask(options);
    const Language language = LanguageOption(options);
    const std::string cataloguePath = options.text("catalogue", "data.txt");

    const std::optional<Catalogue> catalogue = LoadCommandCatalogue(cataloguePath, err);
    if (!catalogue)
        return 1;
    const LensFinderResult result = FindLenses(*catalogue, task, CodePage::multibyte());
    if (options.has("json")) {
        out << JsonText(cataloguePath, task, result, language);
        return 0;
    }
    // Converted at once: a large catalogue gives thousands of lines.
    out << CodePage::toUtf8(LensFinderText(task, result, language));
    return 0;
}
