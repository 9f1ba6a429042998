// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/lensfinder.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogue.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"
#include "support/tasks.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Wide and Fine have the same 10 x 5 mm sensor behind F10 (tan of the half angle 0.5):
// at a distance D the area is D x D/2, a pixel D/100 (Wide) or D/200 (Fine), the 3 x 3 spot
// three of them. Stretched (5 mm, field factor 1) has the effective focal length of F10, so
// every figure of F10: one effective focal length for the area and the spot alike. Line is a
// vertical line of 200 pixels: behind F10 it covers D in height and D/200 in width.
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

// 400 x 200 mm at 1 m: Fine F10 puts 400 / 5 = 80 pixels across, Wide's Stretched and F10
// 40 each (equal, so in catalogue order), F5 400 / 20 = 20. F20 starts at 2 m, Macro works at
// 0.2 m only; a stationary line is 5 mm wide.
TEST(LensFinder, RanksByPixelsAcrossTheWidthThenByTheFinerTarget)
{
    const LensFinderResult result = FindLenses(FixtureCatalogue(), TargetTask(400, 200, 1), 0);
    EXPECT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10", "Wide Stretched", "Wide * F10", "Wide F5"}));

    const LensMatch& best = result.matches[0];
    EXPECT_EQ(best.orientation, CameraOrientation::Normal);
    EXPECT_NEAR(best.areaWidth, 1000, 1e-3);
    EXPECT_NEAR(best.areaHeight, 500, 1e-3);
    EXPECT_NEAR(best.pixelWidth, 5, 1e-5);
    EXPECT_EQ(best.pixelsAcrossWidth, 80);
    EXPECT_EQ(best.pixelsAcrossHeight, 40);
    // Fine: 3 x 5 mm = 15 mm; f' / (3 p) = 10 / 0.15 = 66.67.
    EXPECT_NEAR(best.smallestTargetWidth, 15, 1e-5);
    EXPECT_NEAR(best.distanceToSpot, 66.666667, 1e-4);
    // The area reaches 400 x 200 at 0.4 m, the lens starts at 0.5 m. Without a detail the
    // spot must fit on the target: 15 mm a metre reach its 200 mm height at 13.333 m.
    EXPECT_NEAR(best.nearestDistance, 0.5, 1e-6);
    EXPECT_NEAR(best.farthestDistance, 200.0 / 15, 1e-5);
    // F5: 2 D x D covers 400 x 200 from 0.2 m; its own minimum is 0.1 m.
    EXPECT_NEAR(result.matches[3].nearestDistance, 0.2, 1e-6);
    // Stretched is F10 in every figure.
    EXPECT_NEAR(result.matches[1].smallestTargetWidth, result.matches[2].smallestTargetWidth, 1e-9);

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
    const LensFinderResult result = FindLenses(FixtureCatalogue(), TargetTask(300, 800, 1), 0);
    ASSERT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10", "Wide Stretched", "Wide * F10", "Wide F5"}));
    const LensMatch& wide = result.matches[2];
    EXPECT_EQ(wide.orientation, CameraOrientation::Rotated);
    EXPECT_NEAR(wide.areaWidth, 1000, 1e-3); // B and H stay the camera's
    EXPECT_EQ(wide.pixelsAcrossWidth, 30);
    EXPECT_EQ(wide.pixelsAcrossHeight, 80);
    EXPECT_NEAR(wide.nearestDistance, 0.8, 1e-6);

    // Wider than the area's height and higher than its width: neither way fits.
    const LensFinderResult tooBig = FindLenses(FixtureCatalogue(), TargetTask(600, 600, 1), 0);
    EXPECT_EQ(Ranked(tooBig), (std::vector<std::string>{"Wide F5"}));
}

