// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/commandline.h"

#include "platform/runtime/numberscan.h"

namespace {

// Turns the argument list of one command into a map from option name to value text, and the texts
// into typed values when a command asks for them. The constructor checks the line against the
// command's option list, so an unknown name or a missing value is refused at once, while a
// malformed number is found later, by the getter that reads it. The getters share one lookup that
// tells an option left out from one given an empty text, and only the first gets the caller's
// default. Wrong input leaves here as a UsageError.
[[noreturn]] void refuse(const std::string& name, const std::string& value, const char* expected)
{
    throw UsageError("--" + name + ": \"" + value + "\" is not " + expected);
}

// The whole text must be the number, with nothing around it; a number the type cannot hold
// is told apart from a text that is none.
template <typename T>
T wholeNumber(const std::string& name, const std::string& value, WholeNumber<T> number, const char* expected)
{
    // Tested first, because this status also differs from Number and the check below would call
    // the value no number at all: 1e39 is well formed and only too large for a float.
    if (number.status == WholeNumberStatus::OutOfRange)
        throw UsageError("--" + name + ": \"" + value + "\" is out of range");
    // refuse never returns, so the value below is read only after a successful parse.
    if (number.status != WholeNumberStatus::Number)
        refuse(name, value, expected);
    return number.value;
}

} // namespace

// One pass from left to right, storing each text under its name without the dashes: "--s1 2
// --json" leaves s1 with "2" and json with an empty text. Numbers are not looked at yet, because
// only the getter knows the type wanted.
CommandLine::CommandLine(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Two dashes and one more character are the least an option can have, so a bare "--" is
        // refused here together with stray words and single-dash forms.
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0)
            throw UsageError("unexpected argument \"" + argument + "\"");
        std::string name = argument.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits, so "--catalogue=a=b.txt" names catalogue with the
        // value "a=b.txt". The value is copied out before the name is cut short, since both come
        // from the same string.
        if (std::size_t equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : options)
            if (name == option.name)
                spec = &option;
        if (!spec)
            throw UsageError("unknown option \"--" + name + "\"");
        if (!spec->takesValue) {
            // Tests whether a value was attached, not what it holds, so "--json=" is refused as
            // well as "--json=1".
            if (inlineValue)
                throw UsageError("--" + name + " takes no value");
            values_[name] = std::string();
            continue;
        }
        if (inlineValue) {
            values_[name] = *inlineValue;
        } else {
            if (i + 1 >= arguments.size())
                throw UsageError("--" + name + " needs a value");
            // The next argument is taken as it stands, even with a leading dash, so "--s1 -5"
            // reaches the number check as "-5". The increment keeps the loop from reading it again
            // as an option.
            values_[name] = arguments[++i];
        }
    }
}

bool CommandLine::has(const std::string& name) const
{
    return values_.count(name) != 0;
}

