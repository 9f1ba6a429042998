// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/cataloguefov.h"
#include "platform/runtime/textformat.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// 25 µm pixels behind a 20 mm lens: half a pixel subtends atan(0.000625), so the hand
// values below are short tangents.
CameraRecord Camera(float pixelsH, float pixelsV, float pixelSizeH = 0.025f, float pixelSizeV = 0.025f)
{
    return CameraBuilder("test camera").pixels(pixelsH, pixelsV).pixelSize(pixelSizeH, pixelSizeV).maxFrequency(1000);
}

LensRecord Lens(float focalLength = 20, float minDistance = 0.3f, float fovFactor = 0)
{
    return LensBuilder("test lens").focalLength(focalLength).minDistance(minDistance).fovFactor(fovFactor).fNumber(1);
}

FovInputs Inputs(const CameraRecord& camera, const LensRecord& lens, float s1 = 1, float s2 = 2, float s3 = 3)
{
    FovInputs inputs;
    inputs.camera = camera;
    inputs.lens = lens;
    inputs.fit = LensFit::Standard;
    inputs.s1 = s1;
    inputs.s2 = s2;
    inputs.s3 = s3;
    return inputs;
}

// 2000 mm x tan(3 x atan(0.000625)): three 25 µm pixels at 1 m through 20 mm.
constexpr double kThreePixelsAt1m = 3.7500039;
constexpr double kMm = 1e-4;  // far below the 0.01 mm the tables show; 25 µm is not exact in float
constexpr double kRad = 1e-7; // far below the 0.01 degree the tables show

// What the text layer shows as its "no value" marker.
bool ShowsNoValue(double value)
{
    return !(std::fabs(value) < kLargestShownMagnitude);
}

} // namespace

TEST(CameraShape, FollowsThePixelCounts)
{
    struct Case
    {
        float pixelsH, pixelsV;
        CameraShape shape;
    };
    const Case cases[] = {
        {512, 1, CameraShape::Line},
        {1, 256, CameraShape::Line},
        {1, 1, CameraShape::Line}, // a single pixel is a line before it is a square
        {640, 480, CameraShape::Rectangular},
        {480, 640, CameraShape::Rectangular},
        {256, 256, CameraShape::Square},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeOfCamera(Camera(c.pixelsH, c.pixelsV)), c.shape) << c.pixelsH << "x" << c.pixelsV;
        EXPECT_EQ(CalculateCatalogueFov(Inputs(Camera(c.pixelsH, c.pixelsV), Lens())).shape, c.shape);
    }
}

// The illustration lies as the sensor does: the longer side, as the table's B and H have it,
// is the picture's long side.
TEST(SensorOrientation, FollowsTheSensorsSides)
{
    struct Case
    {
        float pixelsH, pixelsV, pixelSizeH, pixelSizeV;
        SensorOrientation orientation;
    };
    constexpr float p = 0.025f;
    const Case cases[] = {
        {640, 480, p, p, SensorOrientation::Landscape},
        {240, 320, p, p, SensorOrientation::Portrait},
        {256, 1, 0.05f, 0.05f, SensorOrientation::Landscape}, // a horizontal line
        {1, 512, p, p, SensorOrientation::Portrait},          // a vertical line
        {256, 256, p, p, SensorOrientation::Landscape},
        {256, 256, p, 2 * p, SensorOrientation::Portrait},    // square in pixels, taller pixels
        {320, 240, p, 1.5f * p, SensorOrientation::Portrait}, // 8 x 9 mm
        // Sides of one length, or none to compare: the shape's usual drawing.
        {1, 1, p, p, SensorOrientation::Portrait},
        {384, 288, 0, 0, SensorOrientation::Landscape},
        {384, 288, std::nanf(""), p, SensorOrientation::Landscape},
    };
    for (const Case& c : cases) {
        const CameraRecord camera = Camera(c.pixelsH, c.pixelsV, c.pixelSizeH, c.pixelSizeV);
        EXPECT_EQ(OrientationOfCamera(camera), c.orientation)
            << c.pixelsH << "x" << c.pixelsV << " of " << c.pixelSizeH << "x" << c.pixelSizeV;
    }
}