// Wide F10 at 1 m: smallest target 3 x 10 mm, 0.03 mm per mm of distance; a 40 mm detail is
// reached at 40 / 0.03 = 1333.3 mm. F5 (60 mm) is too coarse; Fine F10 (15 mm) reaches 40 mm
// at 2666.7 mm.
TEST(LensFinder, DetailBoundsTheFarthestDistance)
{
    MeasuringTask task = TargetTask(400, 200, 1);
    task.detail = 40;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10", "Wide Stretched", "Wide * F10"}));
    EXPECT_NEAR(result.matches[0].farthestDistance, 40.0 / 15, 1e-5);
    EXPECT_NEAR(result.matches[2].farthestDistance, 40.0 / 30, 1e-5);
    EXPECT_NEAR(result.matches[2].nearestDistance, 0.5, 1e-6);

    // A detail of exactly the smallest target still fits, and the range is the one distance.
    task.detail = result.matches[2].smallestTargetWidth;
    const LensFinderResult edge = FindLenses(FixtureCatalogue(), task, 0);
    ASSERT_EQ(Ranked(edge), (std::vector<std::string>{"Fine F10", "Wide Stretched", "Wide * F10"}));
    EXPECT_NEAR(edge.matches[2].farthestDistance, 1, 1e-6);
    EXPECT_NEAR(edge.matches[2].margins.smallest, 0, 1e-6);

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
        const LensFinderResult result = FindLenses(FixtureCatalogue(), TargetTask(15, 8, c.distance), 0);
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
    const LensFinderResult atMinimum = FindLenses(FixtureCatalogue(), TargetTask(400, 200, 0.5f), 0);
    EXPECT_EQ(Ranked(atMinimum), (std::vector<std::string>{"Fine F10", "Wide Stretched", "Wide * F10", "Wide F5"}));
    EXPECT_EQ(MissOf(atMinimum, "Far")->tooCloseLenses, 1);

    // At 4 mm F5 would image from inside its 5 mm focal length, below its 0.1 m as well.
    // (Wide's nearest lens there is the Macro, 0.196 m off its working distance.)
    const Catalogue catalogue = FixtureCatalogue();
    const std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, 0, 0);
    const auto f5 = std::find_if(entries.begin(), entries.end(), [](const LensListEntry& e) { return e.text == "F5"; });
    ASSERT_NE(f5, entries.end());
    const PairFit inside = FitPair(catalogue, 0, *f5, TargetTask(1, 1, 0.004f));
    EXPECT_TRUE(inside.tooClose);
    EXPECT_EQ(MissOf(FindLenses(catalogue, TargetTask(1, 1, 0.004f), 0), "Wide")->nearest->lensText, "Macro");
    const std::vector<Shortfall>& shortfalls = inside.shortfalls;
    ASSERT_EQ(shortfalls.size(), 2u);
    EXPECT_EQ(shortfalls[0].kind, Shortfall::Kind::FocalLength);
    EXPECT_EQ(shortfalls[1].kind, Shortfall::Kind::MinimumDistance);
}

