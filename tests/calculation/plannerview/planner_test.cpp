// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/lenslist.h"
#include "calculation/plannerview/plannercurve.h"
#include "calculation/plannerview/plannerfigures.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/plannerview/plannertask.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/planning.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const Catalogue& Sample()
{
    static const Catalogue catalogue = *LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt").catalogue;
    return catalogue;
}

TaskFieldTexts Texts(const char* width, const char* height, const char* distance, const char* detail = "")
{
    TaskFieldTexts texts;
    texts.width = width;
    texts.height = height;
    texts.distance = distance;
    texts.detail = detail;
    return texts;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

PlanSubject SubjectOf(int camera, int lens)
{
    return PlanSubject{Sample().camera(camera), Sample().lens(lens), Sample().fit(camera, lens)};
}

} // namespace

// The status line names the field with the unit of the system it is typed in.
TEST(PlannerTask, StatusLinesLeadWithTheLabelInItsUnits)
{
    const TaskReading several = ReadTaskFields(Texts("x", "300", "0"), UnitSystem::Metric);
    ASSERT_EQ(several.problems.size(), 2u);
    EXPECT_EQ(several.problems[1].field, TaskField::Distance);
    EXPECT_EQ(TaskFieldProblemText(several.problems[0], UnitSystem::Metric, Language::English),
              "Target width (mm): \"x\" is not a number");
    EXPECT_EQ(CodePage::toUtf8(TaskFieldProblemText(several.problems[1], UnitSystem::Metric, Language::German)),
              "Messabstand (m): \"0\" ist nicht größer als 0");
    EXPECT_EQ(TaskFieldProblemText(several.problems[1], UnitSystem::Imperial, Language::English),
              "Distance (ft): \"0\" is not above 0");
    EXPECT_EQ(TaskFieldLabel(TaskField::Speed, UnitSystem::Imperial, Language::English), "Speed (ft/s)");
    EXPECT_EQ(CodePage::toUtf8(UnitSystemLabel(UnitSystem::Imperial, Language::German)), "Zoll und Fuß");
}

