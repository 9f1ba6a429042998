// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/airtransmission.h"
#include "calculation/planning/camerasacrossfit.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/plantexts.h"
#include "calculation/planning/windowfootprint.h"
#include "planningfixtures.h"

using namespace planningfixtures;

namespace {

std::vector<std::string> FigureTexts(const PlanResult& plan)
{
    std::vector<std::string> texts;
    for (const PlanFigure* figure : PlanFiguresShown(plan, PlanFigureScope::Plan))
        texts.push_back(PlanFigureText(*figure, plan, nullptr, UnitSystem::Metric, Language::English));
    for (const PlanColumn& column : plan.columns)
        for (const PlanFigure* figure : PlanFiguresShown(plan, PlanFigureScope::Column))
            texts.push_back(PlanFigureText(*figure, plan, &column, UnitSystem::Metric, Language::English));
    return texts;
}

} // namespace

// A camera 1 m above a floor looking down 30 degrees below the horizontal sees it at
// D = 1 / sin 30 = 2 m, 60 degrees off its normal, 1 / tan 30 = 1.732 m away; 3 m up and 4 m
// away is 5 m along the view at atan(4 / 3) = 53.13 degrees.
TEST(Mounting, HeightAndDistanceAlongTheViewGiveEachOther)
{
    struct Case
    {
        MountingGeometry mounting;
        double distance, tilt, height, horizontal, depression;
    };
    const Case cases[] = {
        {MountingFromHeightAndDepression(1, 30), 2, 60, 1, 1.7320508, 30},
        {MountingFromHeightAndHorizontal(3, 4), 5, 53.130102, 3, 4, 36.869898},
        {MountingOfView(2, 60), 2, 60, 1, 1.7320508, 30},
        {MountingFromHeightAndDepression(2, 90), 2, 0, 2, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(c.mounting.distanceM, c.distance, 1e-6);
        EXPECT_NEAR(c.mounting.tiltDeg, c.tilt, 1e-6);
        EXPECT_NEAR(c.mounting.heightM, c.height, 1e-6);
        EXPECT_NEAR(c.mounting.horizontalM, c.horizontal, 1e-6);
        EXPECT_NEAR(c.mounting.depressionDeg, c.depression, 1e-6);
    }

    // The plan of the camera above the floor is the plan of 2 m at 60 degrees, figure for
    // figure, and names the place back.
    PlanRequest above = Request({2}, 3, 60);
    const PlanResult plan = CalculatePlan(Subject(kArea), above);
    const MountingGeometry place = MountingFromHeightAndDepression(1, 30);
    const PlanResult placed =
        CalculatePlan(Subject(kArea), Request({static_cast<float>(place.distanceM)}, 3, place.tiltDeg));
    EXPECT_EQ(FigureTexts(placed), FigureTexts(plan));
    ExpectFigure(plan.columns[0].mountingHeightM, 1, "mountingHeightM");
    ExpectFigure(plan.columns[0].horizontalM, 1.7320508, "horizontalM");
    ExpectFigure(plan.depressionDeg, 30, "depressionDeg");
    EXPECT_FALSE(CalculatePlan(Subject(kArea), Request({2})).columns[0].mountingHeightM);
}

// kArea behind F10 at F/1: a pupil of 10 mm, tan of the half angles 5 / 10 and 2.5 / 10, of
// the diagonal 0.559. At 10 mm in front of the lens the beam is 20 x 15 mm, 21.18 mm on the
// diagonal; a window holds it up to (aperture - 10) / (2 tan) mm away.
TEST(ProtectiveWindow, TheBeamOnTheWindowAndWhereItClips)
{
    auto round = [](double diameter) {
        ProtectiveWindow window;
        window.diameter = diameter;
        window.distance = 10;
        return window;
    };
    auto rectangle = [](double width, double height) {
        ProtectiveWindow window;
        window.width = width;
        window.height = height;
        window.distance = 10;
        return window;
    };
    struct Case
    {
        const char* name;
        ProtectiveWindow window;
        bool clips, cornersOnly;
        std::optional<double> largest;
    };
    const Case cases[] = {
        {"round, room to spare", round(25), false, false, 15 / (2 * 0.5590170)},
        {"round, corners cut", round(21), true, true, 11 / (2 * 0.5590170)},
        {"round, sides cut", round(18), true, false, 8 / (2 * 0.5590170)},
        {"rectangle, exactly the beam", rectangle(20, 15), false, false, 10},
        {"rectangle, too narrow", rectangle(19, 16), true, false, 9},
        {"round, smaller than the pupil", round(8), true, false, std::nullopt},
    };
    const PlanSubject subject = Subject(kArea);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WindowFootprint> beam = WindowFootprintOf(subject, OpticsOf(subject), c.window);
        ASSERT_TRUE(beam);
        EXPECT_NEAR(beam->pupil, 10, 1e-9);
        EXPECT_NEAR(beam->width, 20, 1e-6);
        EXPECT_NEAR(beam->height, 15, 1e-6);
        EXPECT_NEAR(beam->diagonal, 21.180340, 1e-5);
        EXPECT_EQ(beam->clips, c.clips);
        EXPECT_EQ(beam->cornersOnly, c.cornersOnly);
        ASSERT_EQ(beam->largestDistance.has_value(), c.largest.has_value());
        if (c.largest) {
            EXPECT_NEAR(*beam->largestDistance, *c.largest, 1e-5);
        }
    }
    // A close-up lens's record gives no pupil.
    EXPECT_FALSE(WindowFootprintOf(Subject(kArea, LensFit::CloseUp), OpticsOf(Subject(kArea)), round(25)));

    // The plan says what the window lacks and how to set the camera.
    PlanRequest request = Request({1});
    request.site.window = round(21);
    request.site.window->transmission = 0.92;
    const PlanResult plan = CalculatePlan(subject, request);
    const std::vector<PlanNoteKind> kinds = NoteKinds(plan);
    ASSERT_EQ(std::count(kinds.begin(), kinds.end(), PlanNoteKind::WindowClips), 1);
    for (const PlanNote& note : plan.notes) {
        if (note.kind == PlanNoteKind::WindowClips) {
            EXPECT_EQ(PlanNoteText(note, plan, UnitSystem::Metric, Language::English),
                      "The window cuts the field's corners: its diagonal needs 21.2 mm, the window has 21.0 mm; up "
                      "to 9.84 mm in front of the lens it does not.");
        }
        if (note.kind == PlanNoteKind::WindowTransmission) {
            EXPECT_EQ(PlanNoteText(note, plan, UnitSystem::Metric, Language::German),
                      "Die Fenstertransmission der Kamera auf 0.92 stellen.");
        }
    }
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), PlanNoteKind::WindowTransmission), kinds.end());
}

