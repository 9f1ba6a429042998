// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/plancommand.h"

#include "calculation/fov/lenslist.h"
#include "calculation/planning/planning.h"
#include "calculation/planning/plantexts.h"
#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/numberscan.h"

#include <cmath>
#include <ostream>

namespace {

const std::vector<OptionSpec> kOptions{
    {"catalogue", true}, {"camera", true},      {"lens", true},     {"distances", true},
    {"mfov", true},      {"tilt", true},        {"moving", false},  {"speed", true},
    {"averaging", true}, {"target-size", true}, {"language", true}, {"json", false},
};

constexpr std::size_t kMostDistances = 50;

// "1,2.5,10": each value wholly a number above 0, read in single precision like a field.
std::vector<float> ReadDistances(const std::string& list)
{
    std::vector<float> distances;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string value = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const WholeNumber<float> number = ParseWholeFloat(value);
        if (number.status == WholeNumberStatus::OutOfRange)
            throw UsageError("--distances: \"" + value + "\" is out of range");
        if (number.status != WholeNumberStatus::Number)
            throw UsageError("--distances: \"" + value + "\" is not a number");
        if (!(number.value > 0))
            throw UsageError("--distances: \"" + value + "\" is not above 0");
        distances.push_back(number.value);
        if (distances.size() > kMostDistances)
            throw UsageError("--distances: more than " + std::to_string(kMostDistances) + " values");
        if (comma == std::string::npos)
            return distances;
        start = comma + 1;
    }
}

PlanRequest ReadRequest(const CommandLine& options)
{
    PlanRequest request;
    if (options.has("distances"))
        request.distances = ReadDistances(options.text("distances", ""));
    request.mfov = MfovOption(options);
    request.tiltDeg = options.doubleValue("tilt", 0);
    if (!(request.tiltDeg >= 0 && request.tiltDeg < 90))
        throw UsageError("--tilt: \"" + options.text("tilt", "") + "\" is not from 0 to below 90");

    request.moving = options.has("moving");
    if (!request.moving && (options.has("speed") || options.has("averaging")))
        throw UsageError("--speed and --averaging describe a moving target: give --moving too");
    if (request.moving) {
        if (!options.has("speed"))
            throw UsageError("--moving needs --speed");
        request.speed = options.singleValue("speed", 0);
        if (!(request.speed > 0))
            throw UsageError("--speed: \"" + options.text("speed", "") + "\" is not above 0");
        request.averaging = options.integerValue("averaging", 1);
        if (request.averaging < 1)
            throw UsageError("--averaging: " + std::to_string(request.averaging) + " is not at least 1");
    }
    if (options.has("target-size")) {
        request.targetSizeM = options.doubleValue("target-size", 0);
        if (!(*request.targetSizeM > 0))
            throw UsageError("--target-size: \"" + options.text("target-size", "") + "\" is not above 0");
    }
    return request;
}

void Optional(JsonWriter& json, const char* key, const std::optional<double>& value)
{
    if (value)
        json.number(key, *value);
    else
        json.null(key);
}

void WriteColumn(JsonWriter& json, const PlanColumn& column)
{
    json.beginObject();
    json.number("distanceM", column.distanceM);
    json.boolean("belowMinimumDistance", column.belowMinimumDistance);
    json.number("areaWidth", column.areaWidth);
    json.number("areaHeight", column.areaHeight);
    json.number("pixelWidth", column.pixelWidth);
    json.number("pixelHeight", column.pixelHeight);
    Optional(json, "mfovWidth", column.mfovWidth);
    Optional(json, "mfovHeight", column.mfovHeight);

    json.beginObject("tilt");
    Optional(json, "areaNear", column.tilt.areaNear);
    Optional(json, "areaFar", column.tilt.areaFar);
    Optional(json, "areaHeight", column.tilt.areaHeight);
    Optional(json, "pixelHeight", column.tilt.pixelHeight);
    Optional(json, "mfovHeight", column.tilt.mfovHeight);
    json.endObject();

    if (column.depthOfField) {
        json.beginObject("depthOfField");
        json.number("nearM", column.depthOfField->nearM);
        // null: sharp to infinity.
        Optional(json, "farM", column.depthOfField->farM);
        json.endObject();
    } else {
        json.null("depthOfField");
    }
    Optional(json, "pixelsOnTarget", column.pixelsOnTarget);

    if (column.moving) {
        const PlanColumnMoving& moving = *column.moving;
        json.beginObject("moving");
        json.number("advance", moving.advance);
        json.number("acrossLine", moving.acrossLine);
        json.number("gap", moving.gap);
        json.number("coverage", moving.coverage);
        json.number("requiredFrequency", moving.requiredFrequency);
        json.number("maxAveragingWithoutGaps", moving.maxAveragingWithoutGaps);
        json.endObject();
    } else {
        json.null("moving");
    }
    json.endObject();
}

