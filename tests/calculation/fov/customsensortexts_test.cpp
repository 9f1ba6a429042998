// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensor.h"
#include "calculation/fov/customsensorfieldvalues.h"
#include "calculation/fov/customsensortexts.h"
#include "resources/dialogs/dialog137ids.h"

#include <gtest/gtest.h>

namespace {

// Only the formatted texts survive here, so a whole set of fields can be compared with one vector
// equality. Labels and control ids are dropped and have to be checked on the fields themselves.
std::vector<std::string> FieldTexts(const CustomSensorInputs& inputs)
{
    std::vector<std::string> texts;
    for (const CustomFieldText& field : CustomSensorFieldTexts(CalculateCustomSensor(inputs)))
        texts.push_back(field.text);
    return texts;
}

// Everything but the lens choice and the mode keeps its starting value, so the expected texts in
// the tests below depend on those values too.
CustomSensorInputs Customized(int mode)
{
    CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
    inputs.lensChoice = CustomSensorInputs::CustomizedLens;
    inputs.mode = mode;
    return inputs;
}

} // namespace

TEST(CustomSensorTexts, FieldTextsOfTheStartingValuesAndTheModes)
{
    using Texts = std::vector<std::string>;
    struct Case
    {
        const char* name;
        CustomSensorInputs inputs;
        Texts expected;
    };
    // The first three texts are the horizontal, vertical and diagonal angle, the last two the
    // angle of one pixel. The diagonal follows from the tangents of the half angles: 0.267 and
    // 0.200 give 0.334, which is 36.9 deg. In each customized mode the given quantity fixes the
    // others, so 40.0 deg across comes with 30.5 deg down.
    const Case cases[] = {
        {"standard lens",
         kCustomSensorStartingValues.inputs,
         {" 29.9 deg", " 22.6 deg", " 36.9 deg", "1.4 mrad", "1.4 mrad"}},
        {"longer dimension", Customized(0), {"  5.7 deg", "  4.3 deg", "  7.2 deg", "0.3 mrad", "0.3 mrad"}},
        {"horizontal", Customized(1), {" 40.0 deg", " 30.5 deg", " 48.9 deg", "1.8 mrad", "1.8 mrad"}},
        {"vertical", Customized(2), {" 26.5 deg", " 20.0 deg", " 32.8 deg", "1.2 mrad", "1.2 mrad"}},
        {"diagonal", Customized(3), {" 40.9 deg", " 31.3 deg", " 50.0 deg", "1.9 mrad", "1.9 mrad"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldTexts(c.inputs), c.expected) << c.name;

    const auto fields = CustomSensorFieldTexts(CalculateCustomSensor(kCustomSensorStartingValues.inputs));
    EXPECT_STREQ(fields[3].label, "Instantenous HFOV ");
    EXPECT_EQ(fields[4].controlId, CustomSensorResultsControl::IfovVField);
}

TEST(CustomSensorTexts, TableOfTheStartingValues)
{
    const TextMatrix table = CustomSensorTableTexts(CalculateCustomSensor(kCustomSensorStartingValues.inputs));
    ASSERT_EQ(table.size(), 5u);
    // One label column and five distances, S1 to S5. The assertion stops the test before the cells
    // are indexed.
    ASSERT_EQ(table[0].size(), 6u);
    EXPECT_EQ(table[0][0], "Distance");
    EXPECT_EQ(table[4][0], "Pixelheight h");
    // Cells are padded on the left to a fixed width per row: 9 characters for the distance, 10 for
    // the metre sizes, 11 for the millimetre sizes.
    const std::vector<std::string> s1{"   1.00 m", "    0.53 m", "    0.40 m", "       1 mm", "       1 mm"};
    const std::vector<std::string> s5{"   5.00 m", "    2.67 m", "    2.00 m", "       7 mm", "       7 mm"};
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(table[row][1], s1[row]) << row;
        // Sizes grow from the unrounded value: 0.534 m at 1 m becomes 2.67 m at 5 m, where the
        // displayed 0.53 m would give 2.65 m. In the same way 1.4 mm shows as 1 mm at S1 and as 7
        // mm at S5.
        EXPECT_EQ(table[row][5], s5[row]) << row;
    }
}

TEST(CustomSensorTexts, LongerDimensionHasTwoColumnsAndZeroDivisorsShowTheMarker)
{
    const TextMatrix table = CustomSensorTableTexts(CalculateCustomSensor(Customized(0)));
    // This mode works at the single target distance, so one value column follows the labels.
    ASSERT_EQ(table[0].size(), 2u);
    EXPECT_EQ(table[0][1], "  10.00 m");
    EXPECT_EQ(table[1][1], "    1.00 m");
    EXPECT_EQ(table[2][1], "    0.75 m");
    EXPECT_EQ(table[3][1], "       3 mm");

    CustomSensorInputs broken = kCustomSensorStartingValues.inputs;
    broken.pixelsH = 0;
    // With the standard lens both the pixel count and the focal length are in use, so zeros here
    // reach the divisions. The calculation is called directly, without the input check.
    broken.focalLength = 0;
    const CustomSensorResult result = CalculateCustomSensor(broken);
    EXPECT_EQ(CustomSensorFieldTexts(result)[3].text, "--- mrad");
    // The marker takes the place of the number only; unit and padding stay, so the cell keeps its
    // 11 characters.
    EXPECT_EQ(CustomSensorTableTexts(result)[3][1], "     --- mm");
}
