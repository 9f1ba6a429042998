// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensor.h"
#include "calculation/fov/customsensorfieldvalues.h"
#include "platform/runtime/textformat.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Pins the custom sensor calculator's numbers against hand-worked values. A test starts from
// kCustomSensorStartingValues, directly or through Customized, changes a few fields and passes the
// inputs by value or reference to CalculateCustomSensor, then reads the angles, the pixel angles
// and the per-distance columns of the result. The early tests fix the values for each way of
// describing the lens; the later ones cover which inputs are ignored, and what comes out for
// impossible angles and zero divisors. Angles come back in radians and are turned into degrees
// here with the calculator's own pi, so that an entered 40 degrees reads as 40 again.
double Degrees(double radians)
{
    return radians * 180 / kCustomPi;
}

// The calculator's starting values: 384 x 288 pixels of 25 µm (9.6 x 7.2 mm), 18 mm,
// distances 1 to 5 m, standard lens; angle fields 40, 20 and 50 degrees.
CustomSensorInputs Customized(int mode)
{
    // Works on a copy, so a test may change fields freely without touching the shared starting
    // values. The mode is not checked here, which lets the tests pass -1 or 4 as well as 0 to 3.
    CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
    inputs.lensChoice = CustomSensorInputs::CustomizedLens;
    inputs.mode = mode;
    return inputs;
}

// Compares exactly, with no tolerance, so it suits only results that should come from identical
// arithmetic. NaN differs from itself, so a result with NaN in a compared field never matches, not
// even its own copy. The sensor sides are not compared.
bool SameNumbers(const CustomSensorResult& a, const CustomSensorResult& b)
{
    if (a.hfov != b.hfov || a.vfov != b.vfov || a.dfov != b.dfov || a.ifovHMrad != b.ifovHMrad
        || a.ifovVMrad != b.ifovVMrad || a.columnCount != b.columnCount)
        return false;
    for (std::size_t i = 0; i < a.perDistance.size(); ++i) {
        const CustomDistanceResult& x = a.perDistance[i];
        const CustomDistanceResult& y = b.perDistance[i];
        if (x.distance != y.distance || x.spotWidth != y.spotWidth || x.spotHeight != y.spotHeight
            || x.pixelWidth != y.pixelWidth || x.pixelHeight != y.pixelHeight)
            return false;
    }
    return true;
}

// Wide enough for the rounding of the hand values and for the calculator's shortened pi, which
// shifts 50 degrees by less than 1e-6.
constexpr double kDeg = 1e-5;
constexpr double kMetre = 1e-6; // far below the 0.01 m the table shows

} // namespace

