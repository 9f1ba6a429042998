// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/cataloguefov.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/planning.h"
#include "calculation/planning/plantexts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

CameraRecord Camera(float pixelsH, float pixelsV, float pixelSizeH, float pixelSizeV, float maxFrequency = 100)
{
    CameraRecord camera;
    camera.name = "camera";
    camera.pixelsH = pixelsH;
    camera.pixelsV = pixelsV;
    camera.pixelSizeH = pixelSizeH;
    camera.pixelSizeV = pixelSizeV;
    camera.maxFrequency = maxFrequency;
    return camera;
}

// 10 mm, F1, 8 to 14 µm (11 µm in the middle), from 0.5 m.
LensRecord Lens(float fNumber = 1)
{
    LensRecord lens;
    lens.name = "F10";
    lens.fNumber = fNumber;
    lens.focalLength = 10;
    lens.spectralMin = 8;
    lens.spectralMax = 14;
    lens.minDistance = 0.5f;
    return lens;
}

// Magnification 0.5 at 0.2 m.
LensRecord CloseUpLens()
{
    LensRecord lens = Lens(0.5f);
    lens.name = "Macro";
    lens.focalLength = 0.2f;
    lens.minDistance = 0.2f;
    return lens;
}

// Behind F10 a pixel of 0.1 mm subtends 2 atan(0.005): 10 mm at 1 m, the area is D by D/2
// on a 10 x 5 mm sensor. The lines have 0.05 mm pixels: 5 mm at 1 m, 1000 mm of line.
const CameraRecord kArea = Camera(100, 50, 0.1f, 0.1f);
const CameraRecord kPortrait = Camera(50, 100, 0.1f, 0.1f);
const CameraRecord kTallPixels = Camera(100, 25, 0.1f, 0.2f);
const CameraRecord kVerticalLine = Camera(1, 200, 0.05f, 0.05f, 1000);
const CameraRecord kHorizontalLine = Camera(200, 1, 0.05f, 0.05f, 1000);

PlanSubject Subject(const CameraRecord& camera, LensFit fit = LensFit::Standard)
{
    return PlanSubject{camera, fit == LensFit::CloseUp ? CloseUpLens() : Lens(), fit};
}

PlanRequest Request(std::vector<float> distances, int mfov = 3, double tiltDeg = 0)
{
    PlanRequest request;
    request.distances = std::move(distances);
    request.mfov = mfov;
    request.tiltDeg = tiltDeg;
    return request;
}

constexpr double kNone = -1; // the figure does not exist

// Relative: the catalogue holds single-precision numbers.
void ExpectFigure(const std::optional<double>& actual, double expected, const char* name, double relative = 1e-6)
{
    if (expected == kNone) {
        EXPECT_FALSE(actual.has_value()) << name << " = " << actual.value_or(0);
        return;
    }
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_NEAR(*actual, expected, relative * std::max(1.0, std::fabs(expected))) << name;
}

std::vector<PlanNoteKind> NoteKinds(const PlanResult& plan)
{
    std::vector<PlanNoteKind> kinds;
    for (const PlanNote& note : plan.notes)
        kinds.push_back(note.kind);
    return kinds;
}

} // namespace

