// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensorfieldvalues.h"
#include "calculation/fov/inputvalidation.h"
#include "resources/dialogs/dialog136ids.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace Calc = CustomSensorControl;

// The mode decides which inputs the check looks at: 0 the target distance and longer dimension, 1
// the horizontal, 2 the vertical and 3 the diagonal angle.
CustomSensorInputs Customized(int mode)
{
    CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
    inputs.lensChoice = CustomSensorInputs::CustomizedLens;
    inputs.mode = mode;
    return inputs;
}

} // namespace

// Each lens description is checked for what it uses, and the message names the field.
TEST(CustomSensorInputCheck, RefusesWhatTheChosenLensUsesAndNamesTheField)
{
    using Change = std::function<void(CustomSensorInputs&)>;
    // Each case starts from valid inputs and spoils them with its change, so a refusal can only
    // come from what the change touched.
    struct Case
    {
        const char* label;
        CustomSensorInputs base;
        Change change;
        int field; // 0: accepted
        const char* message;
    };
    const CustomSensorInputs standard = kCustomSensorStartingValues.inputs;
    // Pixel counts and pitches are refused under the standard lens and under customized modes
    // alike, the rest only where the lens description uses it. Lengths and counts must be above 0.
    // Angles must lie strictly between 0 and 180 deg, since half of 180 deg has no finite tangent;
    // 180 is refused while 179.9 passes.
    const Case cases[] = {
        {"starting values", standard, [](auto&) {}, 0, ""},
        {"pixels 0", standard, [](auto& i) { i.pixelsH = 0; }, Calc::PixelsHField,
         "Pixel Number horizontal must be greater than 0."},
        {"pixels -1", Customized(2), [](auto& i) { i.pixelsV = -1; }, Calc::PixelsVField,
         "Pixel Number vertical must be greater than 0."},
        {"pitch 0", Customized(0), [](auto& i) { i.pitchH = 0; }, Calc::PitchHField,
         "Horizontal Pitch must be greater than 0."},
        {"pitch -25", standard, [](auto& i) { i.pitchV = -25; }, Calc::PitchVField,
         "Vertical Pitch must be greater than 0."},
        {"focal length 0", standard, [](auto& i) { i.focalLength = 0; }, Calc::FocalLengthField,
         "Focal Length must be greater than 0."},
        {"S5 -1", standard, [](auto& i) { i.distances[4] = -1; }, Calc::DistanceS5Field,
         "Distance S5 must be greater than 0."},
        {"S1 0 in mode 1", Customized(1), [](auto& i) { i.distances[0] = 0; }, Calc::DistanceS1Field,
         "Distance S1 must be greater than 0."},
        {"target distance 0", Customized(0), [](auto& i) { i.targetDistance = 0; }, Calc::TargetDistanceField,
         "Distance Camera - Target must be greater than 0."},
        {"longer dimension -1", Customized(0), [](auto& i) { i.longerDimension = -1; }, Calc::LongerDimensionField,
         "Longer Targetdimension must be greater than 0."},
        {"hfov 0", Customized(1), [](auto& i) { i.hfovDeg = 0; }, Calc::HfovField,
         "Horizontal FOV must be greater than 0 and less than 180 deg."},
        {"vfov 180", Customized(2), [](auto& i) { i.vfovDeg = 180; }, Calc::VfovField,
         "Vertical FOV must be greater than 0 and less than 180 deg."},
        {"dfov 200", Customized(3), [](auto& i) { i.dfovDeg = 200; }, Calc::DfovField,
         "Diagonal FOV must be greater than 0 and less than 180 deg."},
        {"dfov 179.9", Customized(3), [](auto& i) { i.dfovDeg = 179.9; }, 0, ""},
        // What the lens description does not use is not looked at.
        {"standard lens, angles 0", standard,
         [](auto& i) {
             // The standard lens is described by its focal length and the distances S1 to S5, so
             // all the inputs of the customized modes may be 0 at once.
             i.hfovDeg = 0;
             i.vfovDeg = 0;
             i.dfovDeg = 0;
             i.targetDistance = 0;
             i.longerDimension = 0;
         },
         0, ""},
        {"mode 0, hfov and distances 0", Customized(0),
         [](auto& i) {
             // Mode 0 takes its one distance from targetDistance, which leaves S1 to S5 unused,
             // and it derives the angles without the focal length.
             i.hfovDeg = 0;
             i.distances = {0, 0, 0, 0, 0};
             i.focalLength = 0;
         },
         0, ""},
        {"mode 1, other angles 0", Customized(1),
         [](auto& i) {
             // Mode 1 needs only its own angle besides the sensor and S1 to S5. The negative
             // target distance shows that unused values are skipped whatever their sign.
             i.vfovDeg = 0;
             i.dfovDeg = 0;
             i.targetDistance = -1;
         },
         0, ""},
        // The first refused field is named.
        {"two at once", standard,
         [](auto& i) {
             // The focal length is spoiled first, yet the pitch is reported: the order of the
             // checks decides, not the order of the changes.
             i.focalLength = 0;
             i.pitchV = 0;
         },
         Calc::PitchVField, "Vertical Pitch must be greater than 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The change works on a copy, because the table is const and several cases start from the
        // same base.
        CustomSensorInputs inputs = c.base;
        c.change(inputs);
        const std::optional<CustomSensorInputProblem> problem = FindCustomSensorInputProblem(inputs);
        if (c.field == 0) {
            // The streamed message is evaluated only when the expectation fails, which is just
            // when a problem exists, so the dereference never meets an empty optional.
            EXPECT_FALSE(problem) << problem->message;
            continue;
        }
        // A missing problem ends the whole test here, before the two lines below dereference it;
        // the remaining cases are then not run.
        ASSERT_TRUE(problem);
        // The id is compared as well as the text, because it ties the refusal to one particular
        // input field of the dialog.
        EXPECT_EQ(problem->fieldId, c.field);
        EXPECT_EQ(problem->message, c.message);
    }
}