// Line behind F10 at 1000 Hz, 1 m/s, averaging 5 consecutive scans: a scan every 1 mm, a
// value spanning 4 x 1 + 5 = 9 mm along the motion. Its line (1000 mm at 1 m) lies across the
// width, turned; the motion sweeps the height. Pixel 5 mm: 80 across 400 mm, 40 along 200 mm.
// Along the line the spot is 3 x 5 = 15 mm a metre: a 40 mm detail holds up to 2666.7 mm.
// Wide and Fine at 100 Hz blur by 2 x 5 / 100 x 1000 = 100 mm: too coarse.
TEST(LensFinder, MovingTargetSweepsPastALineCamera)
{
    MeasuringTask task = TargetTask(400, 200, 1);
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
    EXPECT_NEAR(line.smallestTargetWidth, 9, 1e-5);
    EXPECT_NEAR(line.smallestTargetHeight, 15, 1e-5);
    EXPECT_NEAR(line.farthestDistance, 40.0 / 15, 1e-5);
    EXPECT_NEAR(line.nearestDistance, 0.5, 1e-6);
    // The ratios are the optics' own, f' / (3 p) and f' / p: the motion widens the smallest
    // target, not the ratio.
    EXPECT_NEAR(line.distanceToSpot, 66.666667, 1e-4);
    EXPECT_NEAR(line.distanceToSpotPixel, 200, 1e-4);
    EXPECT_TRUE(MissOf(result, "Wide")->detailTooCoarse);

    // As snapshots, one scan a value: the value spans the 5 mm footprint alone.
    task.sampling = SamplingModel::Snapshot;
    EXPECT_NEAR(FindLenses(FixtureCatalogue(), task, 0).matches[0].smallestTargetWidth, 5, 1e-5);

    // At 6 m/s single scans fall every 6 mm and leave 1 mm gaps past the 5 mm footprint: a
    // 5.5 mm detail, wider than a scan's footprint, could pass between two scans. Up to
    // 5.5 m/s the scans leave no gap that large; no distance helps, as the footprint only
    // closes the gap by growing past the detail.
    MeasuringTask fast = TargetTask(400, 200, 1);
    fast.detail = 5.5;
    fast.mfov = 1;
    fast.moving = true;
    fast.speed = 6;
    const LensFinderResult gaps = FindLenses(FixtureCatalogue(), fast, 0);
    EXPECT_TRUE(gaps.matches.empty());
    const NearestLens& gapped = *MissOf(gaps, "Line")->nearest;
    ASSERT_FALSE(gapped.shortfalls.empty());
    EXPECT_EQ(gapped.shortfalls[0].kind, Shortfall::Kind::WidenedDetail);
    EXPECT_NEAR(gapped.shortfalls[0].value, 6, 1e-5);
    ASSERT_EQ(gapped.changes.size(), 2u);
    EXPECT_EQ(gapped.changes[1].kind, TaskChange::Kind::Speed);
    EXPECT_NEAR(gapped.changes[1].value, 5.5, 1e-5);

    // A speed without the moving flag is a stationary task: the line is 5 mm wide.
    task.moving = false;
    EXPECT_TRUE(MissOf(FindLenses(FixtureCatalogue(), task, 0), "Line")->areaTooSmall);
}

// The fit is judged at the worst place of the target: tilted by 60 degrees, the 200 mm height
// runs along the tilt, and its far end (100 mm from the axis) is seen at
// v = f (s / D) cos 60 / (1 + (s / D) sin 60) = 0.46 mm on the sensor. There Wide F10's spot of
// three pixels (0.3 mm of sensor) covers s(v) - s(v - 0.3) = 67.06 mm of the surface, past the
// 40 mm detail although its centre's 60.04 mm and the untilted 30 mm would pass; Fine F10's
// covers 34.45 mm and fits, from 0.5 m to 1.191 m, where the far end's spot reaches 40 mm.
TEST(LensFinder, TiltJudgesTheFarEndOfTheTarget)
{
    MeasuringTask task = TargetTask(400, 200, 1);
    task.detail = 40;
    task.tiltDeg = 60;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    ASSERT_EQ(Ranked(result), (std::vector<std::string>{"Fine F10"}));
    const LensMatch& fine = result.matches[0];
    EXPECT_NEAR(fine.smallestTargetHeight, 34.448641, 1e-5);
    EXPECT_NEAR(fine.smallestTargetWidth, 16.299038, 1e-5);
    EXPECT_NEAR(fine.nearestDistance, 0.5, 1e-6);
    EXPECT_NEAR(fine.farthestDistance, 1.190991, 1e-5);
    const NearestLens& wide = *MissOf(result, "Wide")->nearest;
    ASSERT_FALSE(wide.shortfalls.empty());
    EXPECT_EQ(wide.shortfalls[0].kind, Shortfall::Kind::Detail);
    EXPECT_NEAR(wide.shortfalls[0].value, 67.056209, 1e-4);

    // The margins: 50 % to the near end, 19.1 % to the far end, 1 - 34.45 / 40 = 13.9 % for
    // the spot, the smallest, shown rounded down; the field holds the height 3.6 times over.
    const FitMargins& margins = fine.margins;
    EXPECT_NEAR(margins.nearShare, 0.5, 1e-6);
    EXPECT_NEAR(margins.farShare, 0.190991, 1e-5);
    EXPECT_NEAR(margins.spotShare, 1 - 34.448641 / 40, 1e-6);
    EXPECT_NEAR(margins.smallest, margins.spotShare, 1e-12);
    EXPECT_EQ(margins.smallestSide, FitMargins::Side::Spot);
    EXPECT_EQ(FitMarginText(margins, Language::English), "margin 13 % (spot)");
}