// Area and pixel are the catalogue calculation's values to the bit, and the 3 x 3 spot is
// its minimum target; a distance below the lens's minimum is reported, not raised.
TEST(Planning, AreaPixelAndThreePixelSpotAreTheCatalogueCalculations)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
    };
    const Case cases[] = {
        {"area", kArea, LensFit::Standard},
        {"portrait", kPortrait, LensFit::Optional},
        {"tall pixels", kTallPixels, LensFit::Standard},
        {"vertical line", kVerticalLine, LensFit::Standard},
        {"horizontal line", kHorizontalLine, LensFit::Standard},
        {"close-up", kArea, LensFit::CloseUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSubject subject = Subject(c.camera, c.fit);
        FovInputs inputs;
        inputs.camera = subject.camera;
        inputs.lens = subject.lens;
        inputs.fit = subject.fit;
        inputs.s1 = 0.7f;
        inputs.s2 = 1.3f;
        inputs.s3 = 2.9f;
        const FovResult fov = CalculateCatalogueFov(inputs);
        const PlanResult plan = CalculatePlan(subject, Request({0.7f, 1.3f, 2.9f}));
        ASSERT_EQ(plan.columns.size(), static_cast<std::size_t>(fov.filledColumns()));
        for (int i = 0; i < fov.filledColumns(); ++i) {
            const PlanColumn& column = plan.columns[i];
            const DistanceResult& expected = fov.columns[i];
            EXPECT_EQ(column.distanceMm, expected.distanceMm);
            EXPECT_EQ(column.areaWidth, expected.targetWidth);
            EXPECT_EQ(column.areaHeight, expected.targetHeight);
            EXPECT_EQ(column.pixelWidth, expected.pixelWidth);
            EXPECT_EQ(column.pixelHeight, expected.pixelHeight);
            EXPECT_EQ(column.mfovWidth, expected.minTargetWidth);
            EXPECT_EQ(column.mfovHeight, expected.minTargetHeight);
            EXPECT_FALSE(column.belowMinimumDistance);
        }
    }

    // 0.25 m lies below the 0.5 m of the lens: the column stays at 0.25 m, 250 x 125 mm.
    const PlanResult close = CalculatePlan(Subject(kArea), Request({0.25f, 1}));
    EXPECT_TRUE(close.columns[0].belowMinimumDistance);
    EXPECT_FALSE(close.columns[1].belowMinimumDistance);
    EXPECT_NEAR(close.columns[0].areaWidth, 250, 1e-4);
    EXPECT_NEAR(close.columns[0].areaHeight, 125, 1e-4);
    ASSERT_EQ(close.notes.size(), 1u);
    EXPECT_EQ(close.notes[0].kind, PlanNoteKind::BelowMinimumDistance);
    EXPECT_EQ(close.notes[0].column, 0);

    // A curve asks for one distance at a time and gets the very same column.
    const PlanRequest request = Request({1.7f}, 5, 30);
    const PlanColumn single = CalculatePlanColumn(Subject(kVerticalLine), request, 1.7f);
    const PlanColumn inPlan = CalculatePlan(Subject(kVerticalLine), request).columns[0];
    EXPECT_EQ(single.areaHeight, inPlan.areaHeight);
    EXPECT_EQ(single.mfovWidth, inPlan.mfovWidth);
    EXPECT_EQ(single.tilt.areaFar, inPlan.tilt.areaFar);
    EXPECT_EQ(single.depthOfField->nearM, inPlan.depthOfField->nearM);
}

// The spot of n x n pixels, 2 D tan(n ifov / 2) each way; a close-up lens: n pixel footprints.
TEST(Planning, SpotOfNPixels)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        int mfov;
        float distance;
        double areaWidth, areaHeight, pixelWidth, pixelHeight, mfovWidth, mfovHeight;
    };
    const Case cases[] = {
        // 2000 tan(n atan 0.005): 10, 20.0005, 30.002, 50.01 mm.
        {"area n = 1", kArea, LensFit::Standard, 1, 1, 1000, 500, 10, 10, 10, 10},
        {"area n = 2", kArea, LensFit::Standard, 2, 1, 1000, 500, 10, 10, 20.0005000125, 20.0005000125},
        {"area n = 3", kArea, LensFit::Standard, 3, 1, 1000, 500, 10, 10, 30.0020001500, 30.0020001500},
        {"area n = 5", kArea, LensFit::Standard, 5, 1, 1000, 500, 10, 10, 50.0100023506, 50.0100023506},
        {"area n = 3 at 2 m", kArea, LensFit::Standard, 3, 2, 2000, 1000, 20, 20, 60.0040003000, 60.0040003000},
        // The portrait sensor takes its height from the vertical angle.
        {"portrait", kPortrait, LensFit::Standard, 3, 1, 500, 1000, 10, 10, 30.0020001500, 30.0020001500},
        // 0.2 mm high pixels: 20 mm footprints, 2000 tan(3 atan 0.01) = 60.016 mm.
        {"tall pixels", kTallPixels, LensFit::Standard, 3, 1, 1000, 500, 10, 20, 30.0020001500, 60.0160120},
        // 2000 tan(3 atan 0.0025) = 15.00025 mm; the line is 1000 mm long, one pixel wide.
        {"vertical line", kVerticalLine, LensFit::Standard, 3, 1, 5, 1000, 5, 5, 15.0002500047, 15.0002500047},
        {"horizontal line", kHorizontalLine, LensFit::Standard, 2, 1, 1000, 5, 5, 5, 10.0000625002, 10.0000625002},
        // 10 x 5 mm at magnification 0.5: 20 x 10 mm, 0.2 mm pixels.
        {"close-up n = 3", kArea, LensFit::CloseUp, 3, 5, 20, 10, 0.2, 0.2, 0.6, 0.6},
        {"close-up n = 5", kArea, LensFit::CloseUp, 5, 5, 20, 10, 0.2, 0.2, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult plan = CalculatePlan(Subject(c.camera, c.fit), Request({c.distance}, c.mfov));
        ASSERT_EQ(plan.columns.size(), 1u);
        const PlanColumn& column = plan.columns[0];
        const double tolerance = 1e-6 * c.areaWidth;
        EXPECT_NEAR(column.areaWidth, c.areaWidth, tolerance);
        EXPECT_NEAR(column.areaHeight, c.areaHeight, 1e-6 * c.areaHeight);
        EXPECT_NEAR(column.pixelWidth, c.pixelWidth, 1e-6 * c.pixelWidth);
        EXPECT_NEAR(column.pixelHeight, c.pixelHeight, 1e-6 * c.pixelHeight);
        ExpectFigure(column.mfovWidth, c.mfovWidth, "mfovWidth");
        ExpectFigure(column.mfovHeight, c.mfovHeight, "mfovHeight");
    }
}

