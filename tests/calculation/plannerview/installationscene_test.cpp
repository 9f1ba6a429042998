// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/installationscene.h"
#include "calculation/plannerview/installationtexts.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/planning/planning.h"
#include "calculation/planning/planningfixtures.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace planningfixtures;

namespace {

// The fixtures' area camera behind F10: a 10 x 5 mm sensor, f' = 10 mm, so the field's half
// angle along the tilt (the sensor's height) is atan(2.5 / 10) = 14.04 degrees.
struct Drawn
{
    MeasuringTask task;
    PlanResult plan;
    InstallationScene scene;
};

Drawn Draw(MeasuringTask task, UnitSystem units = UnitSystem::Metric, Language language = Language::English)
{
    Drawn drawn{task, CalculatePlan(Subject(kArea), PlanRequestFor(task)), {}};
    drawn.scene = BuildInstallationScene(drawn.plan, task, units, language);
    return drawn;
}

MeasuringTask Task(float distanceM, double tiltDeg)
{
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = distanceM;
    task.tiltDeg = tiltDeg;
    return task;
}

// A camera 1.73 m above the floor looking 30 degrees below the horizontal.
MeasuringTask FloorTask()
{
    const MountingGeometry mounting = MountingFromHeightAndDepression(1.73, 30);
    return Task(static_cast<float>(mounting.distanceM), mounting.tiltDeg);
}

const SceneLine* LineOf(const SceneView& view, SceneStroke stroke, std::size_t nth = 0)
{
    for (const SceneLine& line : view.lines)
        if (line.stroke == stroke && nth-- == 0)
            return &line;
    return nullptr;
}

std::vector<const SceneOutline*> OutlinesOf(const SceneView& view, SceneStroke stroke)
{
    std::vector<const SceneOutline*> outlines;
    for (const SceneOutline& outline : view.outlines)
        if (outline.stroke == stroke)
            outlines.push_back(&outline);
    return outlines;
}

bool HasLabel(const SceneView& view, const std::string& text)
{
    return std::any_of(view.labels.begin(), view.labels.end(), [&](const SceneLabel& l) { return l.text == text; })
           || std::any_of(view.dimensions.begin(), view.dimensions.end(),
                          [&](const SceneDimension& d) { return d.text == text; });
}

constexpr double kMm = 0.5; // the catalogue's single precision, at a few metres

} // namespace

