// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/plancommand.h"

#include "calculation/fov/lenslist.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/planning.h"
#include "calculation/planning/plantexts.h"
#include "calculation/planning/taskinput.h"
#include "calculation/quantity/quantitytext.h"
#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"
#include "cli/planningoptions.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// The flag is false for moving and json, which are read only by their presence through has(); the
// other options carry a value.
const std::vector<OptionSpec> kOptions{
    {"catalogue", true}, {"camera", true},  {"lens", true},  {"distances", true}, {"mfov", true},
    {"tilt", true},      {"moving", false}, {"speed", true}, {"averaging", true}, {"target-size", true},
    {"language", true},  {"json", false},   {"units", true}, {"detail", true},    {"sampling", true},
    {"criteria", true},  {"height", true},
};

std::vector<OptionSpec> PlanOptions()
{
    // A copy, since the shared list is const and the site options must follow it. The two
    // SiteOptionSpecs() calls in the insert have to give iterators of one and the same container,
    // so that function must not build a fresh list per call.
    std::vector<OptionSpec> options = kOptions;
    options.insert(options.end(), SiteOptionSpecs().begin(), SiteOptionSpecs().end());
    return options;
}

// The camera's place, the window, the air and the cameras across, read as the planner
// reads its fields; a camera above a floor gives the plan its one distance and its tilt.
void ReadSite(const CommandLine& options, UnitSystem units, PlanRequest& request)
{
    // ReadRequest has already stored --distances and --tilt when this runs, and the mounting below
    // overwrites both. Without this check a value the user gave would be dropped silently.
    for (const char* placed : {"distances", "tilt"})
        if (options.has("height") && options.has(placed))
            throw UsageError(std::string("--height places the camera and so gives the ") + placed + ": give --" + placed
                             + " or --height");
    TaskFieldTexts texts;
    ReadSiteOptions(options, "height", texts);
    const SiteReading site = ReadSiteFields(texts, units);
    // Only the first problem is reported, under the name of the option its field came from. The
    // name "height" passed here must match the one given to ReadSiteOptions, or the message would
    // point at another option.
    if (!site.problems.empty()) {
        const TaskFieldProblem& problem = site.problems.front();
        throw UsageError(std::string("--") + SiteOptionOf(problem.field, "height") + ": "
                         + TaskFieldProblemReason(problem, Language::English));
    }
    request.site = site.site;
    // Without a mounting the distances and tilt read earlier stay as they are. With one, the whole
    // list is replaced by a single distance, so the plan has one distance however many the default
    // would give.
    if (site.mounting) {
        request.distances = std::vector<float>{static_cast<float>(site.mounting->distanceM)};
        request.tiltDeg = site.mounting->tiltDeg;
    }
}

constexpr std::size_t kMostDistances = 50;

// One value of a task option, read by the planner's rule for its field.
double TaskOption(TaskField field, const char* option, const std::string& text, UnitSystem units)
{
    const TaskNumber number = ReadTaskNumber(field, text, units);
    // Every numeric task option passes through here, so a bad value ends as a UsageError naming
    // its option, which main turns into status 2.
    if (number.problem)
        throw UsageError(std::string("--") + option + ": "
                         + TaskFieldProblemReason(*number.problem, Language::English));
    // Relies on ReadTaskNumber giving a value whenever it reports no problem. Callers narrow the
    // double to the type of their request field.
    return *number.value;
}

// "1,2.5,10": each value a distance as the planner's distance field reads it.
std::vector<float> ReadDistances(const std::string& list, UnitSystem units)
{
    std::vector<float> distances;
    std::size_t start = 0;
    // For "1,2.5,10" start is 0, 2 and 6, giving "1", "2.5" and "10"; the last piece has no comma
    // after it and ends the loop. An empty piece, as after a trailing comma, is not skipped but
    // goes to TaskOption as an empty text.
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string value = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        distances.push_back(static_cast<float>(TaskOption(TaskField::Distance, "distances", value, units)));
        // Tested after the push, so 50 values pass and the 51st is refused before any later one is
        // read.
        if (distances.size() > kMostDistances)
            throw UsageError("--distances: more than " + std::to_string(kMostDistances) + " values");
        if (comma == std::string::npos)
            return distances;
        start = comma + 1;
    }
}