// The area camera at 1 m tilted by alpha: the area's half angle is atan(500 / 2000), a
// pixel's atan(10 / 2000), the 3 x 3 spot's 3 atan(0.005); each edge D sin(phi) / cos(alpha -+ phi).
TEST(Planning, TiltedTarget)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        double tiltDeg;
        double areaNear, areaFar, areaHeight, pixelHeight, mfovHeight;
    };
    const Case cases[] = {
        // At 0 degrees each is the perpendicular value.
        {"perpendicular", kArea, LensFit::Standard, 0, 250, 250, 500, 10, 30.0020001500},
        {"30 degrees", kArea, LensFit::Standard, 30, 252.263967, 337.370350, 589.634317, 11.547102, 34.645925},
        // 80 + 14.04 degrees: the area reaches beyond the horizon; pixel and spot still end.
        {"beyond the horizon", kArea, LensFit::Standard, 80, 595.450592, kNone, kNone, 57.634048, 174.034247},
        // A line one 5 mm footprint high at 89.7 degrees: area and pixel (half angle atan 0.0025,
        // 0.14 degrees) still end, the spot (3 atan 0.0025, 0.43 degrees) does not.
        {"spot beyond the horizon", kHorizontalLine, LensFit::Standard, 89.7, 323.167369, 913.743324, 1236.910693,
         1236.910693, kNone},
        // Close-up: a plain stretch by 1 / cos 60 = 2 of 10 mm, 0.2 mm and 0.6 mm.
        {"close-up", kArea, LensFit::CloseUp, 60, 10, 10, 20, 0.4, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult plan = CalculatePlan(Subject(c.camera, c.fit), Request({1}, 3, c.tiltDeg));
        const PlanTilt& tilt = plan.columns[0].tilt;
        ExpectFigure(tilt.areaNear, c.areaNear, "areaNear");
        ExpectFigure(tilt.areaFar, c.areaFar, "areaFar");
        ExpectFigure(tilt.areaHeight, c.areaHeight, "areaHeight");
        ExpectFigure(tilt.pixelHeight, c.pixelHeight, "pixelHeight");
        ExpectFigure(tilt.mfovHeight, c.mfovHeight, "mfovHeight");
    }
}

