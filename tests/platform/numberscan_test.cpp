// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/numberscan.h"

#include <gtest/gtest.h>

// Holds the number scanners to scanf's way of reading: a number is taken from the front of a text
// and whatever follows it is left alone. A scan gives nothing when no number begins the text,
// otherwise the value and how many characters it used up.
TEST(NumberScan, ReadsFloatsAsScanfDoes)
{
    struct Case
    {
        const char* text;
        float value;
        std::size_t consumed;
    };
    // The count takes in the leading blanks: "  \r\n 1.5e-2 rest" has five of them and six
    // characters of number, hence 11.
    const Case cases[] = {
        {"0.05", 0.05f, 4},  {"  \r\n 1.5e-2 rest", 0.015f, 11},
        {"-3", -3.0f, 2},    {"+.5x", 0.5f, 3},
        {"12abc", 12.0f, 2}, {"1e3", 1000.0f, 3},
    };
    for (const Case& c : cases) {
        auto scanned = ScanFloat(c.text);
        ASSERT_TRUE(scanned) << c.text;
        EXPECT_FLOAT_EQ(scanned->value, c.value) << c.text;
        EXPECT_EQ(scanned->consumed, c.consumed) << c.text;
    }
}

TEST(NumberScan, RefusesTextsThatDoNotBeginWithANumber)
{
    for (const char* text : {"", "   ", "abc", ",5", "-", "."})
        EXPECT_FALSE(ScanFloat(text)) << text;
    // " - 1" is refused because a blank parts the sign from its digit. "1.5e" is the exception in
    // this list: an integer ends at the point, giving 1 from one character.
    for (const char* text : {"", "x1", "+", " - 1", "1.5e"}) {
        auto scanned = ScanInt(text);
        if (std::string_view(text) == "1.5e") {
            ASSERT_TRUE(scanned);
            EXPECT_EQ(scanned->value, 1);
            EXPECT_EQ(scanned->consumed, 1u);
        } else {
            EXPECT_FALSE(scanned) << text;
        }
    }
}

TEST(NumberScan, ReadsTheDecimalCommaAsTheEndOfTheNumber)
{
    auto scanned = ScanFloat("0,3");
    ASSERT_TRUE(scanned);
    EXPECT_FLOAT_EQ(scanned->value, 0.0f);
    EXPECT_EQ(scanned->consumed, 1u);
}

TEST(NumberScan, SaturatesIntegersOutsideTheir32BitRange)
{
    EXPECT_EQ(ScanInt("99999999999999999999")->value, INT32_MAX);
    EXPECT_EQ(ScanInt("-99999999999")->value, INT32_MIN);
    EXPECT_EQ(ScanInt("\n\t-42,")->value, -42);
}

TEST(NumberScan, NeverReadsPastTheView)
{
    // The digits 456 lie in memory right behind the view, so a scan that ran on would give 123456.
    std::string_view digits("123456", 3);
    EXPECT_EQ(ScanInt(digits)->value, 123);
    EXPECT_FLOAT_EQ(ScanFloat(digits)->value, 123.0f);
    EXPECT_DOUBLE_EQ(ScanDouble(std::string_view("2.5e3", 3))->value, 2.5);
}