// Turns the options into a request without needing the catalogue. An option that is absent leaves
// the request's own default in place, which is why most reads are guarded by has(). Limits that
// depend on the camera or lens are checked later, in RunPlanCommand.
PlanRequest ReadRequest(const CommandLine& options, UnitSystem units)
{
    PlanRequest request;
    if (options.has("distances"))
        request.distances = ReadDistances(options.text("distances", ""), units);
    if (options.has("mfov"))
        request.mfov = static_cast<int>(TaskOption(TaskField::Mfov, "mfov", options.text("mfov", ""), units));
    if (options.has("tilt"))
        request.tiltDeg = TaskOption(TaskField::Tilt, "tilt", options.text("tilt", ""), units);

    CheckMovingOptions(options);
    request.moving = options.has("moving");
    // The detail decides how much a moving target's averaging may smear.
    if (!request.moving && options.has("detail"))
        throw UsageError("--detail sets the averaging a moving target allows: give --moving too");
    // Sampling, detail, speed and averaging are touched only for a moving target. Speed is read
    // without a has() test, unlike detail and averaging: a moving plan takes it from the option,
    // not from a default.
    if (request.moving) {
        request.sampling = SamplingOption(options);
        if (options.has("detail"))
            request.detail = TaskOption(TaskField::Detail, "detail", options.text("detail", ""), units);
        request.speed = static_cast<float>(TaskOption(TaskField::Speed, "speed", options.text("speed", ""), units));
        if (options.has("averaging"))
            request.averaging = static_cast<std::int32_t>(
                TaskOption(TaskField::Averaging, "averaging", options.text("averaging", ""), units));
    }
    if (options.has("target-size"))
        request.targetSizeM = TaskOption(TaskField::TargetSize, "target-size", options.text("target-size", ""), units);
    request.criteria = CriteriaOption(options);
    // Comes after the distances and tilt are stored, as a mounting has the last word on both.
    ReadSite(options, units, request);
    return request;
}

// A figure's value in the JSON's unit: sizes in mm, the keys ending in M, Um or Mrad in
// metres, micrometres and milliradians, whatever the unit system of the text.
void WriteFigure(JsonWriter& json, const PlanFigure& figure, const PlanResult& plan, const PlanColumn* column)
{
    const std::string key(figure.key);
    const PlanFigureValue value = figure.value(plan, column);
    // JSON has no infinity, so an infinite figure is written like a missing one. This precedes the
    // switch, so a text figure too needs a value before its words are written.
    if (!value.value || value.infinite) {
        json.null(key.c_str());
        return;
    }
    switch (figure.kind) {
    case QuantityKind::Text:
        // A choice by its name, as the option takes it: "averaged", "johnson".
        json.string(key.c_str(), figure.jsonWords(plan));
        return;
    case QuantityKind::Flag:
        json.boolean(key.c_str(), *value.value != 0);
        return;
    // Counts of the moving group are written as integers, which cuts off a fraction and ignores
    // jsonScale. Other counts leave the switch and are written as scaled numbers, so 3.6 stays
    // 3.6.
    case QuantityKind::Count:
        if (figure.group == PlanFigureGroup::Moving) {
            json.integer(key.c_str(), static_cast<long long>(*value.value));
            return;
        }
        break;
    default:
        break;
    }
    // With a jsonScale of 1000, for example, a value of 0.5 is written as 500.
    json.number(key.c_str(), *value.value * figure.jsonScale);
}

// The figures of one scope in the list's order, each group as one object where its first
// figure stands, null where the group does not apply.
void WriteFigures(JsonWriter& json, const PlanResult& plan, const PlanColumn* column, PlanFigureScope scope)
{
    // Groups already written, so that no key appears twice in the object. For figures of group A,
    // no group and group A again, the first writes A's object with both members, the second stands
    // alone and the third is skipped.
    std::vector<PlanFigureGroup> written;
    const std::span<const PlanFigure> figures = PlanFigures();
    for (const PlanFigure& figure : figures) {
        if (figure.scope != scope)
            continue;
        if (figure.group == PlanFigureGroup::None) {
            WriteFigure(json, figure, plan, column);
            continue;
        }
        if (std::find(written.begin(), written.end(), figure.group) != written.end())
            continue;
        // Noted before the test below, so that a group that does not apply gives one null and not
        // one for each of its figures.
        written.push_back(figure.group);
        const std::string key(PlanFigureGroupKey(figure.group));
        if (!PlanFigureGroupApplies(figure.group, plan, column)) {
            json.null(key.c_str());
            continue;
        }
        json.beginObject(key.c_str());
        // Runs over the whole list again, because a group's figures need not stand next to each
        // other.
        for (const PlanFigure& member : figures)
            if (member.scope == scope && member.group == figure.group)
                WriteFigure(json, member, plan, column);
        json.endObject();
    }
}