// Once for the optics. F10 on 0.1 mm pixels: f / p = 100, 1 / (2 tan(n atan 0.005)) for the
// spot; H = f^2 / (N c) + f = 100 / 0.1 + 10 = 1010 mm; Airy 2.44 x 11 µm x N.
TEST(Planning, FiguresOfTheOptics)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        int mfov;
        double ifovHMrad, ifovVMrad, ratioPixel, ratioMfov, hyperfocalM, airyUm, airyToPitch;
    };
    const Case cases[] = {
        {"area n = 1", kArea, LensFit::Standard, 1, 9.99991667, 9.99991667, 100, 100, 1.01, 26.84, 0.2684},
        {"area n = 2", kArea, LensFit::Standard, 2, 9.99991667, 9.99991667, 100, 49.99875, 1.01, 26.84, 0.2684},
        {"area n = 3", kArea, LensFit::Standard, 3, 9.99991667, 9.99991667, 100, 33.331111, 1.01, 26.84, 0.2684},
        {"area n = 5", kArea, LensFit::Standard, 5, 9.99991667, 9.99991667, 100, 19.996, 1.01, 26.84, 0.2684},
        // The larger pixel, 0.2 mm high, sets the ratios, the circle of confusion and the pitch:
        // 1 / (2 x 0.01) = 50, H = 100 / 0.2 + 10 = 510 mm, 26.84 / 200.
        {"tall pixels", kTallPixels, LensFit::Standard, 3, 9.99991667, 19.99933337, 50, 16.662222, 0.51, 26.84, 0.1342},
        // 0.05 mm pixels: f / p = 200, H = 100 / 0.05 + 10 = 2010 mm.
        {"line", kVerticalLine, LensFit::Standard, 3, 4.99998958, 4.99998958, 200, 66.665556, 2.01, 26.84, 0.5368},
        {"close-up", kArea, LensFit::CloseUp, 3, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult plan = CalculatePlan(Subject(c.camera, c.fit), Request({1}, c.mfov));
        ExpectFigure(plan.ifovHMrad, c.ifovHMrad, "ifovHMrad");
        ExpectFigure(plan.ifovVMrad, c.ifovVMrad, "ifovVMrad");
        ExpectFigure(plan.distanceToSpotPixel, c.ratioPixel, "distanceToSpotPixel");
        ExpectFigure(plan.distanceToSpotMfov, c.ratioMfov, "distanceToSpotMfov");
        ExpectFigure(plan.hyperfocalM, c.hyperfocalM, "hyperfocalM");
        ExpectFigure(plan.airyDiameterUm, c.airyUm, "airyDiameterUm");
        ExpectFigure(plan.airyToPitch, c.airyToPitch, "airyToPitch");
    }
}

// H = 1010 mm, f = 10 mm: near D (H - f) / (H + D - 2f), far D (H - f) / (H - D) below H.
TEST(Planning, DepthOfField)
{
    const PlanResult plan = CalculatePlan(Subject(kArea), Request({0.5f, 1, 2}));
    struct Expected
    {
        double nearM, farM;
    };
    // 0.5 m: 500000 / 1490 and 500000 / 510 mm; 1 m: 1e6 / 1990 and 1e6 / 10 mm; 2 m lies
    // beyond H: sharp to infinity.
    const Expected expected[] = {{0.33557047, 0.98039216}, {0.50251256, 100}, {0.66889632, kNone}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(plan.columns[i].depthOfField.has_value());
        EXPECT_NEAR(plan.columns[i].depthOfField->nearM, expected[i].nearM, 1e-6);
        // H - D is 10 mm at 1 m: the single-precision pixel size shows in the sixth digit.
        ExpectFigure(plan.columns[i].depthOfField->farM, expected[i].farM, "farM", 1e-5);
    }
    EXPECT_FALSE(CalculatePlan(Subject(kArea, LensFit::CloseUp), Request({1})).columns[0].depthOfField);
}

