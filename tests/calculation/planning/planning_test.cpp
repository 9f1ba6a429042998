// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/cataloguefov.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/planning.h"
#include "calculation/planning/plantexts.h"
#include "planningfixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace planningfixtures;

// Area and pixel are the catalogue calculation's values to the bit, and the 3 x 3 spot is
// three of its pixel footprints (a line camera's three along its line, one across); a
// distance below the lens's minimum is reported, not raised.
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
            const bool horizontal = c.camera.pixelsV == 1;
            const bool vertical = c.camera.pixelsH == 1;
            ExpectFigure(column.mfovWidth, (vertical ? 1 : 3) * expected.pixelWidth, "mfovWidth", 1e-12);
            ExpectFigure(column.mfovHeight, (horizontal ? 1 : 3) * expected.pixelHeight, "mfovHeight", 1e-12);
            EXPECT_FALSE(column.belowMinimumDistance);
        }
    }

    // 0.25 m lies below the 0.5 m of the lens: the column stays at 0.25 m, 250 x 125 mm (the
    // 10 mm lens images 4 % less there, said too).
    const PlanResult close = CalculatePlan(Subject(kArea), Request({0.25f, 1}));
    EXPECT_TRUE(close.columns[0].belowMinimumDistance);
    EXPECT_FALSE(close.columns[1].belowMinimumDistance);
    EXPECT_NEAR(close.columns[0].areaWidth, 250, 1e-4);
    EXPECT_NEAR(close.columns[0].areaHeight, 125, 1e-4);
    EXPECT_EQ(NoteKinds(close),
              (std::vector<PlanNoteKind>{PlanNoteKind::BelowMinimumDistance, PlanNoteKind::ThinLens}));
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

// The spot of n x n pixels, n D p / f' each way (n pixel footprints); a line camera's n along
// its line by one across; a close-up lens: n pixel footprints at its working distance.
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
        // 1000 x 0.1 / 10 = 10 mm a pixel at 1 m.
        {"area n = 1", kArea, LensFit::Standard, 1, 1, 1000, 500, 10, 10, 10, 10},
        {"area n = 2", kArea, LensFit::Standard, 2, 1, 1000, 500, 10, 10, 20, 20},
        {"area n = 3", kArea, LensFit::Standard, 3, 1, 1000, 500, 10, 10, 30, 30},
        {"area n = 5", kArea, LensFit::Standard, 5, 1, 1000, 500, 10, 10, 50, 50},
        // n is the smaller pixel count at most: 50 x 50 pixels, 500 mm at 1 m.
        {"area n = 50", kArea, LensFit::Standard, 50, 1, 1000, 500, 10, 10, 500, 500},
        {"area n = 3 at 2 m", kArea, LensFit::Standard, 3, 2, 2000, 1000, 20, 20, 60, 60},
        {"portrait", kPortrait, LensFit::Standard, 3, 1, 500, 1000, 10, 10, 30, 30},
        // 0.2 mm high pixels: 20 mm footprints.
        {"tall pixels", kTallPixels, LensFit::Standard, 3, 1, 1000, 500, 10, 20, 30, 60},
        // The 1000 mm line of 5 mm pixels: 3 along it, the one across; n up to its 200 pixels.
        {"vertical line", kVerticalLine, LensFit::Standard, 3, 1, 5, 1000, 5, 5, 5, 15},
        {"vertical line n = 200", kVerticalLine, LensFit::Standard, 200, 1, 5, 1000, 5, 5, 5, 1000},
        {"horizontal line", kHorizontalLine, LensFit::Standard, 2, 1, 1000, 5, 5, 5, 10, 5},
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

// The area camera at 1 m tilted by phi, by the pinhole model: a sensor point v (mm) sees the
// surface at s = D sin t / cos(phi + t), t = atan(v / f), from the axis; the area's edges at
// v = -+2.5 mm, a pixel's at -+0.05, the 3 x 3 spot's at -+0.15.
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
        {"perpendicular", kArea, LensFit::Standard, 0, 250, 250, 500, 10, 30},
        {"30 degrees", kArea, LensFit::Standard, 30, 252.263967, 337.370350, 589.634317, 11.547102, 34.643614},
        // 80 + 14.04 degrees: the area reaches beyond the horizon; pixel and spot still end.
        {"beyond the horizon", kArea, LensFit::Standard, 80, 595.450592, kNone, kNone, 57.634048, 174.022476},
        // At 89.5 degrees the pixel (0.29 degrees either way) still ends, the spot (0.86) not.
        {"spot beyond the horizon", kArea, LensFit::Standard, 89.5, 966.306753, kNone, kNone, 1705.923281, kNone},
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

