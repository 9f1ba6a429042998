// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/cataloguefov.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// 25 µm wide, 50 µm tall pixels behind 20 mm, so that the stationary minimum width
// (3.75 mm at 1 m) and height (7.5 mm at 1 m) cannot be mistaken for each other.
constexpr double kMinWidthAt1m = 3.7500039;
constexpr double kMinHeightAt1m = 7.5000313;
// Allowed difference in millimetres when sizes are compared. It is wide enough for the excess
// digits above even when multiplied by 3 for the third column.
constexpr double kMm = 1e-4;

// The distances 1, 2 and 3 m make column i stand for i + 1 metres, and all lie beyond the lens
// minimum of 0.1 m. The default speed and averaging give the 16 mm blur that the tests below count
// on.
FovInputs MovingInputs(float pixelsH, float pixelsV, float speed = 2, int averaging = 4)
{
    FovInputs inputs;
    inputs.camera = CameraBuilder().pixels(pixelsH, pixelsV).pixelSize(0.025f, 0.05f).maxFrequency(1000);
    inputs.lens = LensBuilder().focalLength(20).minDistance(0.1f).fNumber(0.5f);
    inputs.fit = LensFit::Standard;
    inputs.s1 = 1;
    inputs.s2 = 2;
    inputs.s3 = 3;
    inputs.speed = speed;
    inputs.averaging = averaging;
    inputs.movingSelected = true;
    return inputs;
}

} // namespace

TEST(MovingTarget, BlurGoesIntoTheWidthRowAndWideSensorsCrossOver)
{
    // 4 readings at 1000 Hz: 0.004 s, 250 Hz; at 2 m/s the target travels 8 mm, blur 16 mm.
    struct Case
    {
        const char* name;
        float pixelsH, pixelsV;
        // Stationary sizes at 1 m: widthBase is what the blur is added to, heightRow is what
        // appears in the height row without blur.
        double widthBase, heightRow;
    };
    // The side in millimetres decides the crossing, not the pixel count. 256x1 measures 6.4 x 0.05
    // mm and crosses over; 256x128 has more pixels across, but both sides are 6.4 mm, so nothing
    // is exchanged.
    const Case cases[] = {
        {"vertical line 1x256", 1, 256, kMinWidthAt1m, kMinHeightAt1m},
        {"horizontal line 256x1", 256, 1, kMinHeightAt1m, kMinWidthAt1m},
        {"square sensor 256x128", 256, 128, kMinWidthAt1m, kMinHeightAt1m}, // 6.4 x 6.4 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FovResult result = CalculateCatalogueFov(MovingInputs(c.pixelsH, c.pixelsV));
        ASSERT_TRUE(result.moving);
        EXPECT_NEAR(result.integrationTime, 0.004, 1e-12);
        EXPECT_NEAR(result.measuringFrequency, 250, 1e-9);
        EXPECT_NEAR(result.motionBlur, 16, 1e-9);
        for (int i = 0; i < 3; ++i) {
            const double metres = i + 1;
            // The blur does not depend on the distance, only the stationary part grows. For the
            // vertical line the columns are 19.75, 23.5 and 27.25 mm.
            EXPECT_NEAR(result.columns[i].movingMinTargetWidth, 16 + c.widthBase * metres, kMm);
            EXPECT_NEAR(result.columns[i].movingMinTargetHeight, c.heightRow * metres, kMm);
        }
    }
}

TEST(MovingTarget, StationaryUnlessASpeedIsGivenAndTheButtonChecked)
{
    struct Case
    {
        float speed;
        bool movingSelected;
    };
    // Speed and button are both required: zero speed, negative speed and an unchecked button each
    // keep the target stationary.
    const Case cases[] = {{0, true}, {-1, true}, {2, false}};
    for (const Case& c : cases) {
        FovInputs inputs = MovingInputs(1, 256, c.speed);
        inputs.movingSelected = c.movingSelected;
        const FovResult result = CalculateCatalogueFov(inputs);
        EXPECT_FALSE(result.moving) << c.speed << " " << c.movingSelected;
        // The moving value stays exactly 0 while the stationary one is still worked out, so 0 here
        // means not calculated.
        EXPECT_EQ(result.columns[0].movingMinTargetWidth, 0);
        EXPECT_NEAR(result.columns[0].minTargetWidth, kMinWidthAt1m, kMm);
    }
}