// The vertical line behind F10 at 1000 Hz: at 1 m a pixel is 5 mm across the line, at 0.5 m
// 2.5 mm. Advance = v / F; gaps where it is longer than the footprint; v / footprint is the
// frequency that closes them; 1000 Hz over it the most averaging without gaps.
TEST(Planning, MovingTargetSampling)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        float speed;
        int averaging;
        float distance;
        double measuringFrequency, advance, acrossLine, gap, coverage, requiredFrequency, maxAveraging;
    };
    const Case cases[] = {
        {"no gaps", kVerticalLine, 1, 4, 1, 250, 4, 5, 0, 1, 200, 5},
        {"gaps closer up", kVerticalLine, 1, 4, 0.5f, 250, 4, 2.5, 1.5, 0.625, 400, 2},
        {"fast", kVerticalLine, 5, 1, 1, 1000, 5, 5, 0, 1, 1000, 1},
        {"gaps at every frequency", kVerticalLine, 6, 1, 1, 1000, 6, 5, 1, 5.0 / 6, 1200, 0},
        // A horizontal line sees the target move along its pixels' height.
        {"horizontal line", kHorizontalLine, 2, 2, 1, 500, 4, 5, 0, 1, 400, 2},
        {"close-up", kVerticalLine, 1, 10, 1, 100, 10, 0.1, 9.9, 0.01, 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest request = Request({c.distance});
        request.moving = true;
        request.speed = c.speed;
        request.averaging = c.averaging;
        const bool closeUp = std::string(c.name) == "close-up";
        const PlanResult plan =
            CalculatePlan(Subject(c.camera, closeUp ? LensFit::CloseUp : LensFit::Standard), request);
        ASSERT_TRUE(plan.moving.has_value());
        EXPECT_EQ(plan.moving->averaging, c.averaging);
        EXPECT_NEAR(plan.moving->measuringFrequency, c.measuringFrequency, 1e-9);
        ASSERT_TRUE(plan.columns[0].moving.has_value());
        const PlanColumnMoving& moving = *plan.columns[0].moving;
        EXPECT_NEAR(moving.advance, c.advance, 1e-6);
        EXPECT_NEAR(moving.acrossLine, c.acrossLine, 1e-6);
        EXPECT_NEAR(moving.gap, c.gap, 1e-6);
        EXPECT_NEAR(moving.coverage, c.coverage, 1e-6);
        EXPECT_NEAR(moving.requiredFrequency, c.requiredFrequency, 1e-3);
        EXPECT_EQ(moving.maxAveragingWithoutGaps, c.maxAveraging);
        const bool gapNoted =
            !NoteKinds(plan).empty() && NoteKinds(plan).back() == PlanNoteKind::GapsBetweenMeasurements;
        EXPECT_EQ(gapNoted, c.gap > 0);
    }

    // An area camera blurs as the results window computes it, 2 x 1 / 100 Hz x 1 m/s = 20 mm
    // added along the motion, but has no line to sample with.
    PlanRequest request = Request({1});
    request.moving = true;
    request.speed = 1;
    const PlanResult area = CalculatePlan(Subject(kArea), request);
    ASSERT_TRUE(area.moving.has_value());
    EXPECT_NEAR(area.moving->measuringFrequency, 100, 1e-9);
    const PlanColumn& column = area.columns[0];
    ASSERT_TRUE(column.movingMinTargetWidth && column.mfovHeight && column.mfovWidth);
    EXPECT_NEAR(*column.movingMinTargetWidth, 20 + *column.mfovHeight, 1e-9);
    EXPECT_NEAR(*column.movingMinTargetHeight, *column.mfovWidth, 1e-9);
    EXPECT_FALSE(column.moving.has_value());
}

// A 1 m target: 2 tan(ifov / 2) = 0.01, so 1 / (k x 0.01) m for 1.5, 6 and 12 pixels; at 1 m
// 1000 / 10 mm pixels = 100 across it (tall pixels: 1000 / 20).
TEST(Planning, RecognitionAndPixelsOnTarget)
{
    PlanRequest request = Request({1, 2});
    request.targetSizeM = 1;
    const PlanResult plan = CalculatePlan(Subject(kArea), request);
    ASSERT_TRUE(plan.recognition.has_value());
    EXPECT_EQ(plan.recognition->targetSizeM, 1);
    EXPECT_NEAR(plan.recognition->detectionM, 66.666667, 1e-4);
    EXPECT_NEAR(plan.recognition->recognitionM, 16.666667, 1e-5);
    EXPECT_NEAR(plan.recognition->identificationM, 8.333333, 1e-5);
    ExpectFigure(plan.columns[0].pixelsOnTarget, 100, "pixelsOnTarget");
    ExpectFigure(plan.columns[1].pixelsOnTarget, 50, "pixelsOnTarget");
    ExpectFigure(CalculatePlan(Subject(kTallPixels), request).columns[0].pixelsOnTarget, 50, "tall pixels");

    // Without a target size neither exists; a close-up lens has no recognition ranges.
    EXPECT_FALSE(CalculatePlan(Subject(kArea), Request({1})).recognition.has_value());
    EXPECT_FALSE(CalculatePlan(Subject(kArea), Request({1})).columns[0].pixelsOnTarget.has_value());
    const PlanResult closeUp = CalculatePlan(Subject(kArea, LensFit::CloseUp), request);
    EXPECT_FALSE(closeUp.recognition.has_value());
    ExpectFigure(closeUp.columns[0].pixelsOnTarget, 5000, "close-up: 1000 / 0.2 mm");
}

