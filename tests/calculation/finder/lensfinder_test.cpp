// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/lensfinder.h"
#include "catalogue/catalogue.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Wide and Fine have the same 10 x 5 mm sensor behind F10 (tan of the half angle 0.5):
// at a distance D the area is D x D/2, a pixel D/100 (Wide) or D/200 (Fine).
// Stretched (5 mm, factor 1) gives the area and pixels of F10 but the pixel angles of 5 mm,
// so twice the smallest target. Line is a vertical line of 200 pixels: behind F10 it
// covers D in height and D/200 in width.
enum Lenses { Stretched, F10, F20, Macro, F5 };

Catalogue FixtureCatalogue()
{
    Catalogue catalogue;
    catalogue.addLens(LensBuilder("Stretched").focalLength(5).minDistance(0.5f).fovFactor(1).fNumber(1));
    catalogue.addLens(LensBuilder("F10").focalLength(10).minDistance(0.5f).fNumber(1));
    catalogue.addLens(LensBuilder("F20").focalLength(20).minDistance(2.0f).fNumber(1));
    // Magnification 0.5 at 0.2 m: 20 x 10 mm.
    catalogue.addLens(LensBuilder("Macro").minDistance(0.2f).fNumber(0.5f));
    catalogue.addLens(LensBuilder("F5").focalLength(5).minDistance(0.1f).fNumber(1));
    // Wide, Far, Macro only and Bare share one sensor.
    const CameraBuilder wideSensor = CameraBuilder().pixels(100, 50).pixelSize(0.1f).maxFrequency(100);
    catalogue.addCamera(CameraBuilder(wideSensor).named("Wide"), {2, 1, 2, 3, 2});
    catalogue.addCamera(CameraBuilder("Fine").pixels(200, 100).pixelSize(0.05f).maxFrequency(100), {0, 2});
    catalogue.addCamera(CameraBuilder("Line").pixels(1, 200).pixelSize(0.05f).maxFrequency(1000), {0, 1});
    catalogue.addCamera(CameraBuilder(wideSensor).named("Far"), {0, 0, 1});
    catalogue.addCamera(CameraBuilder(wideSensor).named("Macro only"), {0, 0, 1, 3});
    catalogue.addCamera(CameraBuilder(wideSensor).named("Bare"), {});
    return catalogue;
}

MeasuringTask Task(double width, double height, float distance)
{
    MeasuringTask task;
    task.targetWidth = width;
    task.targetHeight = height;
    task.distance = distance;
    return task;
}

std::vector<std::string> Ranked(const LensFinderResult& result)
{
    std::vector<std::string> pairs;
    for (const LensMatch& match : result.matches)
        pairs.push_back(match.cameraText + " " + match.lensText);
    return pairs;
}

const CameraMiss* MissOf(const LensFinderResult& result, const std::string& camera)
{
    for (const CameraMiss& miss : result.misses)
        if (miss.cameraText == camera)
            return &miss;
    return nullptr;
}

} // namespace

// 400 x 200 mm at 1 m: Fine F10 puts 400 / 5 = 80 pixels across, Wide F10 and Stretched 40
// each (F10 first: its smallest target is 30.0 mm, Stretched's 60.0), F5 400 / 20 = 20.
// F20 starts at 2 m, Macro works at 0.2 m only; a stationary line is 5 mm wide.
TEST(LensFinder, RanksByPixelsAcrossTheWidthThenByTheFinerTarget)
{
    const LensFinderResult result = FindLenses(FixtureCatalogue(), Task(400, 200, 1), 0);
    EXPECT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10", "Wide * F10", "Wide Stretched", "Wide F5"}));

    const LensMatch& best = result.matches[0];
    EXPECT_EQ(best.orientation, CameraOrientation::Normal);
    EXPECT_NEAR(best.areaWidth, 1000, 1e-3);
    EXPECT_NEAR(best.areaHeight, 500, 1e-3);
    EXPECT_NEAR(best.pixelWidth, 5, 1e-5);
    EXPECT_EQ(best.pixelsAcrossWidth, 80);
    EXPECT_EQ(best.pixelsAcrossHeight, 40);
    // Fine: 2000 x tan(3 atan 0.0025) = 15.00025 mm; 1000 / 15.00025 = 66.66.
    EXPECT_NEAR(best.smallestTargetWidth, 15.00025, 1e-4);
    EXPECT_NEAR(best.distanceToSpot, 66.6656, 1e-3);
    // The area reaches 400 x 200 at 0.4 m, the lens starts at 0.5 m. Without a detail the
    // spot must fit on the target: 15.00025 mm a metre reach its 200 mm height at 13.333 m.
    EXPECT_NEAR(best.nearestDistance, 0.5, 1e-6);
    EXPECT_NEAR(best.farthestDistance, 200 / 15.00025, 1e-5);
    // F5: 2 D x D covers 400 x 200 from 0.2 m; its own minimum is 0.1 m.
    EXPECT_NEAR(result.matches[3].nearestDistance, 0.2, 1e-6);

    ASSERT_EQ(result.misses.size(), 4u);
    EXPECT_TRUE(MissOf(result, "Line")->areaTooSmall);
    EXPECT_EQ(MissOf(result, "Far")->tooCloseLenses, 1);
    EXPECT_TRUE(MissOf(result, "Macro only")->offWorkingDistance);
    EXPECT_TRUE(MissOf(result, "Bare")->noLensOffered);
}