// The sample's answer for 400 x 300 mm at 1 m with a 5 mm detail, as lumaro-calc find gives it.
TEST(PlannerTable, CellsAndTabTextInTheTablesOrder)
{
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    task.detail = 5;
    // TS-256 and TP-240 behind LW 24° fit at their limit: a spot of 3 x 1 m x 25 µm / 15 mm = 5 mm.
    const LensFinderResult result = FindLenses(Sample(), task, 0);
    ASSERT_EQ(result.matches.size(), 5u);

    const std::vector<std::string> lines =
        Lines(CodePage::toUtf8(PlannerTableText(result, {0, 1, 2}, 3, UnitSystem::Metric, Language::English)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Camera\tLens\tOrientation\tArea (mm)\tPixel (mm)\tSpot 3 x 3 (mm)\tPixels on target\t"
                        "D:S 3 x 3\tD:S 1 pixel\tFits at (m)");
    EXPECT_EQ(lines[1], "Lumaro TA-640\t* LW 24°\tnormal\t512.0 x 384.0\t0.800 x 0.800\t2.40 x 2.40\t500 x 375\t"
                        "417:1\t1250:1\t0.782 to 2.08");
    EXPECT_EQ(lines[3].substr(0, lines[3].find('\t', 14)), "Lumaro TA-640\tLW 45°");

    // Another order, in German.
    const std::vector<std::string> german =
        Lines(CodePage::toUtf8(PlannerTableText(result, {2, 0}, 3, UnitSystem::Metric, Language::German)));
    ASSERT_EQ(german.size(), 3u);
    EXPECT_EQ(german[0].substr(0, german[0].find('\t', 7)), "Kamera\tObjektiv");
    EXPECT_EQ(german[1].substr(german[1].rfind('\t') + 1), "0.407 bis 1.08");

    // In inches and feet the headers name them and the cells follow.
    const std::vector<std::string> imperial =
        Lines(CodePage::toUtf8(PlannerTableText(result, {0}, 3, UnitSystem::Imperial, Language::English)));
    EXPECT_EQ(imperial[0], "Camera\tLens\tOrientation\tArea (in)\tPixel (in)\tSpot 3 x 3 (in)\tPixels on target\t"
                           "D:S 3 x 3\tD:S 1 pixel\tFits at (ft)");
    EXPECT_EQ(imperial[1], "Lumaro TA-640\t* LW 24°\tnormal\t20.16 x 15.12\t0.0315 x 0.0315\t0.0945 x 0.0945\t"
                           "500 x 375\t417:1\t1250:1\t2.57 to 6.83");
    EXPECT_EQ(german[2].substr(0, 13), "Lumaro TA-640");

    // Without a detail the spot reaches the target only far away: an open range.
    task.detail.reset();
    const LensFinderResult open = FindLenses(Sample(), task, 0);
    EXPECT_EQ(PlannerCellText(open.matches.front(), PlannerColumn::Range, UnitSystem::Metric, Language::English),
              "0.782 to 125.00");
    EXPECT_EQ(PlannerHeaderText(PlannerColumn::Spot, 5, UnitSystem::Metric, Language::German), "Messfleck 5 x 5 (mm)");
}

TEST(PlannerTable, ColumnsSortByNumberOrText)
{
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    task.detail = 5;
    const LensFinderResult result = FindLenses(Sample(), task, 0);
    const PlannerSortValue ratio = PlannerSortValueOf(result.matches[0], PlannerColumn::DistanceToSpot);
    EXPECT_FALSE(ratio.isText);
    EXPECT_NEAR(ratio.number, result.matches[0].distanceToSpot, 1e-9);
    // 1250 sorts above 882 as a number, below it as a text.
    EXPECT_GT(PlannerSortValueOf(result.matches[0], PlannerColumn::DistanceToSpotPixel).number,
              PlannerSortValueOf(result.matches[1], PlannerColumn::DistanceToSpotPixel).number);
    const PlannerSortValue camera = PlannerSortValueOf(result.matches[1], PlannerColumn::Camera);
    EXPECT_TRUE(camera.isText);
    EXPECT_EQ(camera.text, "Lumaro TA-384");
}

// TA-640 (camera 1) behind LW 24 deg (lens 0, f 15 mm): 512 x 384 mm a metre, a 0.8 mm pixel and the
// 2.4 mm spot of the finder; the lens's minimum distance is 0.3 m.
TEST(PlannerCurve, PointsAreTheCatalogueCalculationsAndTheSpanFollowsTheFit)
{
    const PlanSubject subject = SubjectOf(1, 0);
    PlanRequest request;
    request.mfov = 3;

    const PlanCurveSpan span = PlanCurveSpanFor(subject, 1, 2.08);
    EXPECT_FLOAT_EQ(span.fromM, 0.3);
    EXPECT_EQ(span.toM, 2.08);
    EXPECT_EQ(PlanCurveSpanFor(subject, 1, 1.5).toM, 2);
    EXPECT_EQ(PlanCurveSpanFor(subject, 1, 125).toM, 10);
    EXPECT_EQ(PlanCurveSpanFor(subject, 1, INFINITY).toM, 2);

    // 0.5, 1, 2 and 4 m: evenly spread on a logarithmic scale.
    const std::vector<PlanCurvePoint> curve = PlanCurve(subject, request, PlanCurveSpan{0.5, 4}, 4);
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_DOUBLE_EQ(curve[1].distanceM, 1);
    EXPECT_DOUBLE_EQ(curve[2].distanceM, 2);
    EXPECT_NEAR(curve[1].areaWidth, 512, 1e-3);
    EXPECT_NEAR(curve[1].areaHeight, 384, 1e-3);
    EXPECT_NEAR(curve[1].pixel, 0.8, 1e-5);
    EXPECT_NEAR(curve[1].spot, 2.4, 1e-4);
    EXPECT_NEAR(curve[2].spot, 2 * curve[1].spot, 1e-4);
    EXPECT_EQ(CodePage::toUtf8(PlanCurvePointText(curve[1], false, UnitSystem::Metric, Language::English)),
              "1.00 m: area 512.0 x 384.0 mm, pixel 0.800 mm, spot 2.40 mm");

    // The moving spot is widened along the motion, as the finder takes it: 2 m/s, averaging 4
    // at 30 Hz, 267 mm blur.
    request.moving = true;
    request.speed = 2;
    request.averaging = 4;
    EXPECT_GT(PlanCurvePointAt(subject, request, 1).spot, 100);

    // A close-up lens works at its one distance.
    const PlanSubject closeUp = SubjectOf(0, 5);
    ASSERT_EQ(closeUp.fit, LensFit::CloseUp);
    const std::vector<PlanCurvePoint> one = PlanCurve(closeUp, PlanRequest{}, PlanCurveSpanFor(closeUp, 0.5, 0.5), 50);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].distanceM, closeUp.lens.minDistance);
}