// Worked by hand: h = 1.73 m and 30 degrees below the horizontal give D = h / sin 30 = 3.46 m
// along the view, the axis meeting the floor h / tan 30 = 2.996 m out. The near ray dips
// 30 + 14.04 degrees: h / tan 44.04 = 1.789 m; the far ray 30 - 14.04: h / tan 15.96 = 6.048 m.
// The near spot spans the rays of v = -2.5 and -2.2 mm (dips 44.04 and 42.41 degrees):
// 104.9 mm; the far one v = 2.2 to 2.5: 591.6 mm. Across, the field is 10 mm times the
// depth over f': the near ray is hypot(1.73, 1.789) = 2.489 m long, cos 14.04 of it along
// the axis, so 2414 mm wide; the far 6102 mm.
TEST(InstallationScene, FloorSideViewStandsAtTrueScale)
{
    const Drawn drawn = Draw(FloorTask());
    const SceneView& side = drawn.scene.side;
    ASSERT_FALSE(drawn.scene.facingPlane);
    ASSERT_EQ(side.cameras.size(), 1u);
    EXPECT_NEAR(drawn.plan.columns[0].distanceMm, 3460, 0.01);
    EXPECT_NEAR(side.cameras[0].at.y, 1730, kMm);
    EXPECT_NEAR(side.cameras[0].directionDeg, -30, 1e-6);

    const SceneLine* axis = LineOf(side, SceneStroke::Axis);
    ASSERT_NE(axis, nullptr);
    EXPECT_NEAR(axis->to.x, 2996.4, kMm);
    EXPECT_NEAR(axis->to.y, 0, 1e-9);
    const SceneLine* nearRay = LineOf(side, SceneStroke::FieldRay, 0);
    const SceneLine* farRay = LineOf(side, SceneStroke::FieldRay, 1);
    ASSERT_TRUE(nearRay && farRay);
    EXPECT_NEAR(nearRay->to.x, 1789.2, kMm);
    EXPECT_NEAR(farRay->to.x, 6047.7, kMm);

    // The same edges as the core's figures, not a second calculation of them.
    const PlanTilt& tilt = drawn.plan.columns[0].tilt;
    EXPECT_NEAR(nearRay->to.x, axis->to.x - *tilt.areaNear, 1e-6);
    EXPECT_NEAR(farRay->to.x, axis->to.x + *tilt.areaFar, 1e-6);

    const SceneLine* nearSpot = LineOf(side, SceneStroke::Spot, 0);
    const SceneLine* farSpot = LineOf(side, SceneStroke::Spot, 1);
    ASSERT_TRUE(nearSpot && farSpot);
    EXPECT_NEAR(nearSpot->to.x - nearSpot->from.x, 104.9, 0.1);
    EXPECT_NEAR(farSpot->to.x - farSpot->from.x, 591.6, 0.1);
    EXPECT_NEAR(farSpot->to.x, farRay->to.x, 1e-9);

    const SceneLine* target = LineOf(side, SceneStroke::Target);
    ASSERT_NE(target, nullptr);
    EXPECT_NEAR(target->from.x, 2996.4 - 150, kMm);
    EXPECT_NEAR(target->to.x, 2996.4 + 150, kMm);

    for (const char* text : {"1.73 m", "1.79 m", "6.05 m", "3.46 m along the view", "30.0° below the horizontal",
                             "spot 104.90 mm", "spot 591.56 mm"})
        EXPECT_TRUE(HasLabel(side, CodePage::fromUtf8(text))) << text;
    EXPECT_LE(side.lowest.x, 0);
    EXPECT_GE(side.highest.x, 6047.7);
    EXPECT_NEAR(side.highest.y, 1730, kMm);
}

TEST(InstallationScene, FloorTopViewIsATrapeziumAroundTheTarget)
{
    const Drawn drawn = Draw(FloorTask());
    const SceneView& top = drawn.scene.top;
    const std::vector<const SceneOutline*> footprints = OutlinesOf(top, SceneStroke::Footprint);
    ASSERT_EQ(footprints.size(), 1u);
    const std::vector<ScenePoint>& c = footprints[0]->corners;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FALSE(footprints[0]->open);
    // From the far side's one end to the near side and back to the far side's other end.
    EXPECT_NEAR(c[1].x, 1789.2, kMm);
    EXPECT_NEAR(c[2].x, 1789.2, kMm);
    EXPECT_NEAR(c[2].y - c[1].y, 2414.5, kMm);
    EXPECT_NEAR(c[0].x, 6047.7, kMm);
    EXPECT_NEAR(c[3].y - c[0].y, 6102.4, 1);
    EXPECT_NEAR(c[2].y - c[1].y, *drawn.plan.columns[0].tilt.widthNear, 1e-6);

    const std::vector<const SceneOutline*> targets = OutlinesOf(top, SceneStroke::Target);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NEAR(targets[0]->corners[0].x, 2996.4 - 150, kMm);
    EXPECT_NEAR(targets[0]->corners[0].y, -200, 1e-9);
    EXPECT_NEAR(targets[0]->corners[2].y, 200, 1e-9);
    EXPECT_TRUE(HasLabel(top, CodePage::fromUtf8("target 400.0 mm × 300.0 mm")));
    ASSERT_EQ(top.cameras.size(), 1u);
    EXPECT_EQ(top.cameras[0].at.x, 0);
}