// 300 x 800 mm: the 1000 x 500 mm area of Wide F10 covers it only turned, 500 along the width
// (D/2 >= 300 from 0.6 m) and 1000 along the height (D >= 800 from 0.8 m).
TEST(LensFinder, RotatesTheCameraWhenOnlyThatCoversTheTarget)
{
    const LensFinderResult result = FindLenses(FixtureCatalogue(), Task(300, 800, 1), 0);
    ASSERT_FALSE(result.matches.empty());
    const LensMatch& wide = result.matches[1];
    ASSERT_EQ(wide.cameraText + " " + wide.lensText, "Wide * F10");
    EXPECT_EQ(wide.orientation, CameraOrientation::Rotated);
    EXPECT_NEAR(wide.areaWidth, 1000, 1e-3); // B and H stay the camera's
    EXPECT_EQ(wide.pixelsAcrossWidth, 30);
    EXPECT_EQ(wide.pixelsAcrossHeight, 80);
    EXPECT_NEAR(wide.nearestDistance, 0.8, 1e-6);

    // Wider than the area's height and higher than its width: neither way fits.
    const LensFinderResult tooBig = FindLenses(FixtureCatalogue(), Task(600, 600, 1), 0);
    EXPECT_EQ(Ranked(tooBig), (std::vector<std::string>{"Wide F5"}));
}

// Wide F10 at 1 m: smallest target 2000 x tan(3 atan 0.005) = 30.002 mm, 0.030002 mm per mm
// of distance; a 40 mm detail is reached at 40 / 0.030002 = 1333.24 mm. Stretched and F5
// (60.016 mm) are too coarse; Fine F10 (15.00025 mm) reaches 40 mm at 2666.6 mm.
TEST(LensFinder, DetailBoundsTheFarthestDistance)
{
    MeasuringTask task = Task(400, 200, 1);
    task.detail = 40;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10", "Wide * F10"}));
    EXPECT_NEAR(result.matches[0].farthestDistance, 2.666622, 1e-5);
    EXPECT_NEAR(result.matches[1].farthestDistance, 1.333244, 1e-5);
    EXPECT_NEAR(result.matches[1].nearestDistance, 0.5, 1e-6);

    // A detail of exactly the smallest target still fits, and the range is the one distance.
    task.detail = result.matches[1].smallestTargetWidth;
    const LensFinderResult edge = FindLenses(FixtureCatalogue(), task, 0);
    ASSERT_EQ(Ranked(edge), (std::vector<std::string>{"Fine F10", "Wide * F10"}));
    EXPECT_NEAR(edge.matches[1].farthestDistance, 1, 1e-6);

    task.detail = 10;
    const LensFinderResult none = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_TRUE(none.matches.empty());
    EXPECT_TRUE(MissOf(none, "Wide")->detailTooCoarse);
    EXPECT_FALSE(MissOf(none, "Wide")->areaTooSmall);
}