TEST(Planning, Notes)
{
    using Kind = PlanNoteKind;
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        PlanRequest request;
        LensRecord lens;
        std::vector<Kind> notes;
    };
    PlanRequest defaults;
    // 0.01 mm pixels behind F2: an Airy disc of 53.68 µm, 5.4 pitches.
    const CameraRecord fine = Camera(1000, 500, 0.01f, 0.01f);
    const Case cases[] = {
        {"none", kArea, LensFit::Standard, Request({1, 2}), Lens(), {}},
        {"below the minimum",
         kArea,
         LensFit::Standard,
         Request({0.4f, 1, 0.1f}),
         Lens(),
         {Kind::BelowMinimumDistance, Kind::BelowMinimumDistance}},
        {"horizon and steep view",
         kArea,
         LensFit::Standard,
         Request({1}, 3, 80),
         Lens(),
         {Kind::BeyondHorizon, Kind::SteepView}},
        {"60 degrees is not steep", kArea, LensFit::Standard, Request({1}, 3, 60), Lens(), {}},
        {"61 degrees is", kArea, LensFit::Standard, Request({1}, 3, 61), Lens(), {Kind::SteepView}},
        {"diffraction beyond 3 x 3", fine, LensFit::Standard, Request({1}, 3), Lens(2), {Kind::DiffractionSpotLarger}},
        {"diffraction beyond 5 x 5", fine, LensFit::Standard, Request({1}, 5), Lens(2), {Kind::DiffractionSpotLarger}},
        {"diffraction within 6 x 6", fine, LensFit::Standard, Request({1}, 6), Lens(2), {}},
        {"close-up with distances",
         kArea,
         LensFit::CloseUp,
         Request({1}),
         CloseUpLens(),
         {Kind::CloseUpDistancesIgnored}},
        {"close-up without", kArea, LensFit::CloseUp, defaults, CloseUpLens(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoteKinds(CalculatePlan(PlanSubject{c.camera, c.lens, c.fit}, c.request)), c.notes);
    }

    // Without distances a plan is made at 1, 2 and 3 m.
    const PlanResult plain = CalculatePlan(Subject(kArea), defaults);
    ASSERT_EQ(plain.columns.size(), 3u);
    EXPECT_EQ(plain.columns[2].distanceM, 3.0f);
}