// A miss names its nearest lens, the numbers that fail and the one change that would do.
// 400 x 200 mm at 2 m with a 20 mm detail: Fine F10's spot is 30 mm (+50 %): it fits with a
// 30 mm detail, or from its 0.5 m to 20 / 15 = 1.333 m; Wide's nearest is F20 (2000 x 0.1 / 20
// = 10 mm pixels, 30 mm spot, +50 %), whose range would start at its 2 m but end at 1.333 m.
TEST(LensFinder, MissesSayWhatIsMissing)
{
    MeasuringTask task = TargetTask(400, 200, 2);
    task.detail = 20;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_TRUE(result.matches.empty());
    EXPECT_EQ(CameraMissText(*MissOf(result, "Fine"), UnitSystem::Metric, Language::English),
              "Fine | no fitting lens: detail too coarse | nearest F10: spot 30.0 mm > detail 20.0 mm (+50 %); fits "
              "with a detail of 30.0 mm or at 1.33 m");
    EXPECT_EQ(CameraMissText(*MissOf(result, "Wide"), UnitSystem::Metric, Language::English),
              "Wide | no fitting lens: detail too coarse, not at the close-up working distance | nearest F20: spot "
              "30.0 mm > detail 20.0 mm (+50 %); fits with a detail of 30.0 mm");
    EXPECT_EQ(CameraMissReasonsText(*MissOf(result, "Fine"), UnitSystem::Imperial, Language::German),
              "Detail zu grob | am n\xE4"
              "chsten F10: Messfleck 1.18 in > Detail 0.787 in (+50 %); passt mit einem Detail von 1.19 in oder bei "
              "4.37 ft");

    // A moving target that only its motion keeps from fitting: Fine F10 at 100 Hz, averaging
    // 5, 1 m/s blurs by 100 mm to 115 mm against 40 mm; at 25 / 100 of the speed it fits.
    MeasuringTask moving = TargetTask(400, 200, 1);
    moving.detail = 40;
    moving.moving = true;
    moving.speed = 1;
    moving.averaging = 5;
    const LensFinderResult movingResult = FindLenses(FixtureCatalogue(), moving, 0);
    const NearestLens& fine = *MissOf(movingResult, "Fine")->nearest;
    ASSERT_EQ(fine.shortfalls.size(), 1u);
    EXPECT_EQ(fine.shortfalls[0].kind, Shortfall::Kind::WidenedDetail);
    EXPECT_NEAR(fine.shortfalls[0].value, 115, 1e-4);
    ASSERT_EQ(fine.changes.size(), 2u);
    EXPECT_EQ(fine.changes[1].kind, TaskChange::Kind::Speed);
    EXPECT_NEAR(fine.changes[1].value, 0.25, 1e-6);

    // A spot of more pixels than a side has: Wide's 50 rows hold no 60 x 60 spot.
    MeasuringTask big = TargetTask(400, 200, 1);
    big.mfov = 60;
    const LensFinderResult wide = FindLenses(FixtureCatalogue(), big, 0);
    EXPECT_TRUE(MissOf(wide, "Wide")->spotBeyondSensor);
    // Whatever the lens: the Macro, off its working distance too, is stopped by the spot first.
    EXPECT_EQ(MissOf(wide, "Wide")->nearest->shortfalls[0].kind, Shortfall::Kind::SpotPixels);
}

