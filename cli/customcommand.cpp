// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/customcommand.h"

#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/customsensor.h"
#include "calculation/fov/customsensorfieldvalues.h"
#include "calculation/fov/customsensortexts.h"
#include "calculation/fov/inputvalidation.h"
#include "cli/commandline.h"
#include "cli/jsonwriter.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace {

// Runs one calculation of the free calculator from command-line options and prints it as text or
// as JSON. The options are laid over the calculator's starting values, so a command without
// options still has a full set of inputs. Notes about options the chosen lens description ignores
// go to err and do not stop the run, while an input problem ends it with status 2 before anything
// is calculated. That order matters: CalculateCustomSensor is reached only with inputs in which
// the check found no problem.
const std::vector<OptionSpec> kOptions{
    {"pixels-h", true},
    {"pixels-v", true},
    {"pitch-h", true},
    {"pitch-v", true},
    {"focal-length", true},
    {"s1", true},
    {"s2", true},
    {"s3", true},
    {"s4", true},
    {"s5", true},
    {"customized", false},
    {"mode", true},
    {"target-distance", true},
    {"longer-dimension", true},
    {"hfov", true},
    {"vfov", true},
    {"dfov", true},
    {"json", false},
};

// Each field is the fallback of its own option, so an option left out changes nothing. With
// several bad values the first one read here is reported, whatever their order on the command
// line.
CustomSensorInputs ReadInputs(const CommandLine& options)
{
    // The defaults are the values the calculator opens with.
    CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
    inputs.pixelsH = options.integerValue("pixels-h", inputs.pixelsH);
    inputs.pixelsV = options.integerValue("pixels-v", inputs.pixelsV);
    inputs.pitchH = options.doubleValue("pitch-h", inputs.pitchH);
    inputs.pitchV = options.doubleValue("pitch-v", inputs.pitchV);
    inputs.focalLength = options.doubleValue("focal-length", inputs.focalLength);
    // Index 0 reads s1, index 4 reads s5. Each name built here needs its entry in kOptions, since
    // the parser refuses names that are not listed.
    for (std::size_t i = 0; i < inputs.distances.size(); ++i)
        inputs.distances[i] = options.doubleValue(std::string("s").append(std::to_string(i + 1)), inputs.distances[i]);
    inputs.lensChoice =
        options.has("customized") ? CustomSensorInputs::CustomizedLens : CustomSensorInputs::StandardLens;
    inputs.mode = options.integerValue("mode", inputs.mode);
    // Checked even for the standard lens, so "--mode 7" is refused with or without --customized.
    // FormOf relies on this range when its default case stands for mode 3.
    if (inputs.mode < 0 || inputs.mode > 3)
        throw UsageError("--mode: " + std::to_string(inputs.mode) + " is not one of 0, 1, 2, 3");
    inputs.targetDistance = options.doubleValue("target-distance", inputs.targetDistance);
    inputs.longerDimension = options.doubleValue("longer-dimension", inputs.longerDimension);
    inputs.hfovDeg = options.doubleValue("hfov", inputs.hfovDeg);
    inputs.vfovDeg = options.doubleValue("vfov", inputs.vfovDeg);
    inputs.dfovDeg = options.doubleValue("dfov", inputs.dfovDeg);
    return inputs;
}

// Records the inputs as used, with defaults filled in, ahead of the results, so that the record
// can be understood without the command line. The begin and end calls must stay paired for the
// nesting to come out right.
std::string JsonText(const CustomSensorInputs& inputs, const CustomSensorResult& result)
{
    JsonWriter json;
    json.beginObject();

    json.beginObject("inputs");
    json.integer("pixelsH", inputs.pixelsH);
    json.integer("pixelsV", inputs.pixelsV);
    json.number("pitchH", inputs.pitchH);
    json.number("pitchV", inputs.pitchV);
    json.number("focalLength", inputs.focalLength);
    json.beginArray("distances");
    for (double distance : inputs.distances)
        json.number(distance);
    json.endArray();
    json.integer("lensChoice", inputs.lensChoice);
    json.integer("mode", inputs.mode);
    json.number("targetDistance", inputs.targetDistance);
    json.number("longerDimension", inputs.longerDimension);
    json.number("hfovDeg", inputs.hfovDeg);
    json.number("vfovDeg", inputs.vfovDeg);
    json.number("dfovDeg", inputs.dfovDeg);
    json.endObject();

    json.number("sensorWidth", result.sensorWidth);
    json.number("sensorHeight", result.sensorHeight);
    json.number("aspect", result.aspect);
    json.beginObject("angles");
    const std::pair<const char*, double> angles[] = {
        {"hfov", result.hfov}, {"vfov", result.vfov}, {"dfov", result.dfov}};
    // The result holds angles in radians; both forms are written, the degrees by the calculator's
    // own conversion.
    for (const auto& [key, radians] : angles) {
        json.beginObject(key);
        json.number("radians", radians);
        json.number("degrees", CustomSensorDegrees(radians));
        json.endObject();
    }
    json.endObject();
    json.number("ifovHMrad", result.ifovHMrad);
    json.number("ifovVMrad", result.ifovVMrad);
    json.integer("columnCount", result.columnCount);
    json.beginArray("perDistance");
    for (const CustomDistanceResult& distance : result.perDistance) {
        json.beginObject();
        json.number("distance", distance.distance);
        json.number("spotWidth", distance.spotWidth);
        json.number("spotHeight", distance.spotHeight);
        json.number("pixelWidth", distance.pixelWidth);
        json.number("pixelHeight", distance.pixelHeight);
        json.endObject();
    }
    json.endArray();

    json.endObject();
    return json.text();
}