// Builds the whole document in memory. Names and notes pass through CodePage::toUtf8 first, since
// JsonWriter takes only UTF-8, and each begin call needs its end call for the brackets and
// indentation to come out right.
std::string JsonText(int camera, const std::string& cameraName, int lensEntry, const LensListEntry& entry,
                     const PlanResult& plan, UnitSystem units, Language language)
{
    JsonWriter json;
    json.beginObject();
    json.integer("camera", camera);
    json.string("cameraName", CodePage::toUtf8(cameraName));
    // The position in the camera's lens list, as --lens takes it; lensNumber below is the lens's
    // index in the catalogue.
    json.integer("lens", lensEntry);
    json.integer("lensNumber", entry.lensIndex);
    json.string("lensText", CodePage::toUtf8(entry.text));
    json.integer("fit", static_cast<int>(entry.fit));
    json.boolean("closeUp", plan.closeUp);
    json.integer("mfov", plan.mfov);
    json.number("tiltDeg", plan.tiltDeg);
    // The system of the notes' texts; the numbers keep their units whatever it is.
    json.string("units", std::string(UnitSystemName(units)));
    WriteFigures(json, plan, nullptr, PlanFigureScope::Plan);

    json.beginArray("columns");
    // A plan without columns leaves an empty array, written as [].
    for (const PlanColumn& column : plan.columns) {
        json.beginObject();
        WriteFigures(json, plan, &column, PlanFigureScope::Column);
        json.endObject();
    }
    json.endArray();

    json.beginArray("notes");
    for (const PlanNote& note : plan.notes)
        json.string(CodePage::toUtf8(PlanNoteText(note, plan, units, language)));
    json.endArray();

    json.endObject();
    return json.text();
}

} // namespace

// Returns 0 when the plan is written and 1 when the catalogue cannot be loaded. Refused options
// leave as UsageError, which main reports with status 2.
int RunPlanCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, PlanOptions());

    // Everything the command line alone can refuse is refused before the file is read.
    const std::string cataloguePath = options.text("catalogue", "data.txt");
    const std::int32_t camera = options.integerValue("camera", 0);
    const std::int32_t lensEntry = options.integerValue("lens", 0);
    const UnitSystem units = UnitsOption(options);
    const PlanRequest request = ReadRequest(options, units);
    const Language language = LanguageOption(options);

    const std::optional<Catalogue> loaded = LoadCommandCatalogue(cataloguePath, err);
    if (!loaded)
        return 1;
    // Refers into loaded, which therefore has to live until the output is written.
    const Catalogue& catalogue = *loaded;

    const std::vector<LensListEntry> entries =
        CommandLensList(catalogue, cataloguePath, camera, lensEntry, CodePage::multibyte());
    if (entries.empty())
        throw UsageError("camera " + std::to_string(camera) + " offers no lens");

    const LensListEntry& entry = entries[static_cast<std::size_t>(lensEntry)];
    // The fit comes from the list entry, not from the lens, so the entry has to be looked up
    // first.
    const PlanSubject subject{catalogue.camera(camera), catalogue.lens(entry.lensIndex), entry.fit};
    // What this pair cannot plan at all: a spot of more pixels than the sensor has along a
    // side, a distance at or inside the focal length.
    if (request.mfov > MostSpotPixels(subject.camera))
        throw UsageError("--mfov: " + std::to_string(request.mfov) + " is more than the "
                         + std::to_string(MostSpotPixels(subject.camera)) + " pixels of camera "
                         + std::to_string(camera) + (subject.camera.isLineCamera() ? "'s line" : "'s shorter side"));
    // Needs the chosen lens, so it cannot be done in ReadRequest. It covers the default distances
    // as well as given ones, and the first that fails ends the command.
    for (float distance : request.distancesOrDefault())
        if (const std::optional<PlanDistanceProblem> problem = PlanDistanceProblemAt(subject, distance))
            throw UsageError("--distances: " + QuantityText(QuantityKind::Distance, distance, units, 2)
                             + ": the distance must be larger than the focal length of "
                             + QuantityText(QuantityKind::Length, problem->focalLengthMm, units, 1));
    const PlanResult plan = CalculatePlan(subject, request);
    // The JSON is already UTF-8 as JsonText returns it, while the report lines below are converted
    // one by one as they are written.
    if (options.has("json")) {
        out << JsonText(camera, subject.camera.name, lensEntry, entry, plan, units, language);
        return 0;
    }
    for (const std::string& line : PlanReportLines(subject.camera.name, entry.text, plan, units, language))
        out << CodePage::toUtf8(line) << '\n';
    return 0;
}