// At 20 °C and 50 %: H2O = 0.5 exp(1.5587 + 1.3878 - 0.11126 + 0.00548) = 8.5640, its root
// 2.92643; the two exponents -sqrt(d) (0.006569 - 0.002276 x 2.92643) and -sqrt(d) (0.01262
// - 0.00667 x 2.92643) give tau = 1.9 e^(9.14e-5 sqrt d) - 0.9 e^(6.899e-3 sqrt d).
TEST(AirTransmission, TheTwoTermApproximationInTheLongWaveBand)
{
    const LensRecord lens = Lens();
    const AirConditions air;
    EXPECT_NEAR(WaterVapour(air), 8.563982, 1e-5);
    struct Case
    {
        double distance, tau;
    };
    for (const Case& c : {Case{10, 0.980699}, Case{100, 0.937455}, Case{1000, 0.786085}, Case{0, 1}}) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(AirTransmission(lens, air, c.distance));
        EXPECT_NEAR(*AirTransmission(lens, air, c.distance), c.tau, 1e-6);
    }
    // Dry air at 100 m: 1.9 e^(-0.06569) - 0.9 e^(-0.1262).
    EXPECT_NEAR(*AirTransmission(lens, AirConditions{20, 0}, 100), 0.985905, 1e-6);

    // A mid-wave lens lies outside the band: no number, and the plan says so.
    LensRecord midWave = Lens();
    midWave.spectralMin = 3;
    midWave.spectralMax = 5;
    EXPECT_FALSE(AirTransmission(midWave, air, 100));
    const PlanResult plan = CalculatePlan(PlanSubject{kArea, midWave, LensFit::Standard}, Request({100}));
    EXPECT_FALSE(plan.columns[0].airTransmission);
    EXPECT_EQ(PlanFigureText(*FindPlanFigure("airModel"), plan, nullptr, UnitSystem::Metric, Language::English),
              "not modelled for this range (3 to 5 \xB5m)");

    // Below 0.9 a note asks for the camera's settings: 21 % over 1 km.
    const PlanResult far = CalculatePlan(Subject(kArea), Request({100, 1000}));
    ASSERT_EQ(far.notes.back().kind, PlanNoteKind::AirAbsorbs);
    EXPECT_EQ(far.notes.back().column, 1);
    EXPECT_EQ(PlanNoteText(far.notes.back(), far, UnitSystem::Metric, Language::English),
              "The air absorbs 21 % at 1000.00 m: set the camera's distance and humidity.");
}