// The edges of the field tilted by 30 degrees at 1 m, by the same model: along the tilt the
// outermost pixel (v from -2.5 to -2.4 mm, 2.4 to 2.5 mm) and spot (0.3 mm of sensor);
// across it a length u of the sensor covers u z / f, with the depth
// z = D cos phi cos t / cos(phi + t) at the pixel's or the spot's middle, the field's width at
// each edge. The angles of incidence: |30 - 14.04|, 30 + 14.04, and at the far corner
// acos((cos 30 - sin 30 x 0.25) / sqrt(1 + 0.25^2 + 0.5^2)) = 49.70 degrees.
TEST(Planning, EdgesOfATiltedView)
{
    const PlanResult plan = CalculatePlan(Subject(kArea), Request({1}, 3, 30));
    const PlanTilt& t = plan.columns[0].tilt;
    ExpectFigure(t.pixelNear, 8.862530, "pixelNear");
    ExpectFigure(t.pixelFar, 15.665488, "pixelFar");
    ExpectFigure(t.pixelAcrossNear, 8.760780, "pixelAcrossNear");
    ExpectFigure(t.pixelAcrossCentre, 10, "pixelAcrossCentre");
    ExpectFigure(t.pixelAcrossFar, 11.647556, "pixelAcrossFar");
    ExpectFigure(t.mfovNear, 26.859998, "mfovNear");
    ExpectFigure(t.mfovFar, 46.374838, "mfovFar");
    ExpectFigure(t.mfovAcrossNear, 26.415954, "mfovAcrossNear");
    ExpectFigure(t.mfovAcrossCentre, 30, "mfovAcrossCentre");
    ExpectFigure(t.mfovAcrossFar, 34.709259, "mfovAcrossFar");
    ExpectFigure(t.widthNear, 873.868016, "widthNear");
    ExpectFigure(t.widthFar, 1168.685175, "widthFar");
    ExpectFigure(plan.nearEdgeIncidenceDeg, 15.963757, "nearEdgeIncidenceDeg");
    ExpectFigure(plan.farEdgeIncidenceDeg, 44.036243, "farEdgeIncidenceDeg");
    ExpectFigure(plan.cornerIncidenceDeg, 49.697730, "cornerIncidenceDeg");

    // A horizontal line's pixels lie along the tilt: across its line it covers the tilted
    // pixel height, D (sin t / cos(30 + t) + sin t / cos(30 - t)), t = atan(0.0025), that is
    // 5.7735 mm at 1 m, and needs v / footprint = 346.41 Hz at 2 m/s to leave no gap; a
    // vertical line's lie across it, untouched at the centre.
    PlanRequest moving = Request({1}, 3, 30);
    moving.moving = true;
    moving.speed = 2;
    const PlanColumn horizontal = CalculatePlan(Subject(kHorizontalLine), moving).columns[0];
    ASSERT_TRUE(horizontal.moving);
    EXPECT_NEAR(horizontal.moving->acrossLine, 5.773515, 1e-5);
    EXPECT_NEAR(horizontal.moving->requiredFrequency, 346.40944, 1e-3);
    EXPECT_NEAR(CalculatePlan(Subject(kVerticalLine), moving).columns[0].moving->acrossLine, 5, 1e-6);
}

