// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/findcommand.h"

#include "calculation/finder/lensfinder.h"
#include "calculation/planning/taskinput.h"
#include "cli/cataloguecommand.h"
#include "cli/commandline.h"
#include "cli/findjson.h"
#include "cli/planningoptions.h"
#include "platform/runtime/codepage.h"

#include <ostream>

namespace {

// Answers one lens-finder task: parses the options, builds the task, loads the catalogue, searches
// it and writes a report or JSON. The task is built by handing the option texts to the planner's
// field reader, together with the unit system, instead of using the numeric getters of
// CommandLine. The options are checked before the catalogue is loaded, so a wrong command line is
// refused whatever the state of the file; a catalogue that cannot be loaded ends the run with
// status 1.
const std::vector<OptionSpec> kOptions{
    {"width", true},       {"height", true},    {"distance", true},  {"detail", true},   {"moving", false},
    {"speed", true},       {"averaging", true}, {"catalogue", true}, {"language", true}, {"json", false},
    {"mfov", true},        {"units", true},     {"tilt", true},      {"sampling", true}, {"mounting-height", true},
    {"max-cameras", true},
};

// In this command --height is the target's height, so the site readers are told under which name
// the camera's height is given.
constexpr const char* kMountingHeightOption = "mounting-height";

// Works on a copy, leaving kOptions as it is. The two iterators come from separate calls, so
// SiteOptionSpecs has to return the same container each time.
std::vector<OptionSpec> FindOptions()
{
    std::vector<OptionSpec> options = kOptions;
    options.insert(options.end(), SiteOptionSpecs().begin(), SiteOptionSpecs().end());
    return options;
}

// Tests presence only; "--width=" passes here and its empty text is left to the field reader.
void Require(const CommandLine& options, const char* name)
{
    if (!options.has(name))
        throw UsageError(std::string("find needs --") + name);
}

// The option that fills a task field.
const char* OptionOf(TaskField field)
{
    switch (field) {
    case TaskField::Width:
        return "width";
    case TaskField::Height:
        return "height";
    case TaskField::Distance:
        return "distance";
    case TaskField::Detail:
        return "detail";
    case TaskField::Mfov:
        return "mfov";
    case TaskField::Tilt:
        return "tilt";
    case TaskField::Speed:
        return "speed";
    case TaskField::Averaging:
        return "averaging";
    case TaskField::TargetSize:
        return "target-size";
    case TaskField::MountingHeight:
    case TaskField::Horizontal:
    case TaskField::Depression:
    case TaskField::WindowDiameter:
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
    case TaskField::WindowDistance:
    case TaskField::WindowTransmission:
    case TaskField::AirTemperature:
    case TaskField::Humidity:
    case TaskField::Across:
    case TaskField::Overlap:
    case TaskField::MaxCameras:
        return SiteOptionOf(field, kMountingHeightOption);
    }
    // Reached only by a value outside the listed fields; with no default case, a compiler can warn
    // when a new field lacks its option.
    return "width";
}

// The planner's reading of the task, so that both refuse the same inputs with the same words.
MeasuringTask ReadTask(const CommandLine& options, UnitSystem units)
{
    // Several cameras across cover the whole width; a camera above a floor has its distance.
    if (options.has("width") && options.has("across"))
        throw UsageError("--across is the target's whole width across the view: give --width or --across");
    // With --across the width text stays empty, since the two options were just ruled out
    // together.
    if (!options.has("across"))
        Require(options, "width");
    Require(options, "height");
    if (options.has("distance") && options.has(kMountingHeightOption))
        throw UsageError("--mounting-height places the camera and so gives the distance: give --distance or "
                         "--mounting-height");
    if (options.has("tilt") && options.has(kMountingHeightOption))
        throw UsageError("--mounting-height places the camera and so gives the tilt: give --tilt or "
                         "--mounting-height");
    if (!options.has(kMountingHeightOption))
        Require(options, "distance");
    // A moving task without a speed would quietly be answered as a stationary one.
    CheckMovingOptions(options);
    const bool moving = options.has("moving");

    TaskFieldTexts texts;
    texts.width = options.text("width", "");
    texts.height = options.text("height", "");
    texts.distance = options.text("distance", "");
    texts.detail = options.text("detail", "");
    // Options with a default fall back to the text the structure starts with, so the default is
    // kept in one place; those without fall back to an empty text.
    texts.mfov = options.text("mfov", texts.mfov);
    texts.tilt = options.text("tilt", texts.tilt);
    texts.moving = moving;
    texts.speed = options.text("speed", "");
    texts.averaging = options.text("averaging", texts.averaging);
    ReadSiteOptions(options, kMountingHeightOption, texts);
    TaskReading reading = ReadTaskFields(texts, units);
    // An empty --detail is refused like an empty required field, not taken as left out.
    if (options.has("detail") && texts.detail.find_first_not_of(" \t") == std::string::npos)
        reading.problems.insert(reading.problems.begin(),
                                TaskFieldProblem{TaskField::Detail, TaskFieldFault::Missing, ""});
    // One problem is reported at a time, the first; an empty --detail was put at the front and so
    // comes before the others.
    if (!reading.problems.empty()) {
        const TaskFieldProblem& problem = reading.problems.front();
        throw UsageError(std::string("--") + OptionOf(problem.field) + ": "
                         + TaskFieldProblemReason(problem, Language::English));
    }
    // Relies on the reader giving a task whenever it lists no problem.
    MeasuringTask task = *reading.task;
    // Sampling is not among the texts handed to the reader, so it is set on the finished task.
    task.sampling = SamplingOption(options);
    return task;
}

} // namespace

int RunFindCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, FindOptions());
    const UnitSystem units = UnitsOption(options);
    const MeasuringTask task = ReadTask(options, units);
    const Language language = LanguageOption(options);
    const std::string cataloguePath = options.text("catalogue", "data.txt");

    const std::optional<Catalogue> catalogue = LoadCommandCatalogue(cataloguePath, err);
    if (!catalogue)
        return 1;
    // Search and output use the same prepared catalogue, because a match names its camera and lens
    // by number.
    const FinderCatalogue prepared(*catalogue, CodePage::multibyte());
    const LensFinderAnswer answer = FindLenses(prepared, task);
    if (options.has("json")) {
        WriteFinderJson(out, cataloguePath, task, prepared, answer, units, language);
        return 0;
    }
    // Converted block by block on the finder's threads: a large catalogue gives millions of
    // lines. A block holds whole lines, so it converts as the whole text would.
    const int codePage = CodePage::ansi();
    WriteLensFinderReport(prepared, task, answer, units, language,
                          {[codePage](std::string& block) { block = CodePage::toUtf8(block, codePage); },
                           [&out](const std::string& block) { out << block; }});
    // Also 0 when no lens fits: that is an answer, not a failure.
    return 0;
}