// An empty optional means the option was left out, an empty string that it was given without text;
// text and the number getters build on that difference.
std::optional<std::string> CommandLine::value(const std::string& name) const
{
    auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

// The fallback replaces only an absent option: "--language=" yields an empty text, which
// LanguageOption then refuses instead of assuming English.
std::string CommandLine::text(const std::string& name, const std::string& fallback) const
{
    return value(name).value_or(fallback);
}

// Parsed as a float from the start, so the float's own range applies: 1e39 is refused here, though
// a double can hold it. The fallback is returned unchecked.
float CommandLine::singleValue(const std::string& name, float fallback) const
{
    auto given = value(name);
    return given ? wholeNumber(name, *given, ParseWholeFloat(*given), "a number") : fallback;
}

double CommandLine::doubleValue(const std::string& name, double fallback) const
{
    auto given = value(name);
    return given ? wholeNumber(name, *given, ParseWholeDouble(*given), "a number") : fallback;
}

std::int32_t CommandLine::integerValue(const std::string& name, std::int32_t fallback) const
{
    auto given = value(name);
    return given ? wholeNumber(name, *given, ParseWholeInt(*given), "an integer") : fallback;
}

// The comparison is exact, so "DE" is refused. After the check only two texts remain, so whatever
// is not "de" is English.
Language LanguageOption(const CommandLine& options)
{
    const std::string language = options.text("language", "en");
    if (language != "en" && language != "de")
        throw UsageError("--language: \"" + language + "\" is not one of en, de");
    return language == "de" ? Language::German : Language::English;
}

// The default goes through the same lookup as a given name. The message lists the names by hand,
// so a system added to UnitSystemNamed has to be added there too.
UnitSystem UnitsOption(const CommandLine& options)
{
    const std::string name = options.text("units", "metric");
    const std::optional<UnitSystem> units = UnitSystemNamed(name);
    if (!units)
        throw UsageError("--units: \"" + name + "\" is not one of metric, imperial");
    return *units;
}

// Returns a raw string literal, which lives as long as the program: line breaks and indentation
// print as they stand, and a closing parenthesis directly followed by a double quote would end it
// early. Option names and defaults are repeated by hand, so a change in a command needs a matching
// change here.
const char* UsageText()
{
    return R"(Usage:
  lumaro-calc [--catalogue FILE] [--camera N] [--lens N] [--s1 M] [--s2 M] [--s3 M]
              [--moving] [--speed V] [--averaging N] [--language en|de] [--codepage N] [--json]
  lumaro-calc custom [--pixels-h N] [--pixels-v N] [--pitch-h UM] [--pitch-v UM]
              [--focal-length MM] [--s1 M] ... [--s5 M] [--customized] [--mode 0|1|2|3]
              [--target-distance M] [--longer-dimension M] [--hfov DEG] [--vfov DEG] [--dfov DEG] [--json]
  lumaro-calc find --width MM --height MM --distance M [--detail MM] [--mfov N] [--tilt DEG]
              [--moving --speed V [--averaging N] [--sampling averaged|snapshot]]
              [--mounting-height M --horizontal M|--depression DEG]
              [--window-diameter MM|--window-size WxH [--window-distance MM] [--window-transmission T]]
              [--across M [--overlap MM] [--max-cameras N]]
              [--catalogue FILE] [--language en|de] [--units metric|imperial] [--json]
  lumaro-calc plan [--catalogue FILE] [--camera N] [--lens N] [--distances M[,M...]] [--mfov N]
              [--tilt DEG] [--moving --speed V [--averaging N] [--sampling averaged|snapshot]
              [--detail MM]] [--target-size M [--criteria datasheet|johnson|D,R,I]]
              [--height M --horizontal M|--depression DEG]
              [--window-diameter MM|--window-size WxH [--window-distance MM] [--window-transmission T]]
              [--air-temperature C] [--humidity PERCENT] [--across M [--overlap MM]]
              [--language en|de] [--units metric|imperial] [--json]

Runs one calculation without a window and prints what the results window holds.

Catalogue form: the camera of catalogue number N (from 0) with entry N of its lens list
(from 0), distances S1 to S3 in metres (1, 2, 3), speed in m/s (0), averaging count (1),
--moving for the moving-target button, language en (default) or de, --codepage for the
ANSI code page of this run (default: LUMARO_CODEPAGE, else 1252). Prints the clipboard
text of the results; the messages the calculation shows go to standard error.

Custom form: the free calculator with the dialog's starting values (384 x 288 pixels,
25 um pitches, 18 mm, distances 1 to 5 m, standard lens, mode 0, 10 m, 1 m, 40, 20,
50 deg); --customized chooses the customized lens, described by --mode: 0 longer target
dimension, 1 horizontal, 2 vertical, 3 diagonal field of view. Prints the five result
fields and the results table.

Find form: every camera with every lens offered for it, for a target of the given width
and height (mm) at the distance (m). The optics measure on a spot of N x N pixels (--mfov,
1 to 100, default 3; a line camera's spot is N pixels along its line): with --detail (mm)
the spot must be no larger on either side, without it no larger than the target. The
camera may be rotated by 90 degrees. A target tilted by DEG (0 to below 90, from the
surface's normal) is judged at its far end. A moving target travels along its height at
V m/s; a line camera then lays its line across the width and scans at its highest
frequency, averaging N consecutive scans (--sampling snapshot: one scan every N scans).
Prints the fitting pairs, most whole pixels across the width first, with the distance to
spot ratios of the N x N spot and of one pixel, the range and the margin of the fit, then
each camera without a fitting lens, its nearest lens, what fails and what would help.

Plan form: the planning figures of camera N with entry N of its lens list (from 0) at the
distances in metres (1 to 50 values above the focal length; 1,2,3): area, pixel and the
spot of N x N pixels (--mfov, default 3), both distance to spot ratios, the target tilted
by DEG (0 to below 90) from its normal with its near and far edges, depth of field against
the larger of pixel and diffraction spot, with --moving the target moving at V m/s with
averaging N (for a line camera its sampling by the model chosen, and with --detail the
averaging the detail allows), and with --target-size (m) pixels on the target and the
detection, recognition and identification ranges by --criteria (datasheet 1.5/6/12,
johnson 2/8/12.8 or three pixel counts); then notes on what limits the installation. A
close-up lens is planned at its working distance. An option the others make meaningless
is refused.

The site (find and plan; find's mounting height is --mounting-height): a camera above a
floor at --height M with --horizontal M or --depression DEG gives the distance and tilt; a
protective window (--window-diameter MM or --window-size WxH, --window-distance MM in
front of the lens, --window-transmission T) must not cut the field; the air at
--air-temperature C and --humidity PERCENT (20, 50) gives the transmission over each
distance in the 7.5 to 14 um band; --across M with --overlap MM (and in find --max-cameras
N, --across in place of --width) counts the cameras side by side across a wide target.

--units imperial (find and plan) reads and writes lengths in inches, distances in feet and
speeds in ft/s: --width 20 --distance 6.5 mean 20 in at 6.5 ft. Default: metric.

--json prints the result record instead, every number at full precision; its numbers keep
millimetres, metres and m/s in either unit system, and "units" names the system of its texts.

--version prints the version and exits.

Exit status: 0 success, 1 the catalogue cannot be read or the output cannot be written,
2 a usage error or an input no calculation can use.
)";
}