// Once for the optics. F10 on 0.1 mm pixels: f' / p = 100, f' / (n p) for the spot; the blur
// limit is the smaller pitch or the Airy disc 2.44 x 11 µm x N, whichever is larger:
// H = f'^2 / (N c) + f' = 100 / 0.1 + 10 = 1010 mm.
TEST(Planning, FiguresOfTheOptics)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        int mfov;
        double ifovHMrad, ifovVMrad, ratioPixel, ratioMfov, hyperfocalM, blurUm, airyUm, airyToPitch;
    };
    const Case cases[] = {
        {"area n = 1", kArea, LensFit::Standard, 1, 9.99991667, 9.99991667, 100, 100, 1.01, 100, 26.84, 0.2684},
        {"area n = 2", kArea, LensFit::Standard, 2, 9.99991667, 9.99991667, 100, 50, 1.01, 100, 26.84, 0.2684},
        {"area n = 3", kArea, LensFit::Standard, 3, 9.99991667, 9.99991667, 100, 33.333333, 1.01, 100, 26.84, 0.2684},
        {"area n = 5", kArea, LensFit::Standard, 5, 9.99991667, 9.99991667, 100, 20, 1.01, 100, 26.84, 0.2684},
        // The larger pixel footprint, 0.2 mm high, sets the ratios (10 / 0.2 = 50); the smaller
        // pitch, 0.1 mm, the blur limit and the share of the Airy disc.
        {"tall pixels", kTallPixels, LensFit::Standard, 3, 9.99991667, 19.99933337, 50, 16.666667, 1.01, 100, 26.84,
         0.2684},
        // 0.05 mm pixels: f' / p = 200, the spot 3 along the line: 200 / 3; H = 100 / 0.05 + 10.
        {"line", kVerticalLine, LensFit::Standard, 3, 4.99998958, 4.99998958, 200, 66.666667, 2.01, 50, 26.84, 0.5368},
        {"close-up", kArea, LensFit::CloseUp, 3, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult plan = CalculatePlan(Subject(c.camera, c.fit), Request({1}, c.mfov));
        ExpectFigure(plan.ifovHMrad, c.ifovHMrad, "ifovHMrad");
        ExpectFigure(plan.ifovVMrad, c.ifovVMrad, "ifovVMrad");
        ExpectFigure(plan.distanceToSpotPixel, c.ratioPixel, "distanceToSpotPixel");
        ExpectFigure(plan.distanceToSpotMfov, c.ratioMfov, "distanceToSpotMfov");
        ExpectFigure(plan.hyperfocalM, c.hyperfocalM, "hyperfocalM");
        ExpectFigure(plan.blurLimitUm, c.blurUm, "blurLimitUm");
        ExpectFigure(plan.airyDiameterUm, c.airyUm, "airyDiameterUm");
        ExpectFigure(plan.airyToPitch, c.airyToPitch, "airyToPitch");
    }
}

// One effective focal length: a lens whose field factor stretches its 10 mm to 12.5 mm
// (factor 0.25) gives every figure by f' = 12.5: the area 800 x 400 mm at 1 m, a pixel
// 8 mm, the spot three of them, the pixel angle 2 atan(0.1 / 25) = 8.0 mrad, the ratios
// 125 and 41.67, the recognition ranges by 8 mm a metre. The area takes the longer side's
// factor and the other side by the aspect ratio, so the vertical factor of this landscape
// sensor is not used: the height is 400 mm and its pixel 8 mm too. On a portrait sensor
// (50 x 100 pixels) the vertical factor sets f'.
TEST(Planning, FieldFactorStretchesEveryFigure)
{
    PlanSubject subject = Subject(kArea);
    subject.lens.fovFactorH = 0.25f;
    subject.lens.fovFactorV = 0.1f;
    PlanRequest request = Request({1});
    request.targetSizeM = 1;
    const PlanResult plan = CalculatePlan(subject, request);
    const PlanColumn& column = plan.columns[0];
    EXPECT_NEAR(column.areaWidth, 800, 1e-3);
    EXPECT_NEAR(column.areaHeight, 400, 1e-3);
    EXPECT_NEAR(column.pixelWidth, 8, 1e-5);
    EXPECT_NEAR(column.pixelHeight, 8, 1e-5);
    ExpectFigure(column.mfovWidth, 24, "mfovWidth");
    ExpectFigure(column.mfovWidth, 3 * column.pixelWidth, "n footprints", 1e-9);
    ExpectFigure(column.mfovHeight, 3 * column.pixelHeight, "n footprints", 1e-9);
    ExpectFigure(plan.effectiveFocal, 12.5, "effectiveFocal");
    ExpectFigure(plan.ifovHMrad, 7.99995733, "ifovHMrad");
    ExpectFigure(plan.ifovVMrad, 7.99995733, "ifovVMrad");
    ExpectFigure(plan.distanceToSpotPixel, 125, "distanceToSpotPixel");
    ExpectFigure(plan.distanceToSpotMfov, 41.666667, "distanceToSpotMfov");
    ASSERT_TRUE(plan.recognition);
    EXPECT_NEAR(plan.recognition->detectionM, 1000 / (1.5 * 8), 1e-5);

    subject.camera = Camera(50, 100, 0.1f, 0.1f);
    const PlanResult portrait = CalculatePlan(subject, request);
    ExpectFigure(portrait.effectiveFocal, 11, "effectiveFocal");
    EXPECT_NEAR(portrait.columns[0].areaHeight, 1000 / 1.1, 1e-3);
    ExpectFigure(portrait.columns[0].mfovHeight, 3 * portrait.columns[0].pixelHeight, "n footprints", 1e-9);
}