TEST(LensFinder, LinesInBothLanguages)
{
    MeasuringTask task = TargetTask(400, 200, 1);
    task.detail = 40;
    task.moving = true;
    task.speed = 1;
    task.averaging = 5;
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    const std::vector<std::string> english = LensFinderLines(task, result, UnitSystem::Metric, Language::English);
    // The range is rounded inwards: 2666.67 mm shows as 2.66 m, never 2.67 m.
    EXPECT_EQ(english,
              (std::vector<std::string>{
                  "Target 400 x 200 mm at 1 m, detail 40 mm, moving with 1 m/s, averaging 5",
                  "1. Line | * F10 | rotated | area 5.00 x 1000.0 mm | pixel 5.00 x 5.00 mm | "
                  "smallest target (moving) 9.00 x 15.0 mm | 80 x 40 pixels on target | "
                  "distance to spot 67:1 (1 x 3 pixels), 200:1 per pixel | fits at 0.500 to 2.66 m | margin 50 % "
                  "(near end)",
                  "Wide | no fitting lens: detail too coarse, too close for 1 of 5 lenses, "
                  "not at the close-up working distance | nearest F20: minimum distance 2.00 m > 1.00 m",
                  "Fine | no fitting lens: detail too coarse | nearest F10: widened target 115.0 mm > detail 40.0 mm "
                  "(+188 %); fits with a detail of 115.0 mm or at 0.250 m/s",
                  "Far | no fitting lens: too close for every lens | nearest * F20: minimum distance 2.00 m > 1.00 m",
                  "Macro only | no fitting lens: too close for 1 of 2 lenses, not at the close-up working distance | "
                  "nearest * F20: minimum distance 2.00 m > 1.00 m",
                  "Bare | no fitting lens: no lens offered",
              }));
    const std::vector<std::string> german = LensFinderLines(task, result, UnitSystem::Metric, Language::German);
    EXPECT_EQ(german[0], "Messobjekt 400 x 200 mm bei 1 m, Detail 40 mm, bewegt mit 1 m/s, 5 Akkumulation(en)");
    EXPECT_EQ(german[1], "1. Line | * F10 | gedreht | Messfeld 5.00 x 1000.0 mm | Pixel 5.00 x 5.00 mm | "
                         "kleinstes Messfeld (bewegt) 9.00 x 15.0 mm | 80 x 40 Pixel auf dem Messobjekt | "
                         "Abstandsverh\xE4ltnis 67:1 (1 x 3 Pixel), 200:1 pro Pixel | passt bei 0.500 bis 2.66 m | "
                         "Reserve 50 % (nahes Ende)");
    EXPECT_EQ(german[4], "Far | kein passendes Objektiv: zu nah f\xFCr jedes Objektiv | am n\xE4"
                         "chsten * F20: Mindestabstand 2.00 m > 1.00 m");

    // Close-up sizes with two decimals and their one distance; its ratios are the working
    // distance over the spot and over a pixel. Its tightest side is the area, 10 mm for 8.
    const LensFinderResult closeUp = FindLenses(FixtureCatalogue(), TargetTask(15, 8, 0.2f), 0);
    EXPECT_EQ(LensMatchText(closeUp.matches[0], 1, UnitSystem::Metric, Language::English),
              "1. Wide | Macro | normal | area 20.00 x 10.00 mm | pixel 0.200 x 0.200 mm | "
              "smallest target 0.600 x 0.600 mm | 75 x 40 pixels on target | "
              "distance to spot 333:1 (3 x 3 pixels), 1000:1 per pixel | fits at 0.200 m only | margin 25 % (area)");
    // F5 covers 15 x 12.5 mm from 12.5 mm on, but starts at its minimum of 0.1 m; 3.75 pixels
    // show as 3. Its spot, 0.06 mm a millimetre, outgrows the 12.5 mm height at 208.3 mm: a
    // tight fit, 4 % of room for the spot.
    const LensFinderResult f5 = FindLenses(FixtureCatalogue(), TargetTask(15, 12.5, 0.2f), 0);
    ASSERT_EQ(Ranked(f5), (std::vector<std::string>{"Wide F5"}));
    EXPECT_EQ(LensMatchText(f5.matches[0], 3, UnitSystem::Metric, Language::German),
              "3. Wide | F5 | normal | Messfeld 400.0 x 200.0 mm | Pixel 4.00 x 4.00 mm | "
              "kleinstes Messfeld 12.0 x 12.0 mm | 3 x 3 Pixel auf dem Messobjekt | "
              "Abstandsverh\xE4ltnis 17:1 (3 x 3 Pixel), 50:1 pro Pixel | passt bei 0.100 bis 0.208 m | "
              "knapp: Reserve 4 % (Messfleck)");
    EXPECT_EQ(CameraMissText(*MissOf(f5, "Fine"), UnitSystem::Metric, Language::German),
              "Fine | kein passendes Objektiv: zu nah f\xFCr jedes Objektiv | am n\xE4"
              "chsten F10: Mindestabstand 0.500 m > 0.200 m; passt bei 0.500 m");
}