TEST(CatalogueFov, AnglesTakeTheLensFactorButPixelAnglesDoNot)
{
    // 640 x 480 x 25 µm = 16 x 12 mm behind 20 mm: half angles atan(0.4) and atan(0.3);
    // a factor of 1 doubles the effective focal length and halves those tangents.
    struct Case
    {
        float factor;
        double tanHalfH, tanHalfV;
    };
    const Case cases[] = {{0, 0.4, 0.3}, {1, 0.2, 0.15}};
    for (const Case& c : cases) {
        const FovResult result = CalculateCatalogueFov(Inputs(Camera(640, 480), Lens(20, 0.3f, c.factor)));
        SCOPED_TRACE(c.factor);
        EXPECT_NEAR(result.sensorWidth, 16, kMm);
        EXPECT_NEAR(result.sensorHeight, 12, kMm);
        EXPECT_NEAR(result.hfov, 2 * std::atan(c.tanHalfH), kRad);
        EXPECT_NEAR(result.vfov, 2 * std::atan(c.tanHalfV), kRad);
        EXPECT_NEAR(result.ifovH, 2 * std::atan(0.000625), kRad);
        EXPECT_NEAR(result.ifovV, 2 * std::atan(0.000625), kRad);
        EXPECT_NEAR(result.resolvableFovH, 6 * std::atan(0.000625), kRad);
        EXPECT_NEAR(result.resolvableFovV, 6 * std::atan(0.000625), kRad);
    }
}

TEST(CatalogueFov, DegreeFactorIsTheTablesOwn)
{
    // 1.5 x 180 / 3.1415 = 85.9462 shows as 85.95; with 180 / pi it would be 85.94.
    EXPECT_NEAR(1.5 * kDegreesPerRadian, 85.94620, 1e-5);
    EXPECT_EQ(FormatText("%.2f", 1.5 * kDegreesPerRadian), "85.95");
}