std::string JsonText(int camera, const std::string& cameraName, int lensEntry, const LensListEntry& entry,
                     const PlanResult& plan, Language language)
{
    JsonWriter json;
    json.beginObject();
    json.integer("camera", camera);
    json.string("cameraName", CodePage::toUtf8(cameraName));
    json.integer("lens", lensEntry);
    json.integer("lensNumber", entry.lensIndex);
    json.string("lensText", CodePage::toUtf8(entry.text));
    json.integer("fit", static_cast<int>(entry.fit));
    json.boolean("closeUp", plan.closeUp);
    json.integer("mfov", plan.mfov);
    json.number("tiltDeg", plan.tiltDeg);
    Optional(json, "ifovHMrad", plan.ifovHMrad);
    Optional(json, "ifovVMrad", plan.ifovVMrad);
    Optional(json, "distanceToSpotPixel", plan.distanceToSpotPixel);
    Optional(json, "distanceToSpotMfov", plan.distanceToSpotMfov);
    Optional(json, "hyperfocalM", plan.hyperfocalM);
    Optional(json, "airyDiameterUm", plan.airyDiameterUm);
    Optional(json, "airyToPitch", plan.airyToPitch);

    if (plan.moving) {
        json.beginObject("moving");
        json.number("speed", plan.moving->speed);
        json.integer("averaging", plan.moving->averaging);
        json.number("measuringFrequency", plan.moving->measuringFrequency);
        json.endObject();
    } else {
        json.null("moving");
    }
    if (plan.recognition) {
        json.beginObject("recognition");
        json.number("targetSizeM", plan.recognition->targetSizeM);
        json.number("detectionM", plan.recognition->detectionM);
        json.number("recognitionM", plan.recognition->recognitionM);
        json.number("identificationM", plan.recognition->identificationM);
        json.endObject();
    } else {
        json.null("recognition");
    }

    json.beginArray("columns");
    for (const PlanColumn& column : plan.columns)
        WriteColumn(json, column);
    json.endArray();

    json.beginArray("notes");
    for (const PlanNote& note : plan.notes)
        json.string(CodePage::toUtf8(PlanNoteText(note, plan, language)));
    json.endArray();

    json.endObject();
    return json.text();
}

} // namespace

int RunPlanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, kOptions);

    // Everything the command line alone can refuse is refused before the file is read.
    const std::string cataloguePath = options.text("catalogue", "data.txt");
    const std::int32_t camera = options.integerValue("camera", 0);
    const std::int32_t lensEntry = options.integerValue("lens", 0);
    const PlanRequest request = ReadRequest(options);
    const Language language = LanguageOption(options);

    const std::optional<Catalogue> loaded = LoadCommandCatalogue(cataloguePath, err);
    if (!loaded)
        return 1;
    const Catalogue& catalogue = *loaded;

    const std::vector<LensListEntry> entries =
        CommandLensList(catalogue, cataloguePath, camera, lensEntry, CodePage::multibyte());
    if (entries.empty())
        throw UsageError("camera " + std::to_string(camera) + " offers no lens");

    const LensListEntry& entry = entries[static_cast<std::size_t>(lensEntry)];
    const PlanSubject subject{catalogue.camera(camera), catalogue.lens(entry.lensIndex), entry.fit};
    if (request.moving && !subject.camera.isLineCamera())
        throw UsageError("--moving needs a line camera: camera " + std::to_string(camera) + " is an area camera");

    const PlanResult plan = CalculatePlan(subject, request);
    if (options.has("json")) {
        out << JsonText(camera, subject.camera.name, lensEntry, entry, plan, language);
        return 0;
    }
    for (const std::string& line : PlanReportLines(subject.camera.name, entry.text, plan, language))
        out << CodePage::toUtf8(line) << '\n';
    return 0;
}