// Without a tilt, at 2 m: the field on the plane is 2000 x 1000 mm; a spot of 3 pixels of
// 0.1 mm at 2 m over 10 mm is 60 mm, at the centre as at the edges of a plane face on.
TEST(InstallationScene, CameraFacingAPlaneSeesItEdgeOnAndFaceOn)
{
    const Drawn drawn = Draw(Task(2, 0));
    ASSERT_TRUE(drawn.scene.facingPlane);
    const SceneView& side = drawn.scene.side;
    const SceneLine* plane = LineOf(side, SceneStroke::Surface);
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->from.x, 2000, 1e-3);
    EXPECT_NEAR(plane->to.x, 2000, 1e-3);
    EXPECT_NEAR(LineOf(side, SceneStroke::FieldRay, 0)->to.y, 500, 1e-3);
    EXPECT_NEAR(LineOf(side, SceneStroke::FieldRay, 1)->to.y, -500, 1e-3);
    const SceneLine* spot = LineOf(side, SceneStroke::Spot);
    EXPECT_NEAR(spot->to.y - spot->from.y, 60, 1e-3);
    EXPECT_EQ(side.cameras[0].directionDeg, 0);

    const std::vector<const SceneOutline*> fields = OutlinesOf(drawn.scene.top, SceneStroke::Footprint);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_NEAR(fields[0]->corners[1].x - fields[0]->corners[0].x, 2000, 1e-3);
    EXPECT_NEAR(fields[0]->corners[2].y - fields[0]->corners[1].y, 1000, 1e-3);
    EXPECT_EQ(drawn.scene.top.title, "Target plane, face on");
}

// 6 m across, fields of 2000 mm overlapping by one 60 mm spot: ceil((6000 - 60) / (2000 - 60))
// = 4 cameras, (6000 - 2000) / 3 = 1333.3 mm apart, the outer fields on the target's edges.
TEST(InstallationScene, CamerasAcrossStandSideBySideWithTheirFields)
{
    MeasuringTask task = Task(2, 0);
    task.site.across = CamerasAcross{6000, std::nullopt, std::nullopt};
    const Drawn drawn = Draw(task);
    const std::vector<const SceneOutline*> fields = OutlinesOf(drawn.scene.top, SceneStroke::Footprint);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_NEAR(fields.front()->corners[0].x, -3000, 1e-3);
    EXPECT_NEAR(fields.back()->corners[1].x, 3000, 1e-3);
    EXPECT_NEAR(fields[1]->corners[0].x - fields[0]->corners[0].x, 1333.33, 0.01);
    EXPECT_TRUE(HasLabel(drawn.scene.top, "1333.3 mm apart"));
    EXPECT_NE(drawn.scene.description.find("4 cameras side by side cover 6000.0 mm, 1333.3 mm apart, overlapping by "
                                           "666.7 mm."),
              std::string::npos)
        << drawn.scene.description;

    // Under a tilt the cameras stand on the mounting line below them, spaced the same way.
    MeasuringTask floor = FloorTask();
    floor.site.across = CamerasAcross{6000, 100.0, std::nullopt};
    const Drawn above = Draw(floor);
    const CamerasAcrossFit& fit = *above.plan.columns[0].camerasAcross;
    ASSERT_EQ(above.scene.top.cameras.size(), static_cast<std::size_t>(fit.cameras));
    EXPECT_NEAR(above.scene.top.cameras[1].at.y - above.scene.top.cameras[0].at.y, *fit.spacing, 1e-9);
    EXPECT_EQ(above.scene.top.cameras[0].at.x, 0);
}

