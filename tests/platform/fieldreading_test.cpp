// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/fieldreading.h"

#include <gtest/gtest.h>

#include <string>

// Each field type reads the number its text begins with, or gives its own prompt.
TEST(FieldReading, LeadingNumberOrThePromptOfTheFieldsType)
{
    struct Case
    {
        const char* text;
        std::optional<double> number; // a float or double field
        std::optional<std::int32_t> integer;
    };
    const Case cases[] = {
        {"2.5", 2.5, 2}, {"  7 m", 7, 7}, {"-3e1x", -30, -3}, {"abc", {}, {}}, {"", {}, {}}, {".5", 0.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldReading<float> single = ReadFloatField(c.text);
        const FieldReading<double> wide = ReadDoubleField(c.text);
        const FieldReading<std::int32_t> whole = ReadIntegerField(c.text);
        if (c.number) {
            EXPECT_EQ(single.value, static_cast<float>(*c.number));
            EXPECT_EQ(wide.value, *c.number);
            EXPECT_EQ(single.prompt, nullptr);
        } else {
            EXPECT_FALSE(single.value);
            EXPECT_FALSE(wide.value);
            EXPECT_STREQ(single.prompt, "Please enter a number.");
            EXPECT_STREQ(wide.prompt, "Please enter a number.");
        }
        EXPECT_EQ(whole.value, c.integer);
        EXPECT_STREQ(whole.prompt, c.integer ? nullptr : "Please enter an integer.");
    }
}
