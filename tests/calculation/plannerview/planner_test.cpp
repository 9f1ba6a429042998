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

TEST(PlannerTask, ReadsTheFieldsIntoTheFinderTaskAndThePlan)
{
    TaskFieldTexts texts = Texts("600", " 20 ", "1.5", "30");
    texts.mfov = "5";
    texts.tilt = "30";
    texts.moving = true;
    texts.speed = "2";
    texts.averaging = "4";
    texts.targetSize = "1.7";
    const TaskReading reading = ReadTaskFields(texts);
    ASSERT_TRUE(reading.task) << TaskFieldProblemText(reading.problems.front(), Language::English);
    const LensTask& lens = reading.task->lens;
    EXPECT_EQ(lens.targetWidth, 600);
    EXPECT_EQ(lens.targetHeight, 20);
    EXPECT_EQ(lens.distance, 1.5f);
    EXPECT_EQ(lens.detail, 30);
    EXPECT_EQ(lens.mfov, 5);
    EXPECT_TRUE(lens.moving);
    EXPECT_EQ(lens.speed, 2.0f);
    EXPECT_EQ(lens.averaging, 4);
    const PlanRequest request = PlanRequestFor(*reading.task);
    EXPECT_EQ(request.distances, std::vector<float>{1.5f});
    EXPECT_EQ(request.tiltDeg, 30);
    EXPECT_EQ(request.targetSizeM, 1.7);
    EXPECT_EQ(request.mfov, 5);

    // A stationary task ignores what the moving fields hold; empty optional fields are absent.
    const TaskReading plain = ReadTaskFields(Texts("400", "300", "1"));
    ASSERT_TRUE(plain.task);
    EXPECT_FALSE(plain.task->lens.detail);
    EXPECT_FALSE(plain.task->targetSizeM);
    EXPECT_EQ(plain.task->lens.mfov, 3);
}