// Close range: a lens images nothing at or inside its focal length; from there on the thin lens
// images f / D less than the pinhole figures show, said beyond 1 %: 10 mm at 0.5 m is 2 %.
TEST(Planning, CloseRange)
{
    const PlanSubject subject = Subject(kArea);
    EXPECT_TRUE(PlanDistanceProblemAt(subject, 0.01f));
    EXPECT_TRUE(PlanDistanceProblemAt(subject, 0.005f));
    EXPECT_EQ(PlanDistanceProblemAt(subject, 0.01f)->focalLengthMm, 10);
    EXPECT_FALSE(PlanDistanceProblemAt(subject, 0.0101f));
    EXPECT_FALSE(PlanDistanceProblemAt(Subject(kArea, LensFit::CloseUp), 0.001f));
    const PlanResult plan = CalculatePlan(subject, Request({0.5f, 1, 2}));
    ExpectFigure(plan.columns[0].thinLensShare, 0.02, "thinLensShare", 1e-6);
    EXPECT_FALSE(plan.columns[1].thinLensShare); // exactly 1 %
    EXPECT_FALSE(plan.columns[2].thinLensShare);
    EXPECT_EQ(PlanNoteText(plan.notes.back(), plan, UnitSystem::Metric, Language::English),
              "At 0.500 m the lens images 2.0 % less than shown: thin-lens field 490.0 x 245.0 mm.");
}

// Depth of field with diffraction: F8 on 0.1 mm pixels has an Airy disc of 2.44 x 11 µm x 8 =
// 214.72 µm, 2.15 pixels: the blur limit, H = 100 / (8 x 0.21472) + 10 = 68.215 mm, and the
// pair resolves 0.21472 x 1000 / 10 = 21.47 mm at 1 m, not 10 mm.
TEST(Planning, DiffractionLimitedPair)
{
    PlanSubject subject = Subject(kArea);
    subject.lens.fNumber = 8;
    const PlanResult plan = CalculatePlan(subject, Request({1}));
    ExpectFigure(plan.blurLimitUm, 214.72, "blurLimitUm");
    ExpectFigure(plan.hyperfocalM, 0.06821535, "hyperfocalM");
    ExpectFigure(plan.columns[0].diffractionDetail, 21.472, "diffractionDetail");
    EXPECT_EQ(NoteKinds(plan), (std::vector<PlanNoteKind>{PlanNoteKind::DiffractionLimited}));
    EXPECT_FALSE(CalculatePlan(Subject(kArea), Request({1})).columns[0].diffractionDetail);
}

