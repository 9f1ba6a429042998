// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/planningoptions.h"

// Checks the options that the planning commands share and turns them into typed choices or field
// texts, throwing UsageError when one is given without the option it depends on or beside one that
// excludes it. The moving and criteria options come out as values, while the site's numbers stay
// text: ReadSiteOptions copies them into TaskFieldTexts without parsing them. SiteOptionOf goes
// the other way, from a field back to the option that filled it. SamplingOption leaves the need
// for --moving to CheckMovingOptions, so a command must call both.
void CheckMovingOptions(const CommandLine& options)
{
    const bool moving = options.has("moving");
    for (const char* option : {"speed", "averaging", "sampling"})
        if (!moving && options.has(option))
            throw UsageError(std::string("--") + option + " describes a moving target: give --moving too");
    if (moving && !options.has("speed"))
        throw UsageError("--moving needs --speed");
}

// The default goes through the same lookup as a typed name, so "averaged" must stay a name
// SamplingModelNamed knows, or a command line without --sampling would be refused.
SamplingModel SamplingOption(const CommandLine& options)
{
    const std::string name = options.text("sampling", "averaged");
    const std::optional<SamplingModel> model = SamplingModelNamed(name);
    if (!model)
        throw UsageError("--sampling: \"" + name + "\" is not one of averaged, snapshot");
    return *model;
}

RecognitionCriteria CriteriaOption(const CommandLine& options)
{
    // Returns before --target-size is asked for, so the data sheet's criteria need no target size,
    // whereas a given --criteria does, even when it names datasheet.
    if (!options.has("criteria"))
        return RecognitionCriteria::DataSheet();
    if (!options.has("target-size"))
        throw UsageError("--criteria sets the ranges of a target size: give --target-size too");
    const std::string text = options.text("criteria", "");
    const std::optional<RecognitionCriteria> criteria = RecognitionCriteriaNamed(text);
    if (!criteria)
        throw UsageError("--criteria: \"" + text
                         + "\" is not datasheet, johnson or three rising pixel counts D,R,I (as 1,4,7)");
    return *criteria;
}

namespace {

// Works one way only: the needed option may stand alone. The phrase in what follows the option's
// name, as in "--overlap is the overlap of several cameras across: give --across too".
void NeedsAnother(const CommandLine& options, const char* option, const char* needed, const char* what)
{
    if (options.has(option) && !options.has(needed))
        throw UsageError(std::string("--") + option + " " + what + ": give --" + needed + " too");
}

void NotBoth(const CommandLine& options, const char* one, const char* other)
{
    if (options.has(one) && options.has(other))
        throw UsageError(std::string("--") + one + " and --" + other + " describe the same: give one of them");
}

} // namespace

const std::vector<OptionSpec>& SiteOptionSpecs()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // ReadSiteOptions also reads max-cameras, which is not in this list.
    static const std::vector<OptionSpec> kSpecs{
        {"horizontal", true},      {"depression", true},      {"window-diameter", true},
        {"window-size", true},     {"window-distance", true}, {"window-transmission", true},
        {"air-temperature", true}, {"humidity", true},        {"across", true},
        {"overlap", true},
    };
    return kSpecs;
}

// Each group is checked before its own fields are written, but a later group can still throw,
// which leaves the earlier fields filled. After a UsageError the texts are therefore only partly
// set and should be dropped.
void ReadSiteOptions(const CommandLine& options, const char* heightOption, TaskFieldTexts& texts)
{
    NotBoth(options, "horizontal", "depression");
    NeedsAnother(options, "horizontal", heightOption, "places the camera above a floor");
    NeedsAnother(options, "depression", heightOption, "places the camera above a floor");
    if (options.has(heightOption)) {
        if (!options.has("horizontal") && !options.has("depression"))
            throw UsageError(std::string("--") + heightOption
                             + " places the camera above a floor: give --horizontal or --depression too");
        // The checks above leave exactly one of the two options here, so testing for one decides
        // the form, and the other's text becomes empty. Without a height the mounting fields keep
        // what the caller put in them.
        texts.mounting =
            options.has("horizontal") ? MountingForm::HeightAndHorizontal : MountingForm::HeightAndDepression;
        texts.mountingHeight = options.text(heightOption, "");
        texts.horizontal = options.text("horizontal", "");
        texts.depression = options.text("depression", "");
    }

    NotBoth(options, "window-diameter", "window-size");
    const bool window = options.has("window-diameter") || options.has("window-size");
    for (const char* option : {"window-distance", "window-transmission"})
        if (options.has(option) && !window)
            throw UsageError(std::string("--") + option
                             + " describes a window: give --window-diameter or --window-size too");
    if (options.has("window-diameter")) {
        texts.window = WindowShape::Round;
        texts.windowDiameter = options.text("window-diameter", "");
    } else if (options.has("window-size")) {
        const std::string size = options.text("window-size", "");
        // Exactly one separator is required: 25x20 has it at 2 and splits into "25" and "20",
        // while 25x20x3 is refused. The two parts are not looked at here, so "x20" passes on with
        // an empty width.
        const std::size_t x = size.find_first_of("xX");
        if (x == std::string::npos || size.find_first_of("xX", x + 1) != std::string::npos)
            throw UsageError("--window-size: \"" + size + "\" is not a width and a height as WxH (25x20)");
        texts.window = WindowShape::Rectangular;
        texts.windowWidth = size.substr(0, x);
        texts.windowHeight = size.substr(x + 1);
    }
    // These four fall back to the text already present, so a default the caller has set survives a
    // missing option. The three camera texts below become empty instead.
    texts.windowDistance = options.text("window-distance", texts.windowDistance);
    texts.windowTransmission = options.text("window-transmission", texts.windowTransmission);
    texts.airTemperature = options.text("air-temperature", texts.airTemperature);
    texts.humidity = options.text("humidity", texts.humidity);

    NeedsAnother(options, "overlap", "across", "is the overlap of several cameras across");
    NeedsAnother(options, "max-cameras", "across", "limits several cameras across");
    texts.across = options.text("across", "");
    texts.overlap = options.text("overlap", "");
    texts.maxCameras = options.text("max-cameras", "");
}

// For the mounting height the caller's own pointer is returned, so it must live as long as the
// result is used. Width and height of the window share one option, since both are cut from its
// text.
const char* SiteOptionOf(TaskField field, const char* heightOption)
{
    switch (field) {
    case TaskField::MountingHeight:
        return heightOption;
    case TaskField::Horizontal:
        return "horizontal";
    case TaskField::Depression:
        return "depression";
    case TaskField::WindowDiameter:
        return "window-diameter";
    case TaskField::WindowWidth:
    case TaskField::WindowHeight:
        return "window-size";
    case TaskField::WindowDistance:
        return "window-distance";
    case TaskField::WindowTransmission:
        return "window-transmission";
    case TaskField::AirTemperature:
        return "air-temperature";
    case TaskField::Humidity:
        return "humidity";
    case TaskField::Across:
        return "across";
    case TaskField::Overlap:
        return "overlap";
    case TaskField::MaxCameras:
        return "max-cameras";
    // Listed one by one rather than under a default, so that a compiler can warn when a new field
    // has no case.
    case TaskField::Width:
    case TaskField::Height:
    case TaskField::Distance:
    case TaskField::Detail:
    case TaskField::Mfov:
    case TaskField::Tilt:
    case TaskField::Speed:
    case TaskField::Averaging:
    case TaskField::TargetSize:
        return nullptr;
    }
    return nullptr;
}