// At 80 degrees from the normal the far ray (80 + 14.04) passes the horizon: no far edge, no far
// spot; the drawing runs on and says so.
TEST(InstallationScene, FieldBeyondTheHorizonRunsOnAndSaysSo)
{
    const Drawn drawn = Draw(Task(2, 80));
    ASSERT_FALSE(drawn.plan.columns[0].tilt.areaFar);
    const SceneView& side = drawn.scene.side;
    EXPECT_TRUE(HasLabel(side, "beyond the horizon"));
    EXPECT_EQ(LineOf(side, SceneStroke::Spot, 1), nullptr);
    const SceneLine* farRay = LineOf(side, SceneStroke::FieldRay, 1);
    ASSERT_NE(farRay, nullptr);
    EXPECT_GE(farRay->to.y, farRay->from.y) << "the far ray does not come down";
    const std::vector<const SceneOutline*> footprints = OutlinesOf(drawn.scene.top, SceneStroke::Footprint);
    ASSERT_EQ(footprints.size(), 1u);
    EXPECT_TRUE(footprints[0]->open) << "the far side is where the drawing stops";
    EXPECT_NEAR(footprints[0]->corners[0].x, farRay->to.x, 1e-9);
    EXPECT_NE(drawn.scene.description.find("to beyond the horizon"), std::string::npos);
    EXPECT_NE(drawn.scene.description.find("widens towards the horizon"), std::string::npos);
}

TEST(InstallationScene, TextAlternativeInBothLanguagesAndUnitSystems)
{
    EXPECT_EQ(CodePage::toUtf8(Draw(FloorTask()).scene.description),
              "Side view: camera 1.73 m above the surface, looking 30.0° below the horizontal, 3.46 m along the view "
              "to the target's centre; the field reaches from 1.79 m to 6.05 m along the surface. The 3 × 3 spot is "
              "104.90 mm at the near edge and 591.56 mm at the far edge. Top view: the field is 2414.5 mm wide at "
              "the near edge and 6102.4 mm at the far edge; the target is 400.0 mm × 300.0 mm.");
    EXPECT_EQ(CodePage::toUtf8(Draw(FloorTask(), UnitSystem::Metric, Language::German).scene.description),
              "Seitenansicht: Kamera 1.73 m über der Fläche, 30.0° unter der Waagerechten geneigt, 3.46 m entlang der "
              "Sichtlinie bis zur Mitte des Messobjekts; das Messfeld reicht auf der Fläche von 1.79 m bis 6.05 m vor "
              "der Kamera. Der Messfleck 3 × 3 misst 104.90 mm an der nahen und 591.56 mm an der fernen Kante. "
              "Draufsicht: das Messfeld ist an der nahen Kante 2414.5 mm und an der fernen 6102.4 mm breit; das "
              "Messobjekt misst 400.0 mm × 300.0 mm.");
    // 1.73 m = 5.68 ft; 400 mm = 15.75 in.
    const std::string imperial = CodePage::toUtf8(Draw(FloorTask(), UnitSystem::Imperial).scene.description);
    EXPECT_NE(imperial.find("camera 5.68 ft above the surface"), std::string::npos) << imperial;
    EXPECT_NE(imperial.find("15.75 in"), std::string::npos) << imperial;

    EXPECT_EQ(CodePage::toUtf8(Draw(Task(2, 0), UnitSystem::Metric, Language::German).scene.description),
              "Seitenansicht: Kamera senkrecht vor der Messebene in 2.00 m Abstand; das Messfeld ist dort 1000.0 mm "
              "hoch. Der Messfleck 3 × 3 misst 60.00 mm. Messebene: das Messfeld misst 2000.0 mm × 1000.0 mm, das "
              "Messobjekt 400.0 mm × 300.0 mm.");
}

TEST(InstallationScene, PlanWithoutAColumnDrawsNothing)
{
    PlanResult plan;
    const InstallationScene scene = BuildInstallationScene(plan, Task(1, 0), UnitSystem::Metric, Language::English);
    EXPECT_TRUE(scene.side.lines.empty());
    EXPECT_TRUE(scene.description.empty());
}

