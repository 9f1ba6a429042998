// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/inputvalidation.h"

#include "calculation/language/bilingualtext.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"
#include "resources/dialogs/dialog136ids.h"

#include <array>

namespace {

// Checks a calculation's inputs before use and reports the first one refused, as a message alone
// or with the control it belongs to. The catalogue and custom-sensor checks are independent, and
// each looks only at values its chosen lens and mode use. Tests run in a fixed order and stop at
// the first problem, so an empty optional means that no value looked at was refused.
constexpr BilingualText kAveragingBelowOne{
    "Die Anzahl der Akkumulationen muss mindestens 1 sein !",
    "The averaging count must be at least 1 !",
};
// %d becomes 1 to 3. The text is filled in as UTF-8 and only then converted to ANSI bytes.
constexpr BilingualText kDistanceNotAboveZero{
    "Der Messabstand S%d muss größer als 0 m sein !",
    "Distance S%d must be greater than 0 m !",
};

// A NaN is no positive number either.
bool isPositive(double value)
{
    return value > 0;
}

// One field of the custom-sensor calculator, by its label's words.
struct CustomField
{
    int id;
    const char* name;
};

namespace Id = CustomSensorControl;

constexpr CustomField kPixelsH{Id::PixelsHField, "Pixel Number horizontal"};
constexpr CustomField kPixelsV{Id::PixelsVField, "Pixel Number vertical"};
constexpr CustomField kPitchH{Id::PitchHField, "Horizontal Pitch"};
constexpr CustomField kPitchV{Id::PitchVField, "Vertical Pitch"};
constexpr CustomField kFocalLength{Id::FocalLengthField, "Focal Length"};
constexpr CustomField kTargetDistance{Id::TargetDistanceField, "Distance Camera - Target"};
constexpr CustomField kLongerDimension{Id::LongerDimensionField, "Longer Targetdimension"};
// Paired by index with CustomSensorInputs::distances, so both must keep the same order.
constexpr std::array<CustomField, 5> kDistances{{
    {Id::DistanceS1Field, "Distance S1"},
    {Id::DistanceS2Field, "Distance S2"},
    {Id::DistanceS3Field, "Distance S3"},
    {Id::DistanceS4Field, "Distance S4"},
    {Id::DistanceS5Field, "Distance S5"},
}};
// The angle field of each customized-lens mode from 1 on.
constexpr std::array<CustomField, 3> kModeAngles{{
    {Id::HfovField, "Horizontal FOV"},
    {Id::VfovField, "Vertical FOV"},
    {Id::DfovField, "Diagonal FOV"},
}};

std::optional<CustomSensorInputProblem> notPositive(const CustomField& field, double value)
{
    if (isPositive(value))
        return std::nullopt;
    return CustomSensorInputProblem{field.id, std::string(field.name) + " must be greater than 0."};
}

// Both bounds are exclusive: 0 and 180 are refused, 179.9 passes. NaN fails the comparisons and is
// refused too.
std::optional<CustomSensorInputProblem> notAnAngle(const CustomField& field, double degrees)
{
    if (degrees > 0 && degrees < 180)
        return std::nullopt;
    return CustomSensorInputProblem{field.id,
                                    std::string(field.name) + " must be greater than 0 and less than 180 deg."};
}

std::optional<CustomSensorInputProblem> distancesProblem(const CustomSensorInputs& inputs)
{
    for (std::size_t i = 0; i < kDistances.size(); ++i)
        if (auto problem = notPositive(kDistances[i], inputs.distances[i]))
            return problem;
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindCatalogueInputProblem(const FovInputs& inputs, Language language)
{
    const bool moving = inputs.speed > 0 && inputs.movingSelected;
    // This stands before the close-up return, so the averaging count of a moving target is checked
    // for close-up lenses as well.
    if (moving && inputs.averaging < 1)
        return kAveragingBelowOne.ansi(language);
    // A close-up lens works at its own distance and never reads these.
    if (inputs.fit == LensFit::CloseUp)
        return std::nullopt;
    const float distances[] = {inputs.s1, inputs.s2, inputs.s3};
    for (int i = 0; i < 3; ++i) {
        // With a minimum of 0.3 m, an entered 0 is raised to 0.3 and passes; with a minimum of 0
        // it stays 0 and is refused. NaN compares false, so it is not raised and is refused.
        const float distance = distances[i];
        // The same comparison as the minimum-distance rule, which raises what lies below.
        const float used = distance < inputs.lens.minDistance ? inputs.lens.minDistance : distance;
        if (!isPositive(used))
            return CodePage::fromUtf8(FormatText(kDistanceNotAboveZero.utf8(language), i + 1));
    }
    return std::nullopt;
}

std::optional<CustomSensorInputProblem> FindCustomSensorInputProblem(const CustomSensorInputs& inputs)
{
    // The sensor's size depends on these four whichever lens is chosen, so they are checked before
    // the lens.
    for (const auto& [field, value] : {std::pair{kPixelsH, static_cast<double>(inputs.pixelsH)},
                                       std::pair{kPixelsV, static_cast<double>(inputs.pixelsV)},
                                       std::pair{kPitchH, inputs.pitchH}, std::pair{kPitchV, inputs.pitchV}})
        if (auto problem = notPositive(field, value))
            return problem;

    // As in CalculateCustomSensor, a value other than CustomizedLens counts as the standard lens.
    if (inputs.lensChoice != CustomSensorInputs::CustomizedLens) {
        if (auto problem = notPositive(kFocalLength, inputs.focalLength))
            return problem;
        return distancesProblem(inputs);
    }
    switch (inputs.mode) {
    case CustomSensorInputs::LongerTargetDimension:
        // Only the target distance is shown; S1 to S5 take no part.
        if (auto problem = notPositive(kTargetDistance, inputs.targetDistance))
            return problem;
        return notPositive(kLongerDimension, inputs.longerDimension);
    case CustomSensorInputs::HorizontalFov:
    case CustomSensorInputs::VerticalFov:
    case CustomSensorInputs::DiagonalFov: {
        const double angles[] = {inputs.hfovDeg, inputs.vfovDeg, inputs.dfovDeg};
        // Modes 1 to 3 become index 0 to 2: VerticalFov, 2, gives 1, which picks vfovDeg and its
        // label. Both arrays must therefore follow the order of the Mode values.
        const std::size_t angle = static_cast<std::size_t>(inputs.mode - CustomSensorInputs::HorizontalFov);
        if (auto problem = notAnAngle(kModeAngles[angle], angles[angle]))
            return problem;
        return distancesProblem(inputs);
    }
    default:
        // An unknown mode is not refused here; CalculateCustomSensor answers it with NaN angles.
        return std::nullopt;
    }
}