TEST(CustomSensor, EachWayOfDescribingTheLens)
{
    // Hand values: standard hfov = 2 atan(4.8 / 18), vfov = 2 atan(3.6 / 18); mode 0
    // hfov = 2 atan(0.5 / 10), vfov = 2 atan(0.375 / 10); the diagonal from the vertical
    // tangent times sqrt(aspect^2 + 1) = 5/3; mrad = hfov / 384 x 1000. Spans are the
    // width and height of the area at 1 m.
    struct Case
    {
        const char* name;
        CustomSensorInputs inputs;
        double hfovDeg, vfovDeg, dfovDeg, ifovMrad, spanH, spanV;
        int columnCount;
        const char* shown;
    };
    const Case cases[] = {
        {"standard lens", kCustomSensorStartingValues.inputs, 29.862835, 22.619865, 36.869898, 1.3573041, 0.5333333,
         0.4, 6, " 29.9 deg 22.6 deg 36.9 deg 1.4 mrad"},
        {"longer target dimension", Customized(0), 5.7248105, 4.2951709, 7.1526689, 0.2602000, 0.1, 0.075, 2,
         "  5.7 deg  4.3 deg  7.2 deg 0.3 mrad"},
        {"horizontal", Customized(1), 40, 30.536943, 48.927538, 1.8180513, 0.7279405, 0.5459553, 6,
         " 40.0 deg 30.5 deg 48.9 deg 1.8 mrad"},
        {"vertical", Customized(2), 26.460248, 20, 32.753836, 1.2026522, 0.4702053, 0.3526540, 6,
         " 26.5 deg 20.0 deg 32.8 deg 1.2 mrad"},
        {"diagonal", Customized(3), 40.915671, 31.261602, 50, 1.8596697, 0.7460922, 0.5595692, 6,
         " 40.9 deg 31.3 deg 50.0 deg 1.9 mrad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomSensorResult result = CalculateCustomSensor(c.inputs);
        EXPECT_NEAR(result.sensorWidth, 9.6, 1e-12);
        EXPECT_NEAR(result.sensorHeight, 7.2, 1e-12);
        EXPECT_NEAR(Degrees(result.hfov), c.hfovDeg, kDeg);
        EXPECT_NEAR(Degrees(result.vfov), c.vfovDeg, kDeg);
        EXPECT_NEAR(Degrees(result.dfov), c.dfovDeg, kDeg);
        EXPECT_NEAR(result.ifovHMrad, c.ifovMrad, 1e-6);
        // The vertical pixel angle equals the horizontal one because the pixels are square; it is
        // not vfov / 288. For the standard lens that would be 0.394791 / 288 x 1000 = 1.3708 mrad,
        // not 1.3573.
        EXPECT_NEAR(result.ifovVMrad, c.ifovMrad, 1e-6);
        EXPECT_EQ(result.columnCount, c.columnCount);
        // The field widths supply the gaps: %5.1f pads 29.9 with one space and 5.7 with two, so
        // the expected strings must keep their leading spaces.
        EXPECT_EQ(FormatText("%5.1f deg%5.1f deg%5.1f deg%4.1f mrad", Degrees(result.hfov), Degrees(result.vfov),
                             Degrees(result.dfov), result.ifovHMrad),
                  c.shown);
        // Runs over every stored column, even where columnCount is 2: the columns beyond the count
        // are still filled.
        for (std::size_t i = 0; i < result.perDistance.size(); ++i) {
            const CustomDistanceResult& column = result.perDistance[i];
            EXPECT_NEAR(column.spotWidth, c.spanH * column.distance, kMetre);
            EXPECT_NEAR(column.spotHeight, c.spanV * column.distance, kMetre);
            // Spans are in metres and footprints in millimetres, hence the 1000. The expected
            // value uses the result's own span, so the tolerance can be much tighter than kMetre.
            EXPECT_NEAR(column.pixelWidth, column.spotWidth / 384 * 1000, 1e-9);
            EXPECT_NEAR(column.pixelHeight, column.spotHeight / 288 * 1000, 1e-9);
        }
    }
}

TEST(CustomSensor, DistancesAndFootprintsOfTheStartingValues)
{
    const CustomSensorResult result = CalculateCustomSensor(kCustomSensorStartingValues.inputs);
    struct Column
    {
        double distance, width, height, pixelWidth, pixelHeight;
    };
    // B = 0.5333 d, H = 0.4 d; b = B / 384 m = 1.3889 d mm, h = H / 288 m = 1.3889 d mm.
    const Column expected[] = {
        {1, 0.5333333, 0.4, 1.3888889, 1.3888889},
        {2, 1.0666667, 0.8, 2.7777778, 2.7777778},
        {5, 2.6666667, 2.0, 6.9444444, 6.9444444},
    };
    // Positions in perDistance, counted from 0, for the distances 1, 2 and 5 m.
    const std::size_t index[] = {0, 1, 4};
    for (std::size_t k = 0; k < 3; ++k) {
        const CustomDistanceResult& column = result.perDistance[index[k]];
        EXPECT_EQ(column.distance, expected[k].distance);
        EXPECT_NEAR(column.spotWidth, expected[k].width, kMetre);
        EXPECT_NEAR(column.spotHeight, expected[k].height, kMetre);
        EXPECT_NEAR(column.pixelWidth, expected[k].pixelWidth, 1e-6);
        EXPECT_NEAR(column.pixelHeight, expected[k].pixelHeight, 1e-6);
    }
}

TEST(CustomSensor, LongerTargetDimensionReplacesOnlyTheFirstDistance)
{
    const CustomSensorResult result = CalculateCustomSensor(Customized(0));
    EXPECT_EQ(result.perDistance[0].distance, 10);
    EXPECT_NEAR(result.perDistance[0].spotWidth, 1.0, kMetre); // the longer dimension itself
    // 1 m x 288 / 384: the shorter side follows the sensor's aspect ratio.
    EXPECT_NEAR(result.perDistance[0].spotHeight, 0.75, kMetre);
    EXPECT_NEAR(result.perDistance[0].pixelWidth, 2.6041667, 1e-6); // 1 m / 384
    EXPECT_NEAR(result.perDistance[0].pixelHeight, 2.6041667, 1e-6);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(result.perDistance[i].distance, static_cast<double>(i + 1));

    // The standard lens never replaces it, whatever the mode field holds.
    CustomSensorInputs standard = Customized(0);
    // Mode stays 0 here, so the lens choice has to decide before the mode does.
    standard.lensChoice = CustomSensorInputs::StandardLens;
    EXPECT_EQ(CalculateCustomSensor(standard).perDistance[0].distance, 1);
    EXPECT_EQ(CalculateCustomSensor(standard).columnCount, 6);
}

TEST(CustomSensor, AnglesConvertWithTheCalculatorsPi)
{
    // 40 x 3.1415926 / 180 = 0.69813168889; the full pi would give 0.69813170080.
    EXPECT_NEAR(CalculateCustomSensor(Customized(1)).hfov, 0.6981316888888889, 1e-13);
    // Compared in radians on purpose: Degrees would divide the same pi out again and hide which
    // one was used. The two values of pi differ by about 6e-9 here, far more than the tolerance.
    EXPECT_NEAR(CalculateCustomSensor(Customized(2)).vfov, 0.3490658444444444, 1e-13);
}

TEST(CustomSensor, VerticalPixelAngleFollowsThePitchRatio)
{
    // The row count changes the sensor height but must not reach the pixel angle: 50 / 25 µm gives
    // a factor of 2 for each count.
    for (int pixelsV : {288, 100, 1000}) {
        CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
        inputs.pitchV = 50;
        inputs.pixelsV = pixelsV;
        const CustomSensorResult result = CalculateCustomSensor(inputs);
        EXPECT_NEAR(result.ifovHMrad, 1.3573041, 1e-6) << pixelsV;
        EXPECT_DOUBLE_EQ(result.ifovVMrad, 2 * result.ifovHMrad) << pixelsV;
    }
}

TEST(CustomSensor, IgnoresTheFieldsOfTheOtherLensKind)
{
    const CustomSensorResult standard = CalculateCustomSensor(kCustomSensorStartingValues.inputs);
    // Includes modes that no customized lens accepts; with the standard lens even those must leave
    // the result unchanged.
    for (int mode : {0, 1, 2, 3, -1, 7}) {
        CustomSensorInputs inputs = kCustomSensorStartingValues.inputs;
        inputs.mode = mode;
        inputs.targetDistance = 3;
        inputs.longerDimension = 2;
        inputs.hfovDeg = 10;
        inputs.vfovDeg = 60;
        inputs.dfovDeg = 90;
        EXPECT_TRUE(SameNumbers(CalculateCustomSensor(inputs), standard)) << "standard lens, mode " << mode;
    }
    // Anything but the customized choice is the standard lens.
    CustomSensorInputs unknownChoice = Customized(1);
    // Mode 1 would give an hfov of 40 degrees if this choice counted as customized; the standard
    // lens gives 29.86.
    unknownChoice.lensChoice = 5;
    EXPECT_TRUE(SameNumbers(CalculateCustomSensor(unknownChoice), standard));

    for (int mode : {0, 1, 2, 3}) {
        CustomSensorInputs noFocal = Customized(mode);
        // A zero focal length leaves the standard lens without usable spans, so any use of it here
        // would show up in the comparison.
        noFocal.focalLength = 0;
        EXPECT_TRUE(SameNumbers(CalculateCustomSensor(noFocal), CalculateCustomSensor(Customized(mode))))
            << "customized lens, mode " << mode;
    }
}

TEST(CustomSensor, UnknownModeOrImpossibleAngleGivesNoAngles)
{
    struct Case
    {
        const char* name;
        CustomSensorInputs inputs;
    };
    Case cases[] = {{"mode -1", Customized(-1)},
                    {"mode 4", Customized(4)},
                    {"hfov 180", Customized(1)},
                    {"vfov 200", Customized(2)},
                    {"dfov 180", Customized(3)}};
    // These indices follow the order of the rows above; a row inserted among them shifts the
    // overrides. With the calculator's pi, half of 180 degrees falls about 2.7e-8 short of a right
    // angle and its tangent is still finite, about 3.7e7, so the tangent alone would not yield the
    // NaN expected below.
    cases[2].inputs.hfovDeg = 180;
    cases[3].inputs.vfovDeg = 200;
    cases[4].inputs.dfovDeg = 180;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomSensorResult result = CalculateCustomSensor(c.inputs);
        EXPECT_TRUE(std::isnan(result.hfov) && std::isnan(result.vfov) && std::isnan(result.dfov));
        EXPECT_TRUE(std::isnan(result.ifovVMrad));
        EXPECT_TRUE(std::isnan(result.perDistance[4].pixelHeight));
        // Only the angles and what depends on them are lost; the entered distances and the column
        // count stay.
        EXPECT_EQ(result.perDistance[0].distance, 1);
        EXPECT_EQ(result.columnCount, 6);
    }
    // Just below 180 degrees is still a lens.
    CustomSensorInputs wide = Customized(1);
    wide.hfovDeg = 179;
    EXPECT_NEAR(Degrees(CalculateCustomSensor(wide).hfov), 179, kDeg);
}