// The English reasons are lumaro-calc find's words after "--option: ".
TEST(PlannerTask, RefusesEachBadFieldWithItsReasonInBothLanguages)
{
    struct Case
    {
        TaskField field;
        const char* text;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {TaskField::Width, "", "no value given", "kein Wert angegeben"},
        {TaskField::Width, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::Height, "-3", "\"-3\" is not above 0", "\"-3\" ist nicht größer als 0"},
        {TaskField::Distance, "1,5", "\"1,5\" is not a number", "\"1,5\" ist keine Zahl"},
        {TaskField::Distance, "2 m", "\"2 m\" is not a number", "\"2 m\" ist keine Zahl"},
        // Beyond single precision: a number, but none the distance field can hold.
        {TaskField::Distance, "1e60", "\"1e60\" is out of range", "\"1e60\" liegt außerhalb des Wertebereichs"},
        {TaskField::Detail, "fine", "\"fine\" is not a number", "\"fine\" ist keine Zahl"},
        {TaskField::Mfov, "2.5", "\"2.5\" is not an integer", "\"2.5\" ist keine ganze Zahl"},
        {TaskField::Mfov, "0", "0 is not from 1 to 100", "0 liegt nicht zwischen 1 und 100"},
        {TaskField::Mfov, "101", "101 is not from 1 to 100", "101 liegt nicht zwischen 1 und 100"},
        {TaskField::Tilt, "90", "\"90\" is not from 0 to below 90", "\"90\" liegt nicht zwischen 0 und unter 90"},
        {TaskField::Tilt, "-1", "\"-1\" is not from 0 to below 90", "\"-1\" liegt nicht zwischen 0 und unter 90"},
        {TaskField::Speed, "", "no value given", "kein Wert angegeben"},
        {TaskField::Speed, "0", "\"0\" is not above 0", "\"0\" ist nicht größer als 0"},
        {TaskField::Averaging, "0", "0 is not at least 1", "0 ist nicht mindestens 1"},
        {TaskField::TargetSize, "nan", "\"nan\" is not a number", "\"nan\" ist keine Zahl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TaskFieldTexts texts = Texts("400", "300", "1");
        texts.moving = true;
        texts.speed = "2";
        std::string* targets[] = {&texts.width, &texts.height, &texts.distance,  &texts.detail,    &texts.mfov,
                                  &texts.tilt,  &texts.speed,  &texts.averaging, &texts.targetSize};
        *targets[static_cast<int>(c.field)] = c.text;
        const TaskReading reading = ReadTaskFields(texts);
        EXPECT_FALSE(reading.task);
        ASSERT_EQ(reading.problems.size(), 1u);
        EXPECT_EQ(reading.problems.front().field, c.field);
        EXPECT_EQ(TaskFieldProblemReason(reading.problems.front(), Language::English), c.english);
        EXPECT_EQ(CodePage::toUtf8(TaskFieldProblemReason(reading.problems.front(), Language::German)), c.german);
    }

    // Every bad field is named, in the fields' order; the status line leads with the label.
    const TaskReading several = ReadTaskFields(Texts("x", "300", "0"));
    ASSERT_EQ(several.problems.size(), 2u);
    EXPECT_EQ(several.problems[1].field, TaskField::Distance);
    EXPECT_EQ(TaskFieldProblemText(several.problems[0], Language::English), "Target width (mm): \"x\" is not a number");
    EXPECT_EQ(CodePage::toUtf8(TaskFieldProblemText(several.problems[1], Language::German)),
              "Messabstand (m): \"0\" ist nicht größer als 0");
}

// The sample's answer for 400 x 300 mm at 1 m with a 5 mm detail, as lumaro-calc find gives it.
TEST(PlannerTable, CellsAndTabTextInTheTablesOrder)
{
    LensTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    task.detail = 5;
    const LensFinderResult result = FindLenses(Sample(), task, 0);
    ASSERT_EQ(result.matches.size(), 3u);

    const std::vector<std::string> lines =
        Lines(CodePage::toUtf8(PlannerTableText(result, {0, 1, 2}, 3, Language::English)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Camera\tLens\tOrientation\tArea (mm)\tPixel (mm)\tSpot 3 x 3 (mm)\tPixels on target\t"
                        "D:S 3 x 3\tD:S 1 pixel\tFits at (m)");
    EXPECT_EQ(lines[1], "Lumaro TA-640\t* LW 24°\tnormal\t512.0 x 384.0\t0.8 x 0.8\t2.4 x 2.4\t500 x 375\t417:1\t"
                        "1250:1\t0.79 to 2.08");
    EXPECT_EQ(lines[3].substr(0, lines[3].find('\t', 14)), "Lumaro TA-640\tLW 45°");

    // Another order, in German.
    const std::vector<std::string> german =
        Lines(CodePage::toUtf8(PlannerTableText(result, {2, 0}, 3, Language::German)));
    ASSERT_EQ(german.size(), 3u);
    EXPECT_EQ(german[0].substr(0, german[0].find('\t', 7)), "Kamera\tObjektiv");
    EXPECT_EQ(german[1].substr(german[1].rfind('\t') + 1), "0.41 bis 1.04");
    EXPECT_EQ(german[2].substr(0, 13), "Lumaro TA-640");

    // Without a detail the spot reaches the target only far away: an open range.
    task.detail.reset();
    const LensFinderResult open = FindLenses(Sample(), task, 0);
    EXPECT_EQ(PlannerCellText(open.matches.front(), PlannerColumn::Range, Language::English), "0.79 to 125.00");
    EXPECT_EQ(PlannerHeaderText(PlannerColumn::Spot, 5, Language::German), "Messfleck 5 x 5 (mm)");
}

TEST(PlannerTable, ColumnsSortByNumberOrText)
{
    LensTask task;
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

// TA-640 (camera 1) behind LW 24 deg (lens 0, f 15 mm, H = 15^2 / 0.012 + 15 = 18.77 m): 512 x 384 mm a metre, a 0.8 mm pixel and the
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
    EXPECT_EQ(CodePage::toUtf8(PlanCurvePointText(curve[1], false, Language::English)),
              "1.00 m: area 512.0 x 384.0 mm, pixel 0.80 mm, spot 2.40 mm");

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
    const PlannerFigureTable table = PlannerFigures(pairs, Language::English);
    ASSERT_EQ(table.headers.size(), 3u);
    EXPECT_EQ(table.headers[1], "Lumaro TA-640, * LW 24°");
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Rank in the table", "1", "does not fit"}));
    // The close-up lens has no angles of its own: its hyperfocal distance is the marker.
    const auto hyperfocal = std::find_if(table.rows.begin(), table.rows.end(), [](const std::vector<std::string>& r) {
        return r[0] == "Hyperfocal distance";
    });
    ASSERT_NE(hyperfocal, table.rows.end());
    EXPECT_EQ((*hyperfocal)[1], "18.76 m");
    EXPECT_EQ((*hyperfocal)[2], "---");
    for (const std::vector<std::string>& row : table.rows)
        EXPECT_EQ(row.size(), 3u) << row[0];

    // Notes name their pair when several are shown.
    const std::vector<std::string> notes = PlannerNotes(pairs, Language::English);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().rfind("Lumaro TA-640, * LW 24°: ", 0), 0u) << notes.front();
    EXPECT_EQ(PlannerNotes({pairs[0]}, Language::English).front().rfind("Lumaro", 0), std::string::npos);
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