// The whole report in both languages, for the vertical line moving at 1 m/s with averaging 4,
// tilted by 30 degrees, a 0.5 m target, at 0.4 m (below the lens's 0.5 m) and 1 m. Its far
// edge is seen at 30 + atan(5 / 10) = 56.57 degrees from the normal.
TEST(PlanTexts, ReportInBothLanguages)
{
    PlanRequest request = Request({0.4f, 1}, 3, 30);
    request.moving = true;
    request.speed = 1;
    request.averaging = 4;
    request.targetSizeM = 0.5;
    const PlanResult plan = CalculatePlan(Subject(kVerticalLine), request);
    const std::vector<std::string> english =
        PlanReportLines("Line", "* F10", plan, UnitSystem::Metric, Language::English);
    const std::vector<std::string> expected{
        "Camera                              Line",
        "Lens                                * F10",
        "Measurement spot                    3 x 3 pixels",
        "Tilt                                30\xB0",
        "Target                              moving at 1 m/s, averaging 4",
        "Target size                         0.5 m",
        "Measuring frequency                 250.0 Hz",
        "Pixel angle (IFOV) horizontal       5.000 mrad",
        "Pixel angle (IFOV) vertical         5.000 mrad",
        "Distance to spot, 1 pixel           200:1",
        "Distance to spot, 3 x 3 pixels      67:1",
        "Hyperfocal distance                 2.01 m",
        "Diffraction spot (Airy disc)        26.8 \xB5m",
        "Diffraction spot / pixel size       0.537",
        "Detection (1.5 pixels)              66.7 m",
        "Recognition (6 pixels)              16.7 m",
        "Identification (12 pixels)          8.33 m",
        "Angle of incidence at the far edge  56.6\xB0",
        "",
        "Distance                          0.400 m     1.00 m",
        "Area width B                      2.00 mm    5.00 mm",
        "Area height H                    400.0 mm  1000.0 mm",
        "Pixel width b                     2.00 mm    5.00 mm",
        "Pixel height h                    2.00 mm    5.00 mm",
        "Spot width (3 x 3 pixels)         6.00 mm   15.00 mm",
        "Spot height (3 x 3 pixels)        6.00 mm   15.00 mm",
        "Smallest target width (moving)    14.0 mm    23.0 mm",
        "Smallest target height (moving)   6.00 mm    15.0 mm",
        "Tilted: centre to near edge      179.2 mm   448.0 mm",
        "Tilted: centre to far edge       324.7 mm   811.7 mm",
        "Tilted: area height H            503.9 mm  1259.7 mm",
        "Tilted: pixel height h            2.31 mm    5.77 mm",
        "Tilted: spot height               6.93 mm   17.32 mm",
        "Sharp from                        0.335 m    0.669 m",
        "Sharp to                          0.497 m     1.98 m",
        "Pixels across the target            250.0      100.0",
        "Advance per measurement           4.00 mm    4.00 mm",
        "Pixel across the line             2.00 mm    5.00 mm",
        "Gap between measurements          2.00 mm     0.0 mm",
        "Coverage                             50 %      100 %",
        "Frequency without gaps from      500.0 Hz   200.0 Hz",
        "Averaging without gaps, at most         2          5",
        "",
        "Notes",
        "- 0.400 m lies below the lens's minimum distance of 0.500 m: the figures are those at 0.400 m.",
        "- At 0.400 m the target moves 4.00 mm per measurement and a pixel covers 2.00 mm across the line: gaps of "
        "2.00 mm; no gaps from 500.0 Hz on, with averaging 2 at most.",
    };
    EXPECT_EQ(english, expected);

    const std::vector<std::string> german =
        PlanReportLines("Line", "* F10", plan, UnitSystem::Metric, Language::German);
    EXPECT_EQ(german[4], "Messobjekt                       bewegt mit 1 m/s, 4 Akkumulation(en)");
    EXPECT_EQ(german[10], "Abstandsverh\xE4ltnis, 3 x 3 Pixel  67:1");
    EXPECT_EQ(german[21], "Messfeldh\xF6he H                       400.0 mm  1000.0 mm");
    EXPECT_EQ(german.back(), "- Bei 0.400 m r\xFC"
                             "ckt das Messobjekt je Messung 4.00 mm vor, ein Pixel erfasst quer zur Zeile 2.00 mm: "
                             "L\xFC"
                             "cken von 2.00 mm; ohne L\xFC"
                             "cken ab 500.0 Hz, mit h\xF6"
                             "chstens 2 Akkumulation(en).");
}

// Figures that do not exist show the marker; a close-up lens shows none of the angle-based
// rows, a plan without tilt, target size or motion none of their rows.
TEST(PlanTexts, RowsThatApplyAndMissingFigures)
{
    const PlanResult closeUp = CalculatePlan(Subject(kArea, LensFit::CloseUp), Request({1}, 3, 10));
    EXPECT_TRUE(PlanFiguresShown(closeUp, PlanFigureScope::Plan).empty());
    const std::vector<const PlanFigure*> rows = PlanFiguresShown(closeUp, PlanFigureScope::Column);
    EXPECT_EQ(PlanFigureId(*rows.front()), "distanceM");
    EXPECT_EQ(PlanFigureId(*rows.back()), "tilt.mfovHeight");
    const PlanColumn* closeColumn = &closeUp.columns[0];
    auto text = [](const char* id, const PlanResult& plan, const PlanColumn* column, Language language) {
        return PlanFigureText(*FindPlanFigure(id), plan, column, UnitSystem::Metric, language);
    };
    EXPECT_EQ(text("mfovWidth", closeUp, closeColumn, Language::English), "0.600 mm");
    EXPECT_EQ(text("distanceM", closeUp, closeColumn, Language::English), "0.200 m");

    const PlanResult plain = CalculatePlan(Subject(kArea), Request({2}, 3, 80));
    EXPECT_EQ(PlanFiguresShown(plain, PlanFigureScope::Column).size(), 14u); // sizes, spot, five tilted, sharpness
    EXPECT_EQ(text("tilt.areaFar", plain, &plain.columns[0], Language::English), "--- mm");
    EXPECT_EQ(text("depthOfField.farM", plain, &plain.columns[0], Language::German), "unendlich");
    EXPECT_EQ(PlanFigureLabel(*FindPlanFigure("mfovHeight"), plain, Language::German),
              "Messfleckh\xF6he (3 x 3 Pixel)");
    EXPECT_EQ(PlanNoteText(plain.notes[0], plain, UnitSystem::Metric, Language::English),
              "Tilted by 80\xB0, the far edge of the area lies beyond the horizon: there is no far edge and no tilted "
              "height.");
    EXPECT_EQ(PlanNoteText(plain.notes[1], plain, UnitSystem::Metric, Language::German),
              "Die Sichtlinie trifft die Oberfl\xE4"
              "che unter 80\xB0 zur Normalen: \xFC"
              "ber 60\xB0 f\xE4llt der Emissionsgrad der meisten Oberfl\xE4"
              "chen, die Temperaturen werden zu niedrig gemessen.");
}