// What each lens description of the calculator reads of the options that describe the lens
// and its distances; the others are still accepted, as the window keeps its fields.
struct LensForm
{
    const char* name;
    // Wording for the note only; reads below decides what counts as used, so the two have to be
    // changed together.
    const char* takes;
    // Views of string literals, which stay valid for the whole run; a view of a temporary string
    // would dangle.
    std::vector<std::string_view> reads;
};

LensForm FormOf(const CustomSensorInputs& inputs)
{
    static const std::vector<std::string_view> kDistances{"s1", "s2", "s3", "s4", "s5"};
    // Appends the five distances to a list: with({"mode", "hfov"}) gives seven names, mode, hfov
    // and s1 to s5.
    auto with = [](std::vector<std::string_view> reads) {
        reads.insert(reads.end(), kDistances.begin(), kDistances.end());
        return reads;
    };
    if (inputs.lensChoice != CustomSensorInputs::CustomizedLens)
        return {"the standard lens", "--focal-length", with({"focal-length"})};
    switch (inputs.mode) {
    case CustomSensorInputs::LongerTargetDimension:
        // The target distance takes the first column, and only two are shown.
        return {"--mode 0",
                "--target-distance, --longer-dimension and --s2",
                {"mode", "target-distance", "longer-dimension", "s2"}};
    case CustomSensorInputs::HorizontalFov:
        return {"--mode 1", "--hfov", with({"mode", "hfov"})};
    case CustomSensorInputs::VerticalFov:
        return {"--mode 2", "--vfov", with({"mode", "vfov"})};
    default:
        return {"--mode 3", "--dfov", with({"mode", "dfov"})};
    }
}

// One line on standard error for each option given that the chosen description does not read.
void NoteUnusedOptions(const CommandLine& options, const CustomSensorInputs& inputs, std::ostream& err)
{
    // The pixel and pitch options, --customized and --json are not listed, so no note is written
    // about them.
    static const char* const kLensOptions[] = {
        "focal-length", "mode", "target-distance", "longer-dimension", "hfov", "vfov", "dfov", "s1", "s2", "s3",
        "s4",           "s5"};
    const LensForm form = FormOf(inputs);
    // Being given is what counts, not the value. With "--customized --mode 1 --s2 4 --focal-length
    // 18" only focal-length is noted, because mode and s2 are in the list for mode 1.
    for (const char* option : kLensOptions)
        if (options.has(option) && std::find(form.reads.begin(), form.reads.end(), option) == form.reads.end())
            err << "lumaro-calc: note: --" << option << " is not used with " << form.name << ", which takes "
                << form.takes << '\n';
}

} // namespace

int RunCustomCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandLine options(arguments, kOptions);
    const CustomSensorInputs inputs = ReadInputs(options);
    NoteUnusedOptions(options, inputs, err);
    // Refused with the calculator's own message.
    if (const std::optional<CustomSensorInputProblem> problem = FindCustomSensorInputProblem(inputs)) {
        // The status equals that of a usage error, but it is returned, not thrown, as the options
        // themselves were well formed.
        err << problem->message << '\n';
        return 2;
    }
    const CustomSensorResult result = CalculateCustomSensor(inputs);

    // Notes went to err, so out holds nothing but the JSON record.
    if (options.has("json")) {
        out << JsonText(inputs, result);
        return 0;
    }
    for (const CustomFieldText& field : CustomSensorFieldTexts(result))
        out << field.label << '\t' << field.text << '\n';
    out << '\n' << GridText(CustomSensorTableTexts(result));
    return 0;
}
