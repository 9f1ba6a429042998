// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/codepage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Every kind in both systems: the unit, the least decimals and three significant figures at
// least, small lengths in µm and mil, ratios, counts, frequencies and percentages in their forms.
TEST(QuantityText, UnitsAndSignificantFigures)
{
    struct Case
    {
        QuantityKind kind;
        double base;
        UnitSystem units;
        int decimals;
        const char* text; // UTF-8
    };
    const Case cases[] = {
        {QuantityKind::Length, 435.2, UnitSystem::Metric, 1, "435.2 mm"},
        {QuantityKind::Length, 2.4, UnitSystem::Metric, 1, "2.40 mm"},
        {QuantityKind::Length, 435.2, UnitSystem::Imperial, 1, "17.13 in"},
        {QuantityKind::Length, 2.4, UnitSystem::Imperial, 1, "0.0945 in"},
        // A gap of 0.014 mm is not 0.0 mm, a 1.5 µm pixel not 0.002 mm.
        {QuantityKind::SmallLength, 0.014, UnitSystem::Metric, 1, "14.0 µm"},
        {QuantityKind::SmallLength, 0.0015, UnitSystem::Metric, 3, "1.50 µm"},
        {QuantityKind::SmallLength, 0.8, UnitSystem::Metric, 2, "0.800 mm"},
        {QuantityKind::SmallLength, 1.133, UnitSystem::Metric, 2, "1.13 mm"},
        {QuantityKind::SmallLength, 0.8, UnitSystem::Imperial, 2, "31.5 mil"},
        {QuantityKind::SmallLength, 5.08, UnitSystem::Imperial, 2, "0.200 in"},
        {QuantityKind::SmallLength, 0, UnitSystem::Metric, 1, "0.0 mm"},
        {QuantityKind::Distance, 0.296, UnitSystem::Metric, 2, "0.296 m"},
        {QuantityKind::Distance, 12.5, UnitSystem::Metric, 2, "12.50 m"},
        {QuantityKind::Distance, 1, UnitSystem::Imperial, 2, "3.28 ft"},
        {QuantityKind::Speed, 2, UnitSystem::Imperial, 2, "6.56 ft/s"},
        {QuantityKind::Angle, 24.55, UnitSystem::Imperial, 2, "24.55°"},
        {QuantityKind::SmallAngle, 0.05, UnitSystem::Metric, 3, "0.0500 mrad"},
        {QuantityKind::Ratio, 416.7, UnitSystem::Imperial, 0, "417:1"},
        {QuantityKind::Frequency, 0.04, UnitSystem::Metric, 1, "0.0 Hz"},
        {QuantityKind::Count, 3, UnitSystem::Metric, 0, "3"},
        {QuantityKind::Percentage, 0.626, UnitSystem::Metric, 0, "63 %"},
        {QuantityKind::Number, 1.5787, UnitSystem::Metric, 2, "1.58"},
        // A figure that does not exist: the marker with its unit.
        {QuantityKind::Length, std::numeric_limits<double>::quiet_NaN(), UnitSystem::Metric, 1, "--- mm"},
        {QuantityKind::Ratio, INFINITY, UnitSystem::Metric, 0, "---:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CodePage::toUtf8(QuantityText(c.kind, c.base, c.units, c.decimals)), c.text);
    }
}

// The ends of a range round inwards at their last digit: 0.296 to 0.305 m is not "0.30 to 0.30".
TEST(QuantityText, BoundsRoundInwards)
{
    struct Case
    {
        double metres;
        bool upper;
        UnitSystem units;
        const char* text;
    };
    const Case cases[] = {
        {0.2961, false, UnitSystem::Metric, "0.297"},
        {0.3059, true, UnitSystem::Metric, "0.305"},
        {2.0839, true, UnitSystem::Metric, "2.08"},
        {0.78125, false, UnitSystem::Metric, "0.782"},
        // A lower end rounded up into the next decade keeps three figures.
        {0.9995, false, UnitSystem::Metric, "1.00"},
        {9.9951, false, UnitSystem::Metric, "10.00"},
        // Within a rounding error of the digit, a bound stays on it.
        {1.2499999999, true, UnitSystem::Metric, "1.25"},
        {124.99995, true, UnitSystem::Metric, "125.00"},
        {1, false, UnitSystem::Imperial, "3.29"},
        {1, true, UnitSystem::Imperial, "3.28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(QuantityBound(QuantityKind::Distance, c.metres, c.units, 2, c.upper), c.text);
    }
}

TEST(QuantityText, NumbersAloneAndConversions)
{
    EXPECT_EQ(QuantityNumber(QuantityKind::Length, 0.8, UnitSystem::Metric, 1), "0.800");
    EXPECT_EQ(QuantityNumber(QuantityKind::Length, 512, UnitSystem::Imperial, 1), "20.16");
    EXPECT_DOUBLE_EQ(BaseValue(QuantityKind::Length, 1, UnitSystem::Imperial), 25.4);
    EXPECT_DOUBLE_EQ(BaseValue(QuantityKind::Distance, 1, UnitSystem::Imperial), 0.3048);
    EXPECT_DOUBLE_EQ(ShownValue(QuantityKind::Speed, 0.3048, UnitSystem::Imperial), 1);
    EXPECT_EQ(UnitSymbol(QuantityKind::Distance, UnitSystem::Imperial), "ft");
    EXPECT_EQ(UnitSystemNamed("imperial"), UnitSystem::Imperial);
    EXPECT_FALSE(UnitSystemNamed("Imperial"));
    EXPECT_EQ(FillTemplate("%s to %s %s", {"1", "2", "m"}), "1 to 2 m");
}