// The far edge of a tilted view is seen at the tilt plus half the vertical field: behind F10
// the area sensor's 5 mm height gives atan(2.5 / 10) = 14.036 degrees; past 90 degrees the
// edge is beyond the horizon, and a close-up lens has no field of its own.
TEST(Planning, AngleOfIncidenceAtTheFarEdge)
{
    const PlanFigure& figure = *FindPlanFigure("farEdgeIncidenceDeg");
    struct Case
    {
        double tiltDeg;
        LensFit fit;
        double expected; // kNone: no far edge
        const char* text;
    };
    const Case cases[] = {
        {0, LensFit::Standard, 14.036243, "14.0\xB0"},    {30, LensFit::Standard, 44.036243, "44.0\xB0"},
        {75.9, LensFit::Standard, 89.936243, "89.9\xB0"}, {76, LensFit::Standard, kNone, "---\xB0"},
        {30, LensFit::CloseUp, kNone, "---\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiltDeg);
        const PlanResult plan = CalculatePlan(Subject(kArea, c.fit), Request({1}, 3, c.tiltDeg));
        ExpectFigure(figure.value(plan, nullptr).value, c.expected, "farEdgeIncidenceDeg");
        EXPECT_EQ(PlanFigureText(figure, plan, nullptr, UnitSystem::Imperial, Language::English), c.text);
        // Shown with a tilt, for a lens of its own field.
        EXPECT_EQ(PlanFigureIsShown(figure, plan), c.tiltDeg != 0 && c.fit != LensFit::CloseUp);
    }
}

// A lens of focal length 0 sees 180 degrees: no spot, no ratio, no tilted edge, no depth of
// field; the catalogue calculation's area stays what it is, the tangent of a right angle,
// which the texts show as the marker.
TEST(Planning, FiguresThatCannotExistStayEmpty)
{
    PlanSubject subject = Subject(kArea);
    subject.lens.focalLength = 0;
    const PlanResult plan = CalculatePlan(subject, Request({1}, 3, 30));
    EXPECT_FALSE(plan.distanceToSpotPixel.has_value());
    EXPECT_FALSE(plan.distanceToSpotMfov.has_value());
    EXPECT_FALSE(plan.hyperfocalM.has_value());
    const PlanColumn& column = plan.columns[0];
    EXPECT_FALSE(std::fabs(column.areaWidth) < 1e12);
    EXPECT_FALSE(column.mfovWidth.has_value());
    EXPECT_FALSE(column.tilt.areaNear.has_value());
    EXPECT_FALSE(column.tilt.areaHeight.has_value());
    EXPECT_FALSE(column.tilt.mfovHeight.has_value());
    EXPECT_FALSE(column.depthOfField.has_value());
    EXPECT_EQ(PlanFigureText(*FindPlanFigure("areaWidth"), plan, &column, UnitSystem::Metric, Language::English),
              "--- mm");

    // 100 pixel angles of 2 atan(0.5) reach past 180 degrees: no spot, no spot ratio.
    subject.lens.focalLength = 0.1f;
    const PlanResult wide = CalculatePlan(subject, Request({1}, 100));
    EXPECT_TRUE(wide.distanceToSpotPixel.has_value());
    EXPECT_FALSE(wide.distanceToSpotMfov.has_value());
    EXPECT_FALSE(wide.columns[0].mfovWidth.has_value());
}