TEST(CustomSensor, ZeroDivisorsGiveNoValueInsteadOfACrash)
{
    struct Case
    {
        const char* name;
        CustomSensorInputs inputs;
        double CustomSensorResult::*angle;       // a result field without a value, or null
        double CustomDistanceResult::*footprint; // a column field without a value, or null
    };
    Case cases[] = {
        {"no horizontal pixels", kCustomSensorStartingValues.inputs, &CustomSensorResult::ifovHMrad,
         &CustomDistanceResult::pixelWidth},
        {"no vertical pixels", kCustomSensorStartingValues.inputs, &CustomSensorResult::dfov,
         &CustomDistanceResult::pixelHeight},
        {"no horizontal pitch", kCustomSensorStartingValues.inputs, &CustomSensorResult::ifovVMrad, nullptr},
        {"no focal length", kCustomSensorStartingValues.inputs, nullptr, &CustomDistanceResult::spotWidth},
        {"no target distance", Customized(0), nullptr, &CustomDistanceResult::spotWidth},
        {"no vertical pitch, by angle", Customized(1), &CustomSensorResult::dfov, nullptr},
    };
    // The overrides match the rows by position, so both lists must keep the same order.
    cases[0].inputs.pixelsH = 0;
    cases[1].inputs.pixelsV = 0;
    cases[2].inputs.pitchH = 0;
    // Dividing by zero gives an infinite tangent, whose arctangent is a finite right angle. The
    // angles can therefore look valid, which is why this row checks only a footprint.
    cases[3].inputs.focalLength = 0;
    cases[4].inputs.targetDistance = 0;
    cases[5].inputs.pitchV = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomSensorResult result = CalculateCustomSensor(c.inputs);
        if (c.angle) {
            // Accepts infinity as well as NaN, since a zero divisor can lead to either.
            EXPECT_FALSE(std::isfinite(result.*c.angle));
        }
        // The second column: the first may stand at the zero target distance itself.
        if (c.footprint) {
            // The negation matters: NaN compares false with everything, so it passes here but
            // would fail a check written with >=. Huge finite values pass too, such as the tangent
            // of a right angle in double, about 1.6e16, if they reach the limit.
            EXPECT_FALSE(std::fabs(result.perDistance[1].*c.footprint) < kLargestShownMagnitude);
        }
    }
}
