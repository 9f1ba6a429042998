// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/cataloguecommand.h"

#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogueloader.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"
#include "cli/tablehost.h"
#include "platform/runtime/codepage.h"

#include <ostream>
#include <utility>

namespace {

// Runs one field-of-view calculation from the command line and prints it as JSON or as table text.
// RunCatalogueCommand reads the options, loads the catalogue, picks a camera and an entry of its
// lens list, and hands a request and a TableHost to RunCalculateSequence. The host carries the
// input fields in, and afterwards its fields, messages and tables supply the output. The code page
// has to be set before the catalogue is loaded, since names and messages are converted to UTF-8
// from it only when written. Results go to out, errors and messages to err.
const std::vector<OptionSpec> kOptions{
    {"catalogue", true}, {"camera", true}, {"lens", true},      {"s1", true},       {"s2", true},       {"s3", true},
    {"moving", false},   {"speed", true},  {"averaging", true}, {"language", true}, {"codepage", true}, {"json", false},
};

// Needs a count of at least 1, since 0 would read "0 to -1"; both calls in CommandLensList are
// reached only with a list that is not empty. A count of 3 gives "0 to 2".
std::string range(int count)
{
    return "0 to " + std::to_string(count - 1);
}

// Writes one angle as a nested object with both units, so a reader need not convert: 0.5 radians
// also appears as about 28.65 degrees. It must be called while an object is open, because it adds
// a key to it.
void WriteAngle(JsonWriter& json, const char* key, double radians)
{
    json.beginObject(key);
    json.number("radians", radians);
    json.number("degrees", radians * kDegreesPerRadian);
    json.endObject();
}

// Call it only after RunCalculateSequence has filled outcome and host. The inputs are taken from
// the outcome, not from the command line, so they show what was calculated with. Each beginObject
// or beginArray needs its matching end call in the same order.
std::string JsonText(const std::string& cataloguePath, int camera, int lensEntry, const LensListEntry& entry,
                     const CalculateRequest& request, const CalculateOutcome& outcome, const TableHost& host)
{
    const FovInputs& inputs = outcome.inputs;
    const FovResult& result = outcome.result;
    JsonWriter json;
    json.beginObject();

    json.beginObject("inputs");
    json.string("catalogue", cataloguePath);
    json.integer("camera", camera);
    json.string("cameraName", CodePage::toUtf8(inputs.camera.name));
    // Two different numbers: lensEntry is the position in this camera's lens list, as given to
    // --lens, while lensIndex comes from the entry itself.
    json.integer("lensEntry", lensEntry);
    json.integer("lens", entry.lensIndex);
    json.string("lensName", CodePage::toUtf8(inputs.lens.name));
    json.string("lensText", CodePage::toUtf8(entry.text));
    json.integer("fit", static_cast<int>(inputs.fit));
    json.number("s1", inputs.s1);
    json.number("s2", inputs.s2);
    json.number("s3", inputs.s3);
    json.number("speed", inputs.speed);
    json.integer("averaging", inputs.averaging);
    json.boolean("movingSelected", inputs.movingSelected);
    json.string("language", request.language == Language::German ? "de" : "en");
    json.integer("codepage", CodePage::ansi());
    json.integer("multibyteCodePage", request.multibyteCodePage);
    json.endObject();

    json.number("sensorWidth", result.sensorWidth);
    json.number("sensorHeight", result.sensorHeight);
    json.boolean("closeUp", result.closeUp);
    json.integer("shape", static_cast<int>(result.shape));

    json.beginObject("angles");
    WriteAngle(json, "hfov", result.hfov);
    WriteAngle(json, "vfov", result.vfov);
    WriteAngle(json, "ifovH", result.ifovH);
    WriteAngle(json, "ifovV", result.ifovV);
    WriteAngle(json, "resolvableFovH", result.resolvableFovH);
    WriteAngle(json, "resolvableFovV", result.resolvableFovV);
    json.endObject();

    json.beginArray("columns");
    // filledColumns() sets the length of the array, so columns the calculation left unfilled do
    // not appear as objects of zeros.
    for (int column = 0; column < result.filledColumns(); ++column) {
        const DistanceResult& values = result.columns[static_cast<std::size_t>(column)];
        json.beginObject();
        json.number("distanceMm", values.distanceMm);
        json.number("targetWidth", values.targetWidth);
        json.number("targetHeight", values.targetHeight);
        json.number("pixelWidth", values.pixelWidth);
        json.number("pixelHeight", values.pixelHeight);
        json.number("minTargetWidth", values.minTargetWidth);
        json.number("minTargetHeight", values.minTargetHeight);
        json.number("movingMinTargetWidth", values.movingMinTargetWidth);
        json.number("movingMinTargetHeight", values.movingMinTargetHeight);
        json.endObject();
    }
    json.endArray();

    json.beginArray("corrections");
    for (const DistanceCorrection& correction : result.corrections) {
        json.beginObject();
        json.integer("index", correction.index);
        json.number("minDistance", correction.minDistance);
        json.endObject();
    }
    json.endArray();

    // What the main window's distance fields hold afterwards (corrected ones rounded).
    json.beginObject("fieldsAfter");
    json.number("s1", host.fields().s1);
    json.number("s2", host.fields().s2);
    json.number("s3", host.fields().s3);
    json.endObject();

    json.boolean("moving", result.moving);
    json.number("integrationTime", result.integrationTime);
    json.number("measuringFrequency", result.measuringFrequency);
    json.number("motionBlur", result.motionBlur);

    json.beginArray("messages");
    for (const std::string& message : host.messages())
        json.string(CodePage::toUtf8(message));
    json.endArray();

    json.endObject();
    return json.text();
}

} // namespace