// 400 x 200 mm at 1 m, detail 40 mm, with spots of n x n pixels: Fine F10's spot is n x 5 mm,
// the detail's limit 40 / (n x 5) m. Wide's lenses have twice the spot (n x 10 mm); F5's
// 20 mm pixels give 20 mm with n = 1, else too coarse.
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
        {1, {"Fine F10", "Wide Stretched", "Wide * F10", "Wide F5"}, 5.0, 200.0, 8.0},
        {3, {"Fine F10", "Wide Stretched", "Wide * F10"}, 15, 66.666667, 2.666667},
        {5, {"Fine F10"}, 25, 40, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mfov);
        MeasuringTask task = TargetTask(400, 200, 1);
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

    MeasuringTask task = TargetTask(400, 200, 1);
    task.detail = 40;
    task.mfov = 5;
    // The spot leaves 1 - 25 / 40 = 37.5 % of the detail, shown rounded down.
    const LensFinderResult five = FindLenses(FixtureCatalogue(), task, 0);
    EXPECT_EQ(LensMatchText(five.matches[0], 1, UnitSystem::Metric, Language::English),
              "1. Fine | F10 | normal | area 1000.0 x 500.0 mm | pixel 5.00 x 5.00 mm | smallest target 25.0 x 25.0 "
              "mm | 80 x 40 pixels on target | distance to spot 40:1 (5 x 5 pixels), 200:1 per pixel | fits at 0.500 "
              "to 1.60 m | margin 37 % (spot)");
}

// Without a detail the spot must fit on the target: a 1 mm target at 1000 m lies far inside
// every area but under no spot (Fine F10's is 15 m).
TEST(LensFinder, WithoutADetailTheSpotMustFitOnTheTarget)
{
    const LensFinderResult far = FindLenses(FixtureCatalogue(), TargetTask(1, 1, 1000), 0);
    EXPECT_TRUE(far.matches.empty());
    EXPECT_TRUE(MissOf(far, "Fine")->spotTooLarge);
    EXPECT_FALSE(MissOf(far, "Fine")->areaTooSmall);
    EXPECT_EQ(CameraMissReasonsText(*MissOf(far, "Wide"), UnitSystem::Metric, Language::English).substr(0, 60),
              "spot larger than target, not at the close-up working distanc");
    EXPECT_EQ(CameraMissReasonsText(*MissOf(far, "Fine"), UnitSystem::Metric, Language::German),
              "Messfleck gr\xF6\xDF"
              "er als das Messobjekt | am n\xE4"
              "chsten F10: Messfleck 15000-mal so gro\xDF wie das Messobjekt");

    // A target exactly as large as Fine F10's 15 mm spot still fits, at that distance only;
    // Wide F10's 30 mm spot does not.
    const LensFinderResult edge = FindLenses(FixtureCatalogue(), TargetTask(15, 15, 1), 0);
    ASSERT_EQ(Ranked(edge), (std::vector<std::string>{"Fine F10"}));
    EXPECT_NEAR(edge.matches[0].farthestDistance, 1, 1e-6);
    EXPECT_TRUE(MissOf(edge, "Wide")->spotTooLarge);

    // A moving spot is widened along the motion, the target's height: Line behind F10 at
    // 1 m/s and 5 scans spans 4 + 0.005 D mm along it and 0.015 D mm across. A height of 14 mm
    // holds it up to 2 m, 8.9 mm falls short at 1 m.
    MeasuringTask moving = TargetTask(400, 14, 1);
    moving.moving = true;
    moving.speed = 1;
    moving.averaging = 5;
    const LensFinderResult sweeping = FindLenses(FixtureCatalogue(), moving, 0);
    ASSERT_EQ(Ranked(sweeping), (std::vector<std::string>{"Line * F10"}));
    EXPECT_NEAR(sweeping.matches[0].farthestDistance, 2, 1e-5);
    moving.targetHeight = 8.9;
    EXPECT_TRUE(MissOf(FindLenses(FixtureCatalogue(), moving, 0), "Line")->spotTooLarge);
}