// A strip 6 m wide under line cameras whose line covers 1000 mm at 1 m (kVerticalLine
// behind F10), neighbours overlapping by 50 mm: 7 cameras, as 6 x 950 + 1000 = 6700 mm hold
// 6 m and 6 do not (5750 mm); spread evenly they stand 5000 / 6 = 833.3 mm apart and overlap
// by 166.7 mm. Without an overlap asked for, one spot (3 pixels, 15 mm) is the overlap.
TEST(CamerasAcross, AStripCoveredByLineCamerasWithAnOverlap)
{
    const std::optional<CamerasAcrossFit> seven = FitCamerasAcross(6000, 1000, 50);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->cameras, 7);
    EXPECT_NEAR(*seven->spacing, 833.333333, 1e-5);
    EXPECT_NEAR(*seven->overlap, 166.666667, 1e-5);
    // One field that holds the width needs no neighbour; a field no wider than the overlap
    // none will do; an exact count stays exact.
    EXPECT_EQ(FitCamerasAcross(900, 1000, 50)->cameras, 1);
    EXPECT_FALSE(FitCamerasAcross(900, 1000, 50)->spacing);
    EXPECT_FALSE(FitCamerasAcross(6000, 50, 50));
    EXPECT_EQ(FitCamerasAcross(2900, 1000, 50)->cameras, 3);

    PlanRequest request = Request({1});
    request.site.across = CamerasAcross{6000, 50, std::nullopt};
    const PlanResult plan = CalculatePlan(Subject(kVerticalLine), request);
    ASSERT_TRUE(plan.columns[0].camerasAcross);
    EXPECT_EQ(plan.columns[0].camerasAcross->cameras, 7);
    request.site.across->overlap.reset();
    const PlanColumn one = CalculatePlan(Subject(kVerticalLine), request).columns[0];
    EXPECT_NEAR(one.camerasAcrossOverlap, 15, 1e-5);
    EXPECT_EQ(one.camerasAcross->cameras, 7); // 6 x 985 + 1000 = 6910 mm
    // A field no wider than the overlap: a note instead of a count.
    request.site.across->overlap = 1000;
    const PlanResult none = CalculatePlan(Subject(kVerticalLine), request);
    EXPECT_TRUE(none.columns[0].camerasAcrossImpossible);
    EXPECT_EQ(PlanNoteText(none.notes.back(), none, UnitSystem::Metric, Language::English),
              "At 1.00 m no number of cameras covers 6.00 m: a field of 1000.0 mm is no wider than the overlap "
              "of 1000.0 mm.");
}