// Returns an empty optional after reporting the error on err, so a caller only has to test the
// result and stop.
std::optional<Catalogue> LoadCommandCatalogue(const std::string& path, std::ostream& err)
{
    CatalogueLoadResult loaded = LoadCatalogue(path);
    if (!loaded.catalogue) {
        // The second text is a fallback that still names the path should a result arrive with
        // neither catalogue nor error.
        const std::string message = loaded.error ? loaded.error->message : path + ": cannot be read";
        err << "lumaro-calc: " << CodePage::toUtf8(message) << '\n';
        // A relative path names the file only together with the working folder.
        if (loaded.error && loaded.error->fullPath != path)
            err << "lumaro-calc: full path: " << loaded.error->fullPath << '\n';
    }
    // The move is needed because a member of a local object is not moved by a plain return;
    // without it the whole catalogue would be copied.
    return std::move(loaded.catalogue);
}

// Throws UsageError for a camera or lens entry out of range; with 3 entries, --lens 3 is refused
// with "entries 0 to 2". An empty list is returned without checking lensEntry, and the caller must
// handle it before indexing.
std::vector<LensListEntry> CommandLensList(const Catalogue& catalogue, const std::string& path, int camera,
                                           int lensEntry, int multibyteCodePage)
{
    if (catalogue.cameraCount() == 0)
        throw UsageError(path + " holds no camera");
    // Checked before the lens list is built, because that call takes camera as its index.
    if (camera < 0 || camera >= catalogue.cameraCount())
        throw UsageError("--camera " + std::to_string(camera) + " is outside the catalogue (cameras "
                         + range(catalogue.cameraCount()) + ")");
    std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, camera, multibyteCodePage);
    if (!entries.empty() && (lensEntry < 0 || lensEntry >= static_cast<int>(entries.size())))
        throw UsageError("--lens " + std::to_string(lensEntry) + " is outside the lens list of camera "
                         + std::to_string(camera) + " (entries " + range(static_cast<int>(entries.size())) + ")");
    return entries;
}

// Returns 0 when a result was written, 1 when the catalogue could not be loaded and 2 when nothing
// was calculated. UsageError is not caught here, so the caller has to handle it.
int RunCatalogueCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, kOptions);

    // Everything the command line alone can refuse is refused before the file is read.
    const std::string cataloguePath = options.text("catalogue", "data.txt");
    const std::int32_t camera = options.integerValue("camera", 0);
    const std::int32_t lensEntry = options.integerValue("lens", 0);
    // The defaults are the fields as the main window opens with them.
    MainWindowInputs fields;
    // Each field is passed as its own default, so an option that is left out keeps the opening
    // value.
    fields.s1 = options.singleValue("s1", fields.s1);
    fields.s2 = options.singleValue("s2", fields.s2);
    fields.s3 = options.singleValue("s3", fields.s3);
    fields.speed = options.singleValue("speed", fields.speed);
    fields.averaging = options.integerValue("averaging", fields.averaging);
    fields.movingSelected = options.has("moving");

    const Language language = LanguageOption(options);
    if (options.has("codepage")) {
        const std::string given = options.text("codepage", "");
        const int codePage = CodePage::parse(given);
        // 0 is parse's answer for text it does not accept, so it must not reach setAnsi.
        if (codePage == 0)
            throw UsageError("--codepage: \"" + given
                             + "\" is not a code page this system knows "
                               "(for example 1252, 932, 936, 949, 950)");
        // Must come before the load, which converts a UTF-8 catalogue to the ANSI code page, and
        // before multibyte() is asked below.
        CodePage::setAnsi(codePage);
    }

    const std::optional<Catalogue> loaded = LoadCommandCatalogue(cataloguePath, err);
    if (!loaded)
        return 1;
    const Catalogue& catalogue = *loaded;

    const int multibyteCodePage = CodePage::multibyte();
    const std::vector<LensListEntry> entries =
        CommandLensList(catalogue, cataloguePath, camera, lensEntry, multibyteCodePage);

    // CommandLensList has already checked lensEntry against a list with entries, so the index is
    // in range. For an empty list the default entry is only a filler: the request gets a null
    // pointer instead.
    const LensListEntry entry = entries.empty() ? LensListEntry{} : entries[static_cast<std::size_t>(lensEntry)];
    const CalculateRequest request =
        BuildCalculateRequest(catalogue, camera, entries.empty() ? nullptr : &entry, language, multibyteCodePage);

    TableHost host(fields);
    const std::optional<CalculateOutcome> outcome = RunCalculateSequence(request, host);
    // Printed before the outcome is tested, so that messages also reach the user when the command
    // ends with 2.
    for (const std::string& message : host.messages())
        err << CodePage::toUtf8(message) << '\n';
    if (!outcome)
        return 2; // the camera offers no lens: nothing was calculated

    if (options.has("json")) {
        out << JsonText(cataloguePath, camera, lensEntry, entry, request, *outcome, host);
    } else {
        out << CodePage::toUtf8(BuildClipboardText(host.table(ResultGrid::Setup), host.table(ResultGrid::Angle),
                                                   host.table(ResultGrid::Distance)));
    }
    return 0;
}