TEST(PlannerFigures, PairsSideBySideWithTheirOwnRowsAndNotes)
{
    PlanRequest request;
    request.distances = std::vector<float>{1};
    request.tiltDeg = 70;
    const PlanSubject normal = SubjectOf(1, 0);
    const PlanSubject closeUp = SubjectOf(0, 5);
    const std::vector<PlannerPairPlan> pairs{
        {"Lumaro TA-640", "* LW 24°", 1, CalculatePlan(normal, request)},
        {"Lumaro TA-384", "LW close-up 0.5x", std::nullopt, CalculatePlan(closeUp, request)},
    };
    const PlannerFigureTable table = PlannerFigures(pairs, UnitSystem::Metric, Language::English);
    ASSERT_EQ(table.headers.size(), 3u);
    EXPECT_EQ(table.headers[1], "Lumaro TA-640, * LW 24°");
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Rank in the table", "1", "does not fit"}));
    // The close-up lens has no angles of its own: its hyperfocal distance is the marker. LW 24°
    // at F/1 is diffraction-limited: the blur limit is the 26.8 µm Airy disc, H = 15^2 / 0.0268 + 15 mm.
    const auto hyperfocal = std::find_if(table.rows.begin(), table.rows.end(), [](const std::vector<std::string>& r) {
        return r[0] == "Hyperfocal distance";
    });
    ASSERT_NE(hyperfocal, table.rows.end());
    EXPECT_EQ((*hyperfocal)[1], "8.40 m");
    EXPECT_EQ((*hyperfocal)[2], "---");
    for (const std::vector<std::string>& row : table.rows)
        EXPECT_EQ(row.size(), 3u) << row[0];

    // Notes name their pair when several are shown.
    const std::vector<std::string> notes = PlannerNotes(pairs, UnitSystem::Metric, Language::English);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().rfind("Lumaro TA-640, * LW 24°: ", 0), 0u) << notes.front();
    EXPECT_EQ(PlannerNotes({pairs[0]}, UnitSystem::Metric, Language::English).front().rfind("Lumaro", 0),
              std::string::npos);
}

TEST(PlannerTexts, EveryTextHasBothLanguages)
{
    for (int text = 0; text <= static_cast<int>(PlannerText::ReportNoPairs); ++text) {
        const BilingualText& entry = PlannerBilingualText(static_cast<PlannerText>(text));
        EXPECT_STRNE(entry.german, "") << text;
        EXPECT_STRNE(entry.english, "") << text;
    }
    EXPECT_EQ(PlannerTextOf(PlannerText::WindowTitle, Language::English), "Planner");
    EXPECT_EQ(PlannerTextOf(PlannerText::WindowTitle, Language::German), "Planung");
}