// The criteria sets: pixels across a 1 m target for detection, recognition, identification.
TEST(Planning, RecognitionCriteria)
{
    struct Case
    {
        const char* name;
        RecognitionCriteria criteria;
        double detectionM, recognitionM, identificationM;
    };
    // 1 m over 10 mm a metre: 100 pixels a metre away, so 100 / k m for k pixels.
    const Case cases[] = {
        {"data sheet", RecognitionCriteria::DataSheet(), 66.666667, 16.666667, 8.333333},
        {"Johnson", RecognitionCriteria::Johnson(), 50, 12.5, 7.8125},
        {"own", *RecognitionCriteriaNamed("1,4,7"), 100, 25, 14.285714},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest request = Request({1});
        request.targetSizeM = 1;
        request.criteria = c.criteria;
        const PlanResult plan = CalculatePlan(Subject(kArea), request);
        ASSERT_TRUE(plan.recognition);
        EXPECT_NEAR(plan.recognition->detectionM, c.detectionM, 1e-5);
        EXPECT_NEAR(plan.recognition->recognitionM, c.recognitionM, 1e-5);
        EXPECT_NEAR(plan.recognition->identificationM, c.identificationM, 1e-5);
        EXPECT_EQ(NoteKinds(plan), (std::vector<PlanNoteKind>{PlanNoteKind::GeometricRanges}));
    }
    EXPECT_FALSE(RecognitionCriteriaNamed("4,1,7"));
    EXPECT_FALSE(RecognitionCriteriaNamed("1,4"));
    EXPECT_FALSE(RecognitionCriteriaNamed("0,4,7"));
    EXPECT_EQ(RecognitionCriteriaName(RecognitionCriteria::Johnson()), "johnson");
    EXPECT_EQ(RecognitionCriteriaName(*RecognitionCriteriaNamed("1.5,6,12")), "1.5,6,12");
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
// 2.5 mm. Averaged scans (the default): a scan every v / f, gaps where that passes the
// footprint, one value spanning (N - 1) v / f + footprint, no gaps from v / footprint on.
// Snapshots: a value every N / f, the target advancing N v / f, the most averaging without
// gaps f footprint / v. The smallest moving target is a value's span and the gap: no
// shorter one is sure to be met.
TEST(Planning, MovingTargetSampling)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        SamplingModel model;
        float speed;
        int averaging;
        float distance;
        double measuringFrequency, advance, acrossLine, gap, coverage, smear, smallest, requiredFrequency, maxAveraging;
    };
    constexpr SamplingModel kAveraged = SamplingModel::AveragedScans;
    constexpr SamplingModel kSnapshot = SamplingModel::Snapshot;
    const Case cases[] = {
        // 1 m/s at 1000 Hz: 1 mm a scan within 5 mm; a value of 4 scans spans 3 + 5 mm.
        {"averaged", kVerticalLine, kAveraged, 1, 4, 1, 250, 1, 5, 0, 1, 8, 8, 200, kNone},
        {"averaged closer up", kVerticalLine, kAveraged, 1, 4, 0.5f, 250, 1, 2.5, 0, 1, 5.5, 5.5, 400, kNone},
        {"averaged gaps", kVerticalLine, kAveraged, 6, 1, 1, 1000, 6, 5, 1, 5.0 / 6, 5, 6, 1200, kNone},
        // A horizontal line sees the target move along its pixels' height: 2 mm a scan.
        {"averaged horizontal line", kHorizontalLine, kAveraged, 2, 2, 1, 500, 2, 5, 0, 1, 7, 7, 400, kNone},
        // Snapshots, each value a single scan.
        {"snapshot no gaps", kVerticalLine, kSnapshot, 1, 4, 1, 250, 4, 5, 0, 1, 5, 5, 200, 5},
        {"snapshot gaps closer up", kVerticalLine, kSnapshot, 1, 4, 0.5f, 250, 4, 2.5, 1.5, 0.625, 2.5, 4, 400, 2},
        {"snapshot fast", kVerticalLine, kSnapshot, 5, 1, 1, 1000, 5, 5, 0, 1, 5, 5, 1000, 1},
        {"snapshot gaps at every frequency", kVerticalLine, kSnapshot, 6, 1, 1, 1000, 6, 5, 1, 5.0 / 6, 5, 6, 1200, 0},
        {"snapshot horizontal line", kHorizontalLine, kSnapshot, 2, 2, 1, 500, 4, 5, 0, 1, 5, 5, 400, 2},
        // Close-up: 0.1 mm pixels at magnification 0.5.
        {"close-up averaged", kVerticalLine, kAveraged, 1, 10, 1, 100, 1, 0.1, 0.9, 0.1, 9.1, 10, 10000, kNone},
        {"close-up snapshot", kVerticalLine, kSnapshot, 1, 10, 1, 100, 10, 0.1, 9.9, 0.01, 0.1, 10, 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest request = Request({c.distance});
        request.moving = true;
        request.speed = c.speed;
        request.averaging = c.averaging;
        request.sampling = c.model;
        const bool closeUp = std::string(c.name).rfind("close-up", 0) == 0;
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
        EXPECT_NEAR(moving.smear, c.smear, 1e-6);
        EXPECT_NEAR(moving.smallestTarget, c.smallest, 1e-6);
        EXPECT_NEAR(moving.requiredFrequency, c.requiredFrequency, 1e-3);
        if (c.maxAveraging == kNone)
            EXPECT_TRUE(std::isnan(moving.maxAveragingWithoutGaps));
        else
            EXPECT_EQ(moving.maxAveragingWithoutGaps, c.maxAveraging);
        const bool gapNoted =
            !NoteKinds(plan).empty() && NoteKinds(plan).back() == PlanNoteKind::GapsBetweenMeasurements;
        EXPECT_EQ(gapNoted, c.gap > 0);
        // What one value measures: the spot along the line by the smear and gap across it.
        const PlanColumn& column = plan.columns[0];
        const bool horizontal = c.camera.pixelsV == 1;
        ExpectFigure(horizontal ? column.movingMinTargetHeight : column.movingMinTargetWidth, c.smallest, "smallest");
    }

    // With a 20 mm detail, averaged scans keep it up to 15 mm of advance past the footprint:
    // floor(15 / 1) + 1 = 16 scans; a 4 mm detail lies within a footprint already: none. At
    // 6 m/s the scans leave 1 mm gaps: N x 6 mm within 20 mm, 3 scans.
    struct DetailCase
    {
        float speed;
        double detail, most;
    };
    for (const DetailCase& c : {DetailCase{1, 20, 16}, DetailCase{1, 4, 0}, DetailCase{6, 20, 3}}) {
        PlanRequest request = Request({1});
        request.moving = true;
        request.speed = c.speed;
        request.detail = c.detail;
        const PlanResult plan = CalculatePlan(Subject(kVerticalLine), request);
        EXPECT_EQ(plan.columns[0].moving->maxAveragingForDetail, c.most) << c.detail << " at " << c.speed;
    }

    // An area camera blurs as the results window computes it, 2 x 1 / 100 Hz x 1 m/s = 20 mm
    // added along the motion, the sensor's height, but has no line to sample with.
    PlanRequest request = Request({1});
    request.moving = true;
    request.speed = 1;
    const PlanResult area = CalculatePlan(Subject(kArea), request);
    ASSERT_TRUE(area.moving.has_value());
    EXPECT_NEAR(area.moving->measuringFrequency, 100, 1e-9);
    const PlanColumn& column = area.columns[0];
    ExpectFigure(column.movingMinTargetWidth, 30, "movingMinTargetWidth");
    ExpectFigure(column.movingMinTargetHeight, 50, "movingMinTargetHeight");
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

// Which notes a plan raises, in the order they are listed.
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
    PlanRequest sized = Request({1});
    sized.targetSizeM = 1;
    const Case cases[] = {
        {"none", kArea, LensFit::Standard, Request({1, 2}), Lens(), {}},
        // 0.4 and 0.1 m lie below the lens's 0.5 m, and the 10 mm lens images 2.5 and 10 %
        // less there than the pinhole figures: thin-lens notes for both.
        {"below the minimum",
         kArea,
         LensFit::Standard,
         Request({0.4f, 1, 0.1f}),
         Lens(),
         {Kind::BelowMinimumDistance, Kind::BelowMinimumDistance, Kind::ThinLens, Kind::ThinLens}},
        {"horizon and steep view",
         kArea,
         LensFit::Standard,
         Request({1}, 3, 80),
         Lens(),
         {Kind::BeyondHorizon, Kind::SteepView}},
        // The far corner is seen at 59.8 degrees at a tilt of 42, 60.7 at 43.
        {"59.8 degrees at the corner is not steep", kArea, LensFit::Standard, Request({1}, 3, 42), Lens(), {}},
        {"60.7 degrees at the corner is", kArea, LensFit::Standard, Request({1}, 3, 43), Lens(), {Kind::SteepView}},
        {"diffraction beyond 3 x 3",
         fine,
         LensFit::Standard,
         Request({1}, 3),
         Lens(2),
         {Kind::DiffractionLimited, Kind::DiffractionSpotLarger}},
        {"diffraction beyond 5 x 5",
         fine,
         LensFit::Standard,
         Request({1}, 5),
         Lens(2),
         {Kind::DiffractionLimited, Kind::DiffractionSpotLarger}},
        {"diffraction within 6 x 6", fine, LensFit::Standard, Request({1}, 6), Lens(2), {Kind::DiffractionLimited}},
        {"geometric ranges", kArea, LensFit::Standard, sized, Lens(), {Kind::GeometricRanges}},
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
// edge is seen at 30 + atan(5 / 10) = 56.57 degrees from the normal, its near edge at 3.43;
// a scan falls every 1 mm, and a value of 4 spans 3 + 5 = 8 mm at 1 m; H = 100 / 0.05 + 10.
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
        "Camera                                 Line",
        "Lens                                   * F10",
        "Measurement spot                       1 x 3 pixels",
        "Tilt                                   30\xB0",
        "Target                                 moving at 1 m/s, averaging 4",
        "Target size                            0.5 m",
        "Moving-target model                    averaged scans: 4 consecutive scans at 1000.0 Hz a value",
        "Measuring frequency                    250.0 Hz",
        "Pixel angle (IFOV) horizontal          5.000 mrad",
        "Pixel angle (IFOV) vertical            5.000 mrad",
        "Distance to spot, 1 pixel              200:1",
        "Distance to spot, 1 x 3 pixels         67:1",
        "Hyperfocal distance                    2.01 m",
        "Blur limit (circle of confusion)       50.0 \xB5m",
        "Diffraction spot (Airy disc)           26.8 \xB5m",
        "Diffraction spot / pixel size          0.537",
        "Angle of incidence at the near edge    3.43\xB0",
        "Angle of incidence at the far edge     56.6\xB0",
        "Angle of incidence at the far corners  56.6\xB0",
        "Line of sight below the horizontal     60.0\xB0",
        "Air                                    two-term approximation for 7.5 to 14 \xB5m",
        "Air temperature                        20.0 \xB0"
        "C",
        "Relative humidity                      50 %",
        "Criteria                               data sheet (1.5, 6 and 12 pixels)",
        "Detection (1.5 pixels)                 66.7 m",
        "Recognition (6 pixels)                 16.7 m",
        "Identification (12 pixels)             8.33 m",
        "",
        "Distance                                  0.400 m     1.00 m",
        "Area width B                              2.00 mm    5.00 mm",
        "Area height H                            400.0 mm  1000.0 mm",
        "Pixel width b                             2.00 mm    5.00 mm",
        "Pixel height h                            2.00 mm    5.00 mm",
        "Spot width (1 x 3 pixels)                 2.00 mm    5.00 mm",
        "Spot height (1 x 3 pixels)                6.00 mm   15.00 mm",
        "Smallest target width (moving)            5.00 mm    8.00 mm",
        "Smallest target height (moving)           6.00 mm    15.0 mm",
        "Tilted: centre to near edge              179.2 mm   448.0 mm",
        "Tilted: centre to far edge               324.7 mm   811.7 mm",
        "Tilted: area height H                    503.9 mm  1259.7 mm",
        "Tilted: area width at the near edge       1.55 mm    3.88 mm",
        "Tilted: area width at the far edge        2.81 mm    7.03 mm",
        "Tilted: pixel height h at the near edge   1.39 mm    3.48 mm",
        "Tilted: pixel height h                    2.31 mm    5.77 mm",
        "Tilted: pixel height h at the far edge    4.55 mm   11.36 mm",
        "Tilted: pixel width b at the near edge    1.55 mm    3.88 mm",
        "Tilted: pixel width b                     2.00 mm    5.00 mm",
        "Tilted: pixel width b at the far edge     2.81 mm    7.01 mm",
        "Tilted: spot height at the near edge      4.20 mm   10.50 mm",
        "Tilted: spot height                       6.93 mm   17.32 mm",
        "Tilted: spot height at the far edge      13.53 mm   33.82 mm",
        "Tilted: spot width at the near edge       1.56 mm    3.89 mm",
        "Tilted: spot width                        2.00 mm    5.00 mm",
        "Tilted: spot width at the far edge        2.79 mm    6.99 mm",
        "Sharp from                                0.335 m    0.669 m",
        "Sharp to                                  0.497 m     1.98 m",
        "Pixels across the target                    250.0      100.0",
        // D cos 30 and D sin 30; the air over 0.4 and 1 m by the two-term formula.
        "Mounting height above the surface         0.346 m    0.866 m",
        "Horizontal distance to the aim point      0.200 m    0.500 m",
        "Air transmission                            0.996      0.994",
        "Advance per scan                          1.00 mm    1.00 mm",
        "Pixel across the line                     2.00 mm    5.00 mm",
        "Gap between samples                        0.0 mm     0.0 mm",
        "Coverage                                    100 %      100 %",
        "One value spans                           5.00 mm    8.00 mm",
        "Sampling without gaps from               500.0 Hz   200.0 Hz",
        "",
        "Notes",
        "- 0.400 m lies below the lens's minimum distance of 0.500 m: the figures are those at 0.400 m.",
        "- At 0.400 m the lens images 2.5 % less than shown: thin-lens field 1.95 x 390.0 mm.",
        "- The detection, recognition and identification ranges are geometric only (1.5 / 6 / 12 pixels "
        "across the target size, data-sheet criteria): atmosphere, contrast and detector noise shorten them.",
    };
    EXPECT_EQ(english, expected);

    const std::vector<std::string> german =
        PlanReportLines("Line", "* F10", plan, UnitSystem::Metric, Language::German);
    EXPECT_EQ(german[4], "Messobjekt                              bewegt mit 1 m/s, 4 Akkumulation(en)");
    EXPECT_EQ(german[11], "Abstandsverh\xE4ltnis, 1 x 3 Pixel         67:1");
    EXPECT_EQ(german[30], "Messfeldh\xF6he H                           400.0 mm  1000.0 mm");
    EXPECT_EQ(german[german.size() - 2], "- Bei 0.400 m bildet das Objektiv 2.5 % weniger ab als angegeben: die "
                                         "d\xFCnne Linse ergibt ein Messfeld von 1.95 x 390.0 mm.");
}