TEST(LensFinder, SkipsLensesTooCloseAndCloseUpsOffTheirWorkingDistance)
{
    // Macro: 20 x 10 mm, 0.2 mm pixels, 75 x 40 of them on 15 x 8 mm, within 1 % of 0.2 m.
    // F5 covers the target but its 3 x 3 spot, 12 mm at 0.2 m, is higher than the 8 mm target.
    struct Case
    {
        float distance;
        bool macroFits;
    };
    const Case cases[] = {{0.2f, true}, {0.201f, true}, {0.1985f, true}, {0.203f, false}, {0.197f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const LensFinderResult result = FindLenses(FixtureCatalogue(), Task(15, 8, c.distance), 0);
        // F10, Stretched and F20 start at 0.5 m or later; only the Macro can be used.
        const std::vector<std::string> expected =
            c.macroFits ? std::vector<std::string>{"Wide Macro", "Macro only Macro"} : std::vector<std::string>{};
        EXPECT_EQ(Ranked(result), expected);
        if (c.macroFits) {
            const LensMatch& macro = result.matches[0];
            EXPECT_EQ(macro.distanceMm, 200);
            EXPECT_EQ(macro.pixelsAcrossWidth, 75);
            EXPECT_EQ(macro.pixelsAcrossHeight, 40);
            EXPECT_FLOAT_EQ(macro.nearestDistance, 0.2f);
            EXPECT_FLOAT_EQ(macro.farthestDistance, 0.2f);
        } else {
            const CameraMiss* miss = MissOf(result, "Macro only");
            ASSERT_NE(miss, nullptr);
            EXPECT_TRUE(miss->offWorkingDistance);
            EXPECT_EQ(miss->tooCloseLenses, 1);
            EXPECT_EQ(miss->offeredLenses, 2);
            const CameraMiss* wide = MissOf(result, "Wide");
            ASSERT_NE(wide, nullptr);
            EXPECT_TRUE(wide->spotTooLarge);
            EXPECT_TRUE(wide->offWorkingDistance);
            EXPECT_EQ(wide->tooCloseLenses, 3);
        }
    }

    // A distance equal to a lens's minimum uses the lens.
    const LensFinderResult atMinimum = FindLenses(FixtureCatalogue(), Task(400, 200, 0.5f), 0);
    EXPECT_EQ(Ranked(atMinimum), (std::vector<std::string>{"Fine F10", "Wide * F10", "Wide Stretched", "Wide F5"}));
    EXPECT_EQ(MissOf(atMinimum, "Far")->tooCloseLenses, 1);
}

// Line behind F10, 1 m/s, 5 readings at 1000 Hz: 0.005 s, blur 2 x 0.005 x 1 x 1000 = 10 mm.
// Its line (1000 mm at 1 m) lies across the width, turned; the motion sweeps the height.
// Pixel 5 mm: 80 across 400 mm, 40 along 200 mm. Smallest target 10 + 15.00025 by 15.00025 mm;
// a 40 mm detail holds while 10 + 0.01500025 D <= 40, so up to 30 / 0.01500025 = 1999.97 mm.
// Wide's 100 Hz give 100 mm of blur: too coarse.
TEST(LensFinder, MovingTargetSweepsPastALineCamera)
{
    MeasuringTask task = Task(400, 200, 1);
    task.detail = 40;
    task.moving = true;
    task.speed = 1;
    task.averaging = 5;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_EQ(Ranked(result), (std::vector<std::string>{"Line * F10"}));
    const LensMatch& line = result.matches[0];
    EXPECT_TRUE(line.moving);
    EXPECT_EQ(line.orientation, CameraOrientation::Rotated);
    EXPECT_EQ(line.pixelsAcrossWidth, 80);
    EXPECT_EQ(line.pixelsAcrossHeight, 40);
    EXPECT_NEAR(line.smallestTargetWidth, 25.00025, 1e-4);
    EXPECT_NEAR(line.smallestTargetHeight, 15.00025, 1e-4);
    EXPECT_NEAR(line.farthestDistance, 1.999967, 1e-5);
    EXPECT_NEAR(line.nearestDistance, 0.5, 1e-6);
    // The ratios are the optics' own, 1 / (2 tan(3 atan 0.0025)) and f / p: the motion
    // widens the smallest target, not the ratio.
    EXPECT_NEAR(line.distanceToSpot, 1000 / 15.00025, 1e-3);
    EXPECT_NEAR(line.distanceToSpotPixel, 200, 1e-4);
    EXPECT_TRUE(MissOf(result, "Wide")->detailTooCoarse);

    // A speed without the moving flag is a stationary task: the line is 5 mm wide.
    task.moving = false;
    EXPECT_TRUE(MissOf(FindLenses(FixtureCatalogue(), task, 0), "Line")->areaTooSmall);
}

TEST(LensFinder, LinesInBothLanguages)
{
    MeasuringTask task = Task(400, 200, 1);
    task.detail = 40;
    task.moving = true;
    task.speed = 1;
    task.averaging = 5;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    const std::vector<std::string> english = LensFinderLines(task, result, UnitSystem::Metric, Language::English);
    // The range is rounded inwards: 1999.97 mm shows as 1.99 m, never 2.00 m.
    EXPECT_EQ(english,
              (std::vector<std::string>{
                  "Target 400 x 200 mm at 1 m, detail 40 mm, moving with 1 m/s, averaging 5",
                  "1. Line | * F10 | rotated | area 5.00 x 1000.0 mm | pixel 5.00 x 5.00 mm | "
                  "smallest target (moving) 25.0 x 15.0 mm | 80 x 40 pixels on target | "
                  "distance to spot 67:1 (3 x 3 pixels), 200:1 per pixel | fits at 0.500 to 1.99 m",
                  "Wide | no fitting lens: detail too coarse, too close for 1 of 5 lenses, "
                  "not at the close-up working distance",
                  "Fine | no fitting lens: detail too coarse",
                  "Far | no fitting lens: too close for every lens",
                  "Macro only | no fitting lens: too close for 1 of 2 lenses, not at the close-up working distance",
                  "Bare | no fitting lens: no lens offered",
              }));
    const std::vector<std::string> german = LensFinderLines(task, result, UnitSystem::Metric, Language::German);
    EXPECT_EQ(german[0], "Messobjekt 400 x 200 mm bei 1 m, Detail 40 mm, bewegt mit 1 m/s, 5 Akkumulation(en)");
    EXPECT_EQ(german[1], "1. Line | * F10 | gedreht | Messfeld 5.00 x 1000.0 mm | Pixel 5.00 x 5.00 mm | "
                         "kleinstes Messfeld (bewegt) 25.0 x 15.0 mm | 80 x 40 Pixel auf dem Messobjekt | "
                         "Abstandsverh\xE4ltnis 67:1 (3 x 3 Pixel), 200:1 pro Pixel | passt bei 0.500 bis 1.99 m");
    EXPECT_EQ(german[4], "Far | kein passendes Objektiv: zu nah f\xFCr jedes Objektiv");

    // Close-up sizes with two decimals and their one distance; its ratios are the working
    // distance over the spot and over a pixel.
    const LensFinderResult closeUp = FindLenses(FixtureCatalogue(), Task(15, 8, 0.2f), 0);
    EXPECT_EQ(LensMatchText(closeUp.matches[0], 1, UnitSystem::Metric, Language::English),
              "1. Wide | Macro | normal | area 20.00 x 10.00 mm | pixel 0.200 x 0.200 mm | "
              "smallest target 0.600 x 0.600 mm | 75 x 40 pixels on target | "
              "distance to spot 333:1 (3 x 3 pixels), 1000:1 per pixel | fits at 0.200 m only");
    // F5 covers 15 x 12.5 mm from 12.5 mm on, but starts at its minimum of 0.1 m; 3.75 pixels
    // show as 3. Its spot, 0.0600180 mm a millimetre, outgrows the 12.5 mm height at 208.27 mm.
    const LensFinderResult f5 = FindLenses(FixtureCatalogue(), Task(15, 12.5, 0.2f), 0);
    ASSERT_EQ(Ranked(f5), (std::vector<std::string>{"Wide F5"}));
    EXPECT_EQ(LensMatchText(f5.matches[0], 3, UnitSystem::Metric, Language::German),
              "3. Wide | F5 | normal | Messfeld 400.0 x 200.0 mm | Pixel 4.00 x 4.00 mm | "
              "kleinstes Messfeld 12.0 x 12.0 mm | 3 x 3 Pixel auf dem Messobjekt | "
              "Abstandsverh\xE4ltnis 17:1 (3 x 3 Pixel), 50:1 pro Pixel | passt bei 0.100 bis 0.208 m");
    EXPECT_EQ(CameraMissText(*MissOf(f5, "Fine"), Language::German),
              "Fine | kein passendes Objektiv: zu nah f\xFCr jedes Objektiv");
}

// 400 x 200 mm at 1 m, detail 40 mm, with spots of n x n pixels: Fine F10's pixel angle is
// 2 atan(0.0025), its spot 2000 tan(n atan 0.0025) = 5, 15.00025 and 25.00125 mm, the
// detail's limit 40 / that spot a millimetre. Wide F10's spots are twice as large (10, 30.002,
// 50.01 mm); Stretched and F5 have 5 mm lenses of 0.1 mm pixels: 20 mm with n = 1, else too coarse.
TEST(LensFinder, SpotOfNPixelsDecidesTheDetailAndTheRatio)
{
    struct Case
    {
        int mfov;
        std::vector<std::string> ranked;
        double fineSpot;
        double fineRatio;
        double fineFarthest;
    };
    const Case cases[] = {
        {1, {"Fine F10", "Wide * F10", "Wide Stretched", "Wide F5"}, 5.0, 200.0, 8.0},
        {3, {"Fine F10", "Wide * F10"}, 15.00025, 66.665556, 2.666622},
        {5, {"Fine F10"}, 25.00125, 39.998, 1.599920},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mfov);
        MeasuringTask task = Task(400, 200, 1);
        task.detail = 40;
        task.mfov = c.mfov;
        const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
        ASSERT_EQ(Ranked(result), c.ranked);
        const LensMatch& fine = result.matches[0];
        EXPECT_EQ(fine.mfov, c.mfov);
        EXPECT_NEAR(fine.smallestTargetWidth, c.fineSpot, 1e-4);
        EXPECT_NEAR(fine.smallestTargetHeight, c.fineSpot, 1e-4);
        EXPECT_NEAR(fine.distanceToSpot, c.fineRatio, 1e-3);
        EXPECT_NEAR(fine.distanceToSpotPixel, 200, 1e-4);
        EXPECT_NEAR(fine.farthestDistance, c.fineFarthest, 1e-5);
    }

    MeasuringTask task = Task(400, 200, 1);
    task.detail = 40;
    task.mfov = 5;
    const LensFinderResult five = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_EQ(
        LensMatchText(five.matches[0], 1, UnitSystem::Metric, Language::English),
        "1. Fine | F10 | normal | area 1000.0 x 500.0 mm | pixel 5.00 x 5.00 mm | smallest target 25.0 x 25.0 mm | "
        "80 x 40 pixels on target | distance to spot 40:1 (5 x 5 pixels), 200:1 per pixel | fits at 0.500 to 1.59 m");
}