// A protective window 10 mm in front of the lens sees Fine F10's beam (a 10 mm pupil, half
// angles of tan 0.5 and 0.25) 21.18 mm across the diagonal: a round window of 21 mm cuts the
// field and the pair is refused, one of 25 mm lets it through.
TEST(LensFinder, AWindowThatCutsTheFieldRulesThePairOut)
{
    MeasuringTask task = TargetTask(400, 200, 1);
    task.detail = 40;
    ProtectiveWindow window;
    window.diameter = 21;
    window.distance = 10;
    task.site.window = window;
    const LensFinderResult cut = FindLenses(FixtureCatalogue(), task, 0);
    // Stretched (5 mm at F/1, f' 10 mm) has a pupil of 5 mm: 16.2 mm on the diagonal.
    EXPECT_EQ(Ranked(cut), (std::vector<std::string>{"Wide Stretched"}));
    const CameraMiss& fine = *MissOf(cut, "Fine");
    EXPECT_TRUE(fine.windowClips);
    ASSERT_EQ(fine.nearest->shortfalls.size(), 1u);
    EXPECT_EQ(fine.nearest->shortfalls[0].kind, Shortfall::Kind::Window);
    EXPECT_NEAR(fine.nearest->shortfalls[0].value, 21.180340, 1e-5);
    EXPECT_EQ(CameraMissReasonsText(fine, UnitSystem::Metric, Language::English),
              "the window cuts the field | nearest F10: beam on the window 21.2 mm > window 21.0 mm (+0.9 %)");

    task.site.window->diameter = 25;
    EXPECT_EQ(Ranked(FindLenses(FixtureCatalogue(), task, 0)).front(), "Fine F10");
}

// Line behind F10 turned across a strip 6 m wide moving at 1 m/s: its line covers 1000 mm at
// 1 m and neighbours overlap by one spot, 3 pixels or 15 mm: 7 cameras (6 x 985 + 1000 mm
// hold 6 m), 5000 / 6 = 833.3 mm apart, overlapping by 166.7 mm. Allowed 6, it misses by one.
TEST(LensFinder, SeveralCamerasAcrossAWideTarget)
{
    MeasuringTask task = TargetTask(6000, 200, 1);
    task.detail = 40;
    task.moving = true;
    task.speed = 1;
    task.site.across = CamerasAcross{6000, std::nullopt, std::nullopt};
    const LensFinderResult result = FindLenses(FixtureCatalogue(), task, 0);
    const auto line = std::find_if(result.matches.begin(), result.matches.end(),
                                   [](const LensMatch& m) { return m.cameraText == "Line"; });
    ASSERT_NE(line, result.matches.end());
    EXPECT_TRUE(line->camerasCounted);
    EXPECT_EQ(line->cameras, 7);
    EXPECT_NEAR(*line->cameraSpacing, 833.333333, 1e-4);
    EXPECT_NEAR(*line->cameraOverlap, 166.666667, 1e-4);
    EXPECT_EQ(LensMatchText(*line, 1, UnitSystem::Metric, Language::English)
                  .substr(LensMatchText(*line, 1, UnitSystem::Metric, Language::English).rfind(" | ")),
              " | 7 cameras across, 833.3 mm apart, overlapping by 166.7 mm");
    // Fewest cameras first.
    for (std::size_t i = 1; i < result.matches.size(); ++i)
        EXPECT_LE(result.matches[i - 1].cameras, result.matches[i].cameras);

    task.site.across->maxCameras = 6;
    const LensFinderResult six = FindLenses(FixtureCatalogue(), task, 0);
    const CameraMiss& limited = *MissOf(six, "Line");
    EXPECT_TRUE(limited.tooManyCameras);
    EXPECT_EQ(limited.nearest->shortfalls[0].kind, Shortfall::Kind::CamerasAcross);
    EXPECT_EQ(limited.nearest->shortfalls[0].value, 7);
    EXPECT_EQ(limited.nearest->shortfalls[0].limit, 6);
}
