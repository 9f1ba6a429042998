// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/textformat.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Runs a check under a German locale when the machine has one (C.UTF-8 uses a point too,
// so the test is only meaningful where de_DE exists).
class GermanLocale
{
public:
    // setlocale gives null and leaves the locale as it was when the machine does not have the one
    // asked for.
    GermanLocale() { active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr; }
    // The locale belongs to the whole process, so it goes back to "C", the one a C program starts
    // in, even when a check ends the test early.
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
    bool active() const { return active_; }

private:
    bool active_ = false;
};

} // namespace

TEST(TextFormat, WritesAPointWhateverTheLocale)
{
    GermanLocale german;
    EXPECT_EQ(FormatText("%.1f m", 0.3), "0.3 m");
    EXPECT_EQ(FormatText("%.2f \xB0        ", 28.6487), "28.65 \xB0        ");
}

TEST(TextFormat, KeepsLongTextsWhole)
{
    // Long enough that formatting into a small fixed buffer would cut it off.
    std::string longName(1000, 'x');
    EXPECT_EQ(FormatText("* %s", longName.c_str()), "* " + longName);
}

TEST(TextFormat, MeasuresNumbersLikePrintf)
{
    EXPECT_EQ(FormatMeasure("%.1f mm    ", 12.345), "12.3 mm    ");
    // The width of 8 pads the four characters of 0.53 with four blanks.
    EXPECT_EQ(FormatMeasure("%8.2f m", 0.5333), "    0.53 m");
}

TEST(TextFormat, ShowsTheMarkerForValuesWithoutAFiniteNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* format;
        double value;
        const char* expected;
    };
    // The marker takes the number's place in the field and keeps its width and alignment: "%8.2f"
    // gives five blanks and three dashes, "%-6.1f" three dashes and three blanks. The text around
    // it is still formatted, so "%%" becomes one percent sign. 1e300 is finite but far too large
    // to show, and gets the marker too.
    const Case cases[] = {
        {"%.1f mm    ", inf, "--- mm    "}, {"%.1f mm    ", -inf, "--- mm    "},   {"%.2f m    ", nan, "--- m    "},
        {"%8.2f m", inf, "     --- m"},     {" %6.2f m", nan, "    --- m"},        {"%5.1f deg", 1e300, "  --- deg"},
        {"%-6.1f|", inf, "---   |"},        {" %.1f Hz (%%)", inf, " --- Hz (%)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMeasure(c.format, c.value), c.expected) << c.format;
}