TEST(MovingTarget, SpeedWarningOnlyForAnAreaCameraSetToMoving)
{
    struct Case
    {
        float pixelsH, pixelsV, speed;
        bool movingSelected, warns;
    };
    // The warning needs a positive speed, the button, and more than one pixel in both directions.
    // Line sensors of either orientation and the 1x1 sensor get none.
    const Case cases[] = {
        {640, 480, 1, true, true}, {640, 480, 1, false, false}, {640, 480, 0, true, false},
        {1, 256, 1, true, false},  {256, 1, 1, true, false},    {1, 1, 1, true, false},
    };
    for (const Case& c : cases) {
        FovInputs inputs = MovingInputs(c.pixelsH, c.pixelsV, c.speed);
        inputs.movingSelected = c.movingSelected;
        EXPECT_EQ(NeedsSpeedWarning(inputs), c.warns)
            << c.pixelsH << "x" << c.pixelsV << " speed " << c.speed << " moving " << c.movingSelected;
    }
    // The warning is advice: the area camera still gets its moving values.
    EXPECT_TRUE(CalculateCatalogueFov(MovingInputs(640, 480, 1)).moving);
}

TEST(MovingTarget, CloseUpAddsTheBlurToThreePixelFootprints)
{
    FovInputs inputs = MovingInputs(1, 256);
    inputs.fit = LensFit::CloseUp;
    const FovResult result = CalculateCatalogueFov(inputs);
    ASSERT_TRUE(result.moving);
    // 0.025 mm / 0.5 = 0.05 mm per pixel, three of them; the pixel height is twice that.
    EXPECT_NEAR(result.columns[0].movingMinTargetWidth, 16.15, kMm);
    // 0.05 mm / 0.5 = 0.1 mm per pixel, times three; the height takes no blur here either.
    EXPECT_NEAR(result.columns[0].movingMinTargetHeight, 0.3, kMm);
    // For a close-up lens only the first column receives moving values.
    EXPECT_EQ(result.columns[1].movingMinTargetWidth, 0);
}

TEST(MovingTarget, ZeroCountOrFrequencyGivesNonFiniteValuesNotACrash)
{
    struct Case
    {
        int averaging;
        float maxFrequency;
        double time, frequency, blur;
    };
    const double inf = INFINITY;
    // Time is averaging / frequency, the measuring frequency its inverse, and the blur 4000 times
    // the time at 2 m/s. So 0 / 1000 gives time 0 and an infinite frequency, 4 / 0 the reverse,
    // and a negative count carries its sign through all three.
    const Case cases[] = {
        {0, 1000, 0, inf, 0},
        {4, 0, inf, 0, inf},
        {-4, 1000, -0.004, -250, -16},
    };
    for (const Case& c : cases) {
        FovInputs inputs = MovingInputs(1, 256, 2, c.averaging);
        inputs.camera.maxFrequency = c.maxFrequency;
        const FovResult result = CalculateCatalogueFov(inputs);
        SCOPED_TRACE(c.averaging);
        // This comparison accepts two equal infinities, which the infinite cases rely on.
        EXPECT_DOUBLE_EQ(result.integrationTime, c.time);
        EXPECT_DOUBLE_EQ(result.measuringFrequency, c.frequency);
        EXPECT_DOUBLE_EQ(result.motionBlur, c.blur);
    }
    // With both at zero the time is 0 / 0, which is NaN rather than infinite, and it spreads
    // through the blur into the width. NaN equals nothing, itself included, hence isnan.
    FovInputs both = MovingInputs(1, 256, 2, 0);
    both.camera.maxFrequency = 0;
    const FovResult result = CalculateCatalogueFov(both);
    EXPECT_TRUE(std::isnan(result.integrationTime));
    EXPECT_TRUE(std::isnan(result.columns[0].movingMinTargetWidth));
}