// Figures that do not exist show the marker; a close-up lens shows none of the angle-based
// rows, a plan without tilt, target size or motion none of their rows.
TEST(PlanTexts, RowsThatApplyAndMissingFigures)
{
    const PlanResult closeUp = CalculatePlan(Subject(kArea, LensFit::CloseUp), Request({1}, 3, 10));
    // Only where the camera looks from: the line of sight below the horizontal, its height.
    const std::vector<const PlanFigure*> planRows = PlanFiguresShown(closeUp, PlanFigureScope::Plan);
    ASSERT_EQ(planRows.size(), 1u);
    EXPECT_EQ(PlanFigureId(*planRows[0]), "depressionDeg");
    const std::vector<const PlanFigure*> rows = PlanFiguresShown(closeUp, PlanFigureScope::Column);
    EXPECT_EQ(PlanFigureId(*rows.front()), "distanceM");
    EXPECT_EQ(PlanFigureId(*rows.back()), "horizontalM");
    const PlanColumn* closeColumn = &closeUp.columns[0];
    auto text = [](const char* id, const PlanResult& plan, const PlanColumn* column, Language language) {
        return PlanFigureText(*FindPlanFigure(id), plan, column, UnitSystem::Metric, language);
    };
    EXPECT_EQ(text("mfovWidth", closeUp, closeColumn, Language::English), "0.600 mm");
    EXPECT_EQ(text("distanceM", closeUp, closeColumn, Language::English), "0.200 m");

    const PlanResult plain = CalculatePlan(Subject(kArea), Request({2}, 3, 80));
    // Sizes and spot, 17 tilted rows, the two of sharpness, the camera's place and the air.
    EXPECT_EQ(PlanFiguresShown(plain, PlanFigureScope::Column).size(), 29u);
    EXPECT_EQ(text("tilt.areaFar", plain, &plain.columns[0], Language::English), "--- mm");
    EXPECT_EQ(text("depthOfField.farM", plain, &plain.columns[0], Language::German), "unendlich");
    EXPECT_EQ(PlanFigureLabel(*FindPlanFigure("mfovHeight"), plain, Language::German),
              "Messfleckh\xF6he (3 x 3 Pixel)");
    EXPECT_EQ(PlanNoteText(plain.notes[0], plain, UnitSystem::Metric, Language::English),
              "Tilted by 80\xB0, the far edge of the area lies beyond the horizon: there is no far edge and no tilted "
              "height.");
    // Beyond the horizon the far part of the field is seen at grazing angles.
    EXPECT_EQ(PlanNoteText(plain.notes[1], plain, UnitSystem::Metric, Language::German),
              "Der Emissionsgrad f\xE4llt hier steil ab: die ferne Ecke des Messfelds wird streifend gesehen; \xFC"
              "ber 60\xB0 messen die meisten Oberfl\xE4"
              "chen zu niedrige Temperaturen.");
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
}