// Whatever the pair and the mounting, every point drawn is a number and every text a figure:
// a close-up lens (no angles of its own), line cameras, a view past the horizon, a field
// narrower than the overlap asked for.
TEST(InstallationScene, EveryKindOfPairDrawsFiniteGeometry)
{
    struct Case
    {
        const char* name;
        CameraRecord camera;
        LensFit fit;
        double tiltDeg;
        std::optional<CamerasAcross> across;
    };
    const Case cases[] = {
        {"close-up, tilted", kArea, LensFit::CloseUp, 30, std::nullopt},
        {"close-up, facing", kArea, LensFit::CloseUp, 0, std::nullopt},
        {"vertical line, tilted", kVerticalLine, LensFit::Standard, 40, std::nullopt},
        {"horizontal line, across", kHorizontalLine, LensFit::Standard, 20, CamerasAcross{6000, 50.0, std::nullopt}},
        {"past the horizon, across", kArea, LensFit::Standard, 85, CamerasAcross{3000, std::nullopt, std::nullopt}},
        {"overlap wider than the field", kArea, LensFit::Standard, 0, CamerasAcross{9000, 5000.0, std::nullopt}},
    };
    for (const Case& c : cases) {
        MeasuringTask task = Task(2, c.tiltDeg);
        task.site.across = c.across;
        const PlanResult plan = CalculatePlan(Subject(c.camera, c.fit), PlanRequestFor(task));
        const InstallationScene scene = BuildInstallationScene(plan, task, UnitSystem::Metric, Language::English);
        for (const SceneView* view : {&scene.side, &scene.top}) {
            EXPECT_FALSE(view->lines.empty()) << c.name;
            auto finite = [](ScenePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); };
            for (const SceneLine& line : view->lines)
                EXPECT_TRUE(finite(line.from) && finite(line.to)) << c.name;
            for (const SceneOutline& outline : view->outlines)
                for (const ScenePoint& corner : outline.corners)
                    EXPECT_TRUE(finite(corner)) << c.name;
            for (const SceneDimension& dimension : view->dimensions)
                EXPECT_EQ(dimension.text.find("---"), std::string::npos) << c.name << ": " << dimension.text;
            EXPECT_TRUE(finite(view->lowest) && finite(view->highest)) << c.name;
            EXPECT_LT(view->lowest.x, view->highest.x) << c.name;
        }
        EXPECT_EQ(scene.description.find("---"), std::string::npos) << c.name << ": " << scene.description;
        EXPECT_EQ(scene.description.find("nan"), std::string::npos) << c.name << ": " << scene.description;
    }
    // The overlap wider than the field: said in words, one field drawn.
    MeasuringTask task = Task(2, 0);
    task.site.across = CamerasAcross{9000, 5000.0, std::nullopt};
    const InstallationScene scene = BuildInstallationScene(CalculatePlan(Subject(kArea), PlanRequestFor(task)), task,
                                                           UnitSystem::Metric, Language::English);
    EXPECT_NE(scene.description.find("No number of cameras covers the width of 9000.0 mm"), std::string::npos)
        << scene.description;
}

// The scale bar is a quarter of the view's width or less, rounded down to 1, 2 or 5 of a
// power of ten of the unit: the floor's side view reaches from about -0.3 m to 6.35 m, so
// 6.65 / 4 = 1.66 m gives 1 m; in feet 5.45 ft gives 5 ft = 1524 mm.
TEST(InstallationScene, ScaleBarIsARoundLengthOfTheUnit)
{
    const SceneScaleBar metric = Draw(FloorTask()).scene.side.scaleBar;
    EXPECT_EQ(metric.text, "1 m");
    EXPECT_DOUBLE_EQ(metric.length, 1000);
    const SceneScaleBar imperial = Draw(FloorTask(), UnitSystem::Imperial).scene.side.scaleBar;
    EXPECT_EQ(imperial.text, "5 ft");
    EXPECT_NEAR(imperial.length, 1524, 1e-6);
    // The plane face on at 2 m: 2000 mm wide and the target's 400, a quarter is 0.5 m.
    const SceneScaleBar plane = Draw(Task(2, 0)).scene.top.scaleBar;
    EXPECT_EQ(plane.text, "0.5 m");
    EXPECT_DOUBLE_EQ(plane.length, 500);
}