// Without a detail the spot must fit on the target: a 1 mm target at 1000 m lies far inside
// every area but under no spot (Fine F10's is 15 m).
TEST(LensFinder, WithoutADetailTheSpotMustFitOnTheTarget)
{
    const LensFinderResult far = FindLenses(FixtureCatalogue(), Task(1, 1, 1000), 0);
    EXPECT_TRUE(far.matches.empty());
    EXPECT_TRUE(MissOf(far, "Fine")->spotTooLarge);
    EXPECT_FALSE(MissOf(far, "Fine")->areaTooSmall);
    EXPECT_EQ(CameraMissText(*MissOf(far, "Wide"), Language::English),
              "Wide | no fitting lens: spot larger than target, not at the close-up working distance");
    EXPECT_EQ(CameraMissText(*MissOf(far, "Fine"), Language::German),
              "Fine | kein passendes Objektiv: Messfleck gr\xF6\xDF"
              "er als das Messobjekt");

    // A target exactly as large as Fine F10's 15.00025 mm spot still fits, at that distance only;
    // Wide F10's 30.002 mm spot does not.
    const double spot = 15.00025000468759;
    const LensFinderResult edge = FindLenses(FixtureCatalogue(), Task(spot, spot, 1), 0);
    ASSERT_EQ(Ranked(edge), (std::vector<std::string>{"Fine F10"}));
    EXPECT_NEAR(edge.matches[0].farthestDistance, 1, 1e-6);
    EXPECT_TRUE(MissOf(edge, "Wide")->spotTooLarge);

    // A moving spot is widened along the motion, the target's height: Line behind F10 at
    // 1 m/s and 5 readings has 10 + 15.00025 mm along it and 15.00025 mm across. 25.1 mm of
    // height hold it up to 15.1 / 0.01500025 = 1006.65 mm, 25 mm only up to 999.98 mm, short
    // of the 1 m, and 40 mm up to 1999.97 mm.
    MeasuringTask moving = Task(400, 25.1, 1);
    moving.moving = true;
    moving.speed = 1;
    moving.averaging = 5;
    const LensFinderResult sweeping = FindLenses(FixtureCatalogue(), moving, 0);
    ASSERT_EQ(Ranked(sweeping), (std::vector<std::string>{"Line * F10"}));
    EXPECT_NEAR(sweeping.matches[0].farthestDistance, 15.1 / 0.01500025 / 1000, 1e-5);
    moving.targetHeight = 25;
    EXPECT_TRUE(MissOf(FindLenses(FixtureCatalogue(), moving, 0), "Line")->spotTooLarge);
    moving.targetHeight = 40;
    EXPECT_NEAR(FindLenses(FixtureCatalogue(), moving, 0).matches[0].farthestDistance, 1.999967, 1e-5);
}