TEST(CatalogueFov, AreaFollowsTheLongerSideOfTheSensor)
{
    // At 1 m (D = 2000 mm) through 20 mm, the long side spans 2000 x half-side / 20.
    struct Case
    {
        const char* name;
        CameraRecord camera;
        float factor;
        double width, height, pixelWidth, pixelHeight;
    };
    const Case cases[] = {
        {"landscape", Camera(640, 480), 0, 800, 600, 1.25, 1.25},
        {"portrait", Camera(480, 640), 0, 600, 800, 1.25, 1.25},
        {"square", Camera(256, 256), 0, 320, 320, 1.25, 1.25},
        {"vertical line", Camera(1, 256), 0, 1.25, 320, 1.25, 1.25},
        {"horizontal line", Camera(256, 1), 0, 320, 1.25, 1.25, 1.25},
        // 16 x 24 mm is portrait; the pixel height follows the pixel's own aspect ratio.
        {"tall pixels", Camera(640, 480, 0.025f, 0.05f), 0, 800, 1200, 1.25, 2.5},
        // The factor shrinks the area and the footprints, not the minimum target.
        {"factor 1", Camera(640, 480), 1, 400, 300, 0.625, 0.625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FovResult result = CalculateCatalogueFov(Inputs(c.camera, Lens(20, 0.3f, c.factor), 1, 2, 3));
        ASSERT_EQ(result.filledColumns(), 3);
        for (int i = 0; i < 3; ++i) {
            const double metres = i + 1;
            const DistanceResult& column = result.columns[i];
            EXPECT_EQ(column.distanceMm, 1000.0f * (i + 1));
            EXPECT_NEAR(column.targetWidth, c.width * metres, kMm);
            EXPECT_NEAR(column.targetHeight, c.height * metres, kMm);
            EXPECT_NEAR(column.pixelWidth, c.pixelWidth * metres, kMm);
            EXPECT_NEAR(column.pixelHeight, c.pixelHeight * metres, kMm);
            EXPECT_NEAR(column.minTargetWidth, kThreePixelsAt1m * metres, kMm);
        }
    }
}

TEST(CatalogueFov, MinimumHeightUsesTheVerticalPixelAngle)
{
    // 50 µm tall pixels: 2000 x tan(3 x atan(0.00125)) = 7.50003 mm at 1 m.
    const FovResult result = CalculateCatalogueFov(Inputs(Camera(640, 480, 0.025f, 0.05f), Lens()));
    EXPECT_NEAR(result.columns[0].minTargetWidth, kThreePixelsAt1m, kMm);
    EXPECT_NEAR(result.columns[0].minTargetHeight, 7.5000313, kMm);
}

TEST(CatalogueFov, ColumnDistanceIsHeldInSinglePrecision)
{
    // 0.1f m is 100.0000015 mm in double but 100 mm as the column holds it; the sizes
    // are worked from the value held.
    const FovResult result = CalculateCatalogueFov(Inputs(Camera(640, 480), Lens(20, 0.05f), 0.1f, 0.1f, 0.1f));
    EXPECT_EQ(result.columns[0].distanceMm, 100.0f);
    EXPECT_DOUBLE_EQ(result.columns[0].targetWidth, 200.0 * std::tan(result.hfov / 2));
}

TEST(CatalogueFov, RaisesDistancesBelowTheLensMinimum)
{
    struct Case
    {
        const char* name;
        float s1, s2, s3, minDistance;
        std::vector<int> corrected;
        float columnMm[3];
    };
    const Case cases[] = {
        {"two below, in order", 0.2f, 1, 0.1f, 0.3f, {1, 3}, {300, 1000, 300}},
        {"equal passes", 0.3f, 0.3f, 2, 0.3f, {}, {300, 300, 2000}},
        // The window writes back 0.2, but this run works at the unrounded 0.24 m.
        {"unrounded minimum", 0.2f, 1, 2, 0.24f, {1}, {240, 1000, 2000}},
        {"negative distance", -1, 1, 2, 0.3f, {1}, {300, 1000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FovResult result =
            CalculateCatalogueFov(Inputs(Camera(640, 480), Lens(20, c.minDistance), c.s1, c.s2, c.s3));
        ASSERT_EQ(result.corrections.size(), c.corrected.size());
        for (std::size_t k = 0; k < c.corrected.size(); ++k) {
            EXPECT_EQ(result.corrections[k].index, c.corrected[k]);
            EXPECT_EQ(result.corrections[k].minDistance, c.minDistance);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(result.columns[i].distanceMm, c.columnMm[i]) << "column " << i + 1;
            EXPECT_NEAR(result.columns[i].targetWidth, 0.8 * c.columnMm[i], kMm);
        }
    }
}

TEST(CatalogueFov, CloseUpWorksAtItsFixedDistanceFromTheMagnification)
{
    LensRecord lens = Lens(20, 0.1f);
    lens.fNumber = 0.5f; // magnification: the image is half the target
    FovInputs inputs = Inputs(Camera(640, 480, 0.025f, 0.05f), lens, 0.01f, 0.02f, 0.03f);
    inputs.fit = LensFit::CloseUp;
    const FovResult result = CalculateCatalogueFov(inputs);

    EXPECT_TRUE(result.closeUp);
    EXPECT_EQ(result.filledColumns(), 1);
    EXPECT_TRUE(result.corrections.empty()); // distances below the minimum are not checked
    const DistanceResult& column = result.columns[0];
    EXPECT_EQ(column.distanceMm, 100.0f);
    EXPECT_NEAR(column.targetWidth, 32, kMm);  // 16 mm / 0.5
    EXPECT_NEAR(column.targetHeight, 48, kMm); // 24 mm / 0.5
    EXPECT_NEAR(column.pixelWidth, 0.05, kMm);
    EXPECT_NEAR(column.pixelHeight, 0.1, kMm);
    EXPECT_NEAR(column.minTargetWidth, 0.15, kMm);
    EXPECT_NEAR(column.minTargetHeight, 0.3, kMm);
    EXPECT_EQ(result.columns[1].targetWidth, 0);
    EXPECT_EQ(result.columns[2].distanceMm, 0);
    EXPECT_NEAR(result.hfov, 2 * std::atan(0.4), kRad); // computed, though not shown
}

TEST(CatalogueFov, ZeroDivisorsGiveNoValueInsteadOfACrash)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        float focalLength;
        LensFit fit;
        float magnification;
        double DistanceResult::*field;
    };
    const Case cases[] = {
        {"no horizontal pixels", Camera(0, 480), 20, LensFit::Standard, 1, &DistanceResult::pixelWidth},
        {"no pixels at all", Camera(0, 0), 20, LensFit::Standard, 1, &DistanceResult::targetHeight},
        {"no pixel width", Camera(640, 480, 0, 0.025f), 20, LensFit::Standard, 1, &DistanceResult::pixelHeight},
        {"no focal length", Camera(640, 480), 0, LensFit::Standard, 1, &DistanceResult::targetWidth},
        {"no magnification", Camera(640, 480), 20, LensFit::CloseUp, 0, &DistanceResult::targetWidth},
        {"close-up, no pixels", Camera(0, 480), 20, LensFit::CloseUp, 1, &DistanceResult::pixelWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LensRecord lens = Lens(c.focalLength);
        lens.fNumber = c.magnification;
        FovInputs inputs = Inputs(c.camera, lens);
        inputs.fit = c.fit;
        const FovResult result = CalculateCatalogueFov(inputs);
        EXPECT_TRUE(ShowsNoValue(result.columns[0].*c.field));
    }
}
