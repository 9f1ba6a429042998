// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/fieldreading.h"

#include <gtest/gtest.h>

#include <string>

// A field reads only when its whole text, blanks around it aside, is one decimal number of
// its type; anything else gets the prompt of the type, so no field reads as a number the user
// did not mean ("1,5" as 1, "5 m" as 5, "0x10" as 16, 99999999999 as 2147483647).
TEST(FieldReading, WholeDecimalNumberOfTheFieldsTypeOrItsPrompt)
{
    struct Case
    {
        const char* text;
        std::optional<float> single;
        std::optional<double> wide;
        std::optional<std::int32_t> integer;
    };
    const Case cases[] = {
        {"2.5", 2.5f, 2.5, {}},
        {"  7 ", 7.0f, 7.0, 7},
        {"\t-3e1", -30.0f, -30.0, {}},
        {".5", 0.5f, 0.5, {}},
        {"5.", 5.0f, 5.0, {}},
        {"+12", 12.0f, 12.0, 12},
        {"007", 7.0f, 7.0, 7},
        {"1.23457e+06", 1234570.0f, 1234570.0, {}}, // how a window writes a large float
        {"-2147483648", -2147483648.0f, -2147483648.0, INT32_MIN},
        {"2147483647", 2147483648.0f, 2147483647.0, INT32_MAX},
        // Out of the type's range.
        {"2147483648", 2147483648.0f, 2147483648.0, {}},
        {"99999999999", 99999999999.0f, 99999999999.0, {}},
        {"1e39", {}, 1e39, {}},
        {"-1e39", {}, -1e39, {}},
        {"1e-50", {}, 1e-50, {}},
        {"1e400", {}, {}, {}},
        {"1e-400", {}, {}, {}},
        {"0e999", 0.0f, 0.0, {}},
        // Not one decimal number.
        {"1,5", {}, {}, {}},
        {"5 m", {}, {}, {}},
        {"2.5 m", {}, {}, {}},
        {"-3e1x", {}, {}, {}},
        {"0x10", {}, {}, {}},
        {"0x1p3", {}, {}, {}},
        {"nan", {}, {}, {}},
        {"inf", {}, {}, {}},
        {"-infinity", {}, {}, {}},
        {"1e", {}, {}, {}},
        {"1 2", {}, {}, {}},
        {".", {}, {}, {}},
        {"-", {}, {}, {}},
        {"abc", {}, {}, {}},
        {"", {}, {}, {}},
        {"   ", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldReading<float> single = ReadFloatField(c.text);
        const FieldReading<double> wide = ReadDoubleField(c.text);
        const FieldReading<std::int32_t> whole = ReadIntegerField(c.text);
        EXPECT_EQ(single.value, c.single);
        EXPECT_EQ(wide.value, c.wide);
        EXPECT_EQ(whole.value, c.integer);
        EXPECT_STREQ(single.prompt, c.single ? nullptr : "Please enter a number.");
        EXPECT_STREQ(wide.prompt, c.wide ? nullptr : "Please enter a number.");
        EXPECT_STREQ(whole.prompt, c.integer ? nullptr : "Please enter an integer.");
    }
}

// A field's text need not end in a zero byte, and a long one reads in one pass.
TEST(FieldReading, ReadsOnlyTheViewAndLongTextsWhole)
{
    EXPECT_EQ(ReadFloatField(std::string_view("2.5e3", 3)).value, 2.5f);
    EXPECT_EQ(ReadIntegerField(std::string_view("123456", 3)).value, 123);

    const std::string longNumber = "0." + std::string(100000, '0') + "1";
    EXPECT_FALSE(ReadDoubleField(longNumber).value); // 1e-100001 reads as 0
    const std::string longZero = std::string(100000, '0') + ".5";
    EXPECT_EQ(ReadDoubleField(longZero).value, 0.5);
    EXPECT_FALSE(ReadIntegerField(std::string(100000, '9')).value);
}
