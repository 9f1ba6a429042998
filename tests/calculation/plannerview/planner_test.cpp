// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/lenslist.h"
#include "calculation/plannerview/mainwindowhandover.h"
#include "calculation/plannerview/plannercurve.h"
#include "calculation/plannerview/plannerfigures.h"
#include "calculation/plannerview/plannerhelp.h"
#include "calculation/plannerview/plannerreportheading.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/plannerview/plannertask.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/planning.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"
#include "support/samplecatalogue.h"
#include "support/tasks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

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
    return PlanSubject{SampleCatalogue().camera(camera), SampleCatalogue().lens(lens),
                       SampleCatalogue().fit(camera, lens)};
}

MeasuringTask SampleTask()
{
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    task.detail = 5;
    return task;
}

} // namespace

// The status line names the field with the unit of the system it is typed in.
TEST(PlannerTask, StatusLinesLeadWithTheLabelInItsUnits)
{
    const TaskReading several = ReadTaskFields(TaskTexts("x", "300", "0"), UnitSystem::Metric);
    ASSERT_EQ(several.problems.size(), 2u);
    EXPECT_EQ(several.problems[1].field, TaskField::Distance);
    EXPECT_EQ(TaskFieldProblemText(several.problems[0], UnitSystem::Metric, Language::English),
              "Target width (mm): \"x\" is not a number");
    EXPECT_EQ(CodePage::toUtf8(TaskFieldProblemText(several.problems[1], UnitSystem::Metric, Language::German)),
              "Messabstand (m): \"0\" ist nicht größer als 0");
    EXPECT_EQ(TaskFieldProblemText(several.problems[1], UnitSystem::Imperial, Language::English),
              "Distance (ft): \"0\" is not above 0");
    EXPECT_EQ(TaskFieldLabel(TaskField::Speed, UnitSystem::Imperial, Language::English), "Speed (ft/s)");
    EXPECT_EQ(CodePage::toUtf8(UnitSystemLabel(UnitSystem::Imperial, Language::German)), "&Zoll und Fuß");
}

// The sample's answer for 400 x 300 mm at 1 m with a 5 mm detail, as lumaro-calc find gives it.
TEST(PlannerTable, CellsFollowTheFindersNumbersInEitherUnitSystem)
{
    MeasuringTask task = SampleTask();
    // TS-256 and TP-240 behind LW 24° fit at their limit: a spot of 3 x 1 m x 25 µm / 15 mm = 5 mm.
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    ASSERT_EQ(result.matches.size(), 5u);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    ASSERT_EQ(rows.size(), 5u);
    const auto cells = [&](const PlannerRow& row, UnitSystem units, Language language) {
        std::string line;
        for (PlannerColumn column : PlannerColumnsFor(false))
            line += (line.empty() ? "" : "|") + CodePage::toUtf8(PlannerCellText(row, column, units, language));
        return line;
    };
    EXPECT_EQ(cells(rows[0], UnitSystem::Metric, Language::English),
              "Lumaro TA-640|* LW 24°|normal|512.0 x 384.0|0.800 x 0.800|2.40 x 2.40|500 x 375|417:1|1250:1|"
              "0.782 to 2.08|21 %");
    EXPECT_EQ(cells(rows[0], UnitSystem::Imperial, Language::English),
              "Lumaro TA-640|* LW 24°|normal|20.16 x 15.12|0.0315 x 0.0315|0.0945 x 0.0945|500 x 375|417:1|"
              "1250:1|2.57 to 6.83|21 %");
    EXPECT_EQ(CodePage::toUtf8(PlannerCellText(rows[2], PlannerColumn::Range, UnitSystem::Metric, Language::German)),
              "0.407 bis 1.08");
    // Every header that has a unit names it.
    std::string headers;
    for (PlannerColumn column : PlannerColumnsFor(true))
        headers += (headers.empty() ? "" : "|") + PlannerHeaderText(column, 3, UnitSystem::Imperial, Language::English);
    EXPECT_EQ(headers, "Camera|Lens|Orientation|Area (in)|Pixel (in)|Spot 3 x 3 (in)|Smallest target, moving (in)|"
                       "Pixels on target|D:S 3 x 3|D:S 1 pixel|Fits at (ft)|Margin");
    EXPECT_EQ(CodePage::toUtf8(PlannerHeaderText(PlannerColumn::Spot, 5, UnitSystem::Metric, Language::German)),
              "Messfleck 5 x 5 (mm)");

    // Without a detail the spot reaches the target only far away: an open range.
    task.detail.reset();
    const LensFinderResult open = FindLenses(SampleCatalogue(), task, 0);
    EXPECT_EQ(PlannerCellText(PlannerRows(SampleCatalogue(), open, task).front(), PlannerColumn::Range,
                              UnitSystem::Metric, Language::English),
              "0.782 to 125.00");
}

// The margin column: the smallest headroom in whole percent, rounded down, flagged under 5 %,
// its side in the tool tip, sorted by the share itself. TA-640 behind LW 24° fits 400 x 300 mm
// at 1 m from 0.782 m: (1 - 0.782) / 1 = 21.8 %, 21 %. TS-256 behind LW 24° meets the 5 mm
// detail with its 5.00 mm spot exactly: 0 %, tight.
TEST(PlannerTable, MarginColumnFlagsATightFit)
{
    const MeasuringTask task = SampleTask();
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(CodePage::toUtf8(rows[3].match->cameraText), "Lumaro TS-256");
    const auto cell = [](const PlannerRow& row, Language language) {
        return CodePage::toUtf8(PlannerCellText(row, PlannerColumn::Margin, UnitSystem::Metric, language));
    };
    EXPECT_EQ(cell(rows[0], Language::English), "21 %");
    EXPECT_EQ(cell(rows[3], Language::English), "tight: 0 %");
    EXPECT_EQ(cell(rows[3], Language::German), "knapp: 0 %");
    EXPECT_EQ(PlannerCellToolTip(rows[0], PlannerColumn::Margin, Language::English), "margin 21 % (near end)");
    EXPECT_EQ(PlannerCellToolTip(rows[3], PlannerColumn::Margin, Language::English), "tight: margin 0 % (spot)");
    EXPECT_LT(PlannerSortValueOf(rows[3], PlannerColumn::Margin).number,
              PlannerSortValueOf(rows[0], PlannerColumn::Margin).number);
    const std::vector<std::string> lines = Lines(CodePage::toUtf8(PlannerTableText(
        rows, {3}, task, "", PlannerTableFormat::CommaSeparated, UnitSystem::Metric, Language::English)));
    EXPECT_EQ(lines.back().substr(lines.back().size() - 4), ",0,1") << lines.back();
}

// With a width across, each pair counts its cameras side by side and the table shows them;
// without one there is no such column. TA-640 behind LW 24° at 1 m sees 512 mm across: over
// 1200 mm with one 2.40 mm spot of overlap, ceil((1200 - 2.4) / (512 - 2.4)) = 3 cameras.
TEST(PlannerTable, ATaskAcrossAWideTargetCountsTheCameras)
{
    MeasuringTask task = SampleTask();
    EXPECT_FALSE(CamerasAcrossCounted(task));
    const std::vector<PlannerColumn> one = PlannerColumnsFor(false, CamerasAcrossCounted(task));
    EXPECT_EQ(std::count(one.begin(), one.end(), PlannerColumn::Cameras), 0);
    task.targetWidth = 1200;
    task.site.across = CamerasAcross{1200, std::nullopt, std::nullopt};
    ASSERT_TRUE(CamerasAcrossCounted(task));
    EXPECT_EQ(PlannerColumnsFor(false, true).back(), PlannerColumn::Cameras);
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    const auto ta640 = std::find_if(rows.begin(), rows.end(), [](const PlannerRow& row) {
        return CodePage::toUtf8(row.match->cameraText + ", " + row.match->lensText) == "Lumaro TA-640, * LW 24°"
               && row.match->orientation == CameraOrientation::Normal;
    });
    ASSERT_NE(ta640, rows.end());
    EXPECT_EQ(PlannerCellText(*ta640, PlannerColumn::Cameras, UnitSystem::Metric, Language::English), "3");
    EXPECT_EQ(PlannerHeaderText(PlannerColumn::Cameras, 3, UnitSystem::Metric, Language::German), "Kameras");
    const std::string table =
        PlannerTableText(rows, {static_cast<int>(ta640 - rows.begin())}, task, "", PlannerTableFormat::CommaSeparated,
                         UnitSystem::Metric, Language::English);
    EXPECT_NE(table.find(",Cameras\n"), std::string::npos) << table;
    EXPECT_EQ(table.substr(table.size() - 3), ",3\n") << table;
}

// A moving target: the spot column keeps the spot standing still, the finder's smallest
// target widened by the motion has a column of its own. TA-640 behind LW 24° watching 400 x
// 300 mm at 1 m pass at 1 m/s: the 2.40 mm spot, widened along the motion by the blur of one
// reading at 30 Hz, 2 x 1 m/s / 30 Hz = 66.7 mm, to 69.1 mm.
TEST(PlannerTable, AMovingTargetKeepsTheSpotBesideTheWidenedSmallestTarget)
{
    MeasuringTask task = SampleTask();
    task.detail.reset();
    task.moving = true;
    task.speed = 1;
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(CodePage::toUtf8(rows[0].match->cameraText + ", " + rows[0].match->lensText), "Lumaro TA-640, * LW 24°");
    EXPECT_EQ(PlannerCellText(rows[0], PlannerColumn::Spot, UnitSystem::Metric, Language::English), "2.40 x 2.40");
    EXPECT_EQ(PlannerCellText(rows[0], PlannerColumn::MovingTarget, UnitSystem::Metric, Language::English),
              "2.40 x 69.1");
    EXPECT_LT(PlannerSortValueOf(rows[0], PlannerColumn::Spot).number,
              PlannerSortValueOf(rows[0], PlannerColumn::MovingTarget).number);
    const std::vector<PlannerColumn> columns = PlannerColumnsFor(true);
    EXPECT_EQ(std::count(columns.begin(), columns.end(), PlannerColumn::MovingTarget), 1);
    const std::vector<PlannerColumn> still = PlannerColumnsFor(false);
    EXPECT_EQ(std::count(still.begin(), still.end(), PlannerColumn::MovingTarget), 0);

    // The exported table has both, one column per side. A line camera's spot is n pixels
    // along its line by one across it, and sampled without gaps it is its smallest target:
    // TL-512V behind LW line 45° for a strip 1200 x 100 mm at 1.5 m moving at 3 m/s.
    MeasuringTask strip;
    strip.targetWidth = 1200;
    strip.targetHeight = 100;
    strip.distance = 1.5f;
    strip.moving = true;
    strip.speed = 3;
    const LensFinderResult moving = FindLenses(SampleCatalogue(), strip, 0);
    const std::vector<PlannerRow> lineRows = PlannerRows(SampleCatalogue(), moving, strip);
    const std::vector<std::string> lines = Lines(CodePage::toUtf8(PlannerTableText(
        lineRows, {0}, strip, "", PlannerTableFormat::TabSeparated, UnitSystem::Metric, Language::English)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Rank\tCamera\tLens\tOrientation\tArea B (mm)\tArea H (mm)\tPixel b (mm)\tPixel h (mm)\t"
                        "Spot 3 x 3 width (mm)\tSpot 3 x 3 height (mm)\tSmallest target moving, width (mm)\t"
                        "Smallest target moving, height (mm)\tPixels across the width\tPixels across the height\t"
                        "D:S 3 x 3\tD:S 1 pixel\tFits from (m)\tFits to (m)\tMargin (%)\tTight (1 = under 5 %)");
    EXPECT_EQ(lines[2], "1\tLumaro TL-512V\tLW line 45°\trotated\t2.42\t1238.7\t2.42\t2.42\t2.42\t7.26\t2.42\t"
                        "7.26\t496\t41\t207\t620\t1.46\t62.00\t3\t1");
}

// For a spreadsheet: the task first, then one number per cell with a point, the unit in the
// header; rows in the order given, ranked as the finder ranks them.
TEST(PlannerTable, ExportedTableHasTheTaskAndOneNumberPerCell)
{
    const MeasuringTask task = SampleTask();
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    const std::vector<std::string> lines = Lines(
        CodePage::toUtf8(PlannerTableText(rows, {2, 0}, task, "/home/a/data.txt", PlannerTableFormat::TabSeparated,
                                          UnitSystem::Metric, Language::English)));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "# Task: " + CodePage::toUtf8(MeasuringTaskText(task, UnitSystem::Metric, Language::English)));
    EXPECT_EQ(lines[0], "# Task: Target 400 x 300 mm at 1 m, detail 5 mm, stationary");
    EXPECT_EQ(lines[1], "# Catalogue: /home/a/data.txt");
    EXPECT_EQ(lines[2], "Rank\tCamera\tLens\tOrientation\tArea B (mm)\tArea H (mm)\tPixel b (mm)\tPixel h (mm)\t"
                        "Spot 3 x 3 width (mm)\tSpot 3 x 3 height (mm)\tPixels across the width\t"
                        "Pixels across the height\tD:S 3 x 3\tD:S 1 pixel\tFits from (m)\tFits to (m)\tMargin (%)\t"
                        "Tight (1 = under 5 %)");
    EXPECT_EQ(lines[3].substr(0, 2), "3\t");
    EXPECT_EQ(lines[4], "1\tLumaro TA-640\t* LW 24°\tnormal\t512.0\t384.0\t0.800\t0.800\t2.40\t2.40\t500\t375\t"
                        "417\t1250\t0.782\t2.08\t21\t0");

    // In German and in inches and feet the headers follow, the numbers keep their point.
    const std::vector<std::string> german = Lines(CodePage::toUtf8(PlannerTableText(
        rows, {0}, task, "", PlannerTableFormat::TabSeparated, UnitSystem::Imperial, Language::German)));
    ASSERT_EQ(german.size(), 3u) << "no catalogue line without a catalogue";
    EXPECT_EQ(german[0].rfind("# Aufgabe: ", 0), 0u) << german[0];
    EXPECT_EQ(german[1].substr(0, german[1].find("\tPixel b")),
              "Rang\tKamera\tObjektiv\tLage\tMessfeld B (in)\tMessfeld H (in)");
    EXPECT_NE(german[2].find("\t20.16\t15.12\t"), std::string::npos) << german[2];
    EXPECT_EQ(german[2].substr(german[2].size() - 15), "\t2.57\t6.83\t21\t0");

    // A close-up lens fits at its working distance, from and to.
    MeasuringTask near = task;
    near.detail.reset();
    near.targetWidth = 10;
    near.targetHeight = 8;
    near.distance = 0.2f;
    const LensFinderResult closeUp = FindLenses(SampleCatalogue(), near, 0);
    const std::vector<PlannerRow> closeRows = PlannerRows(SampleCatalogue(), closeUp, near);
    const auto closeUpRow =
        std::find_if(closeRows.begin(), closeRows.end(), [](const PlannerRow& row) { return row.match->closeUp(); });
    ASSERT_NE(closeUpRow, closeRows.end());
    const std::vector<std::string> working = Lines(
        CodePage::toUtf8(PlannerTableText(closeRows, {static_cast<int>(closeUpRow - closeRows.begin())}, near, "",
                                          PlannerTableFormat::CommaSeparated, UnitSystem::Metric, Language::English)));
    EXPECT_NE(working.back().find(",0.200,0.200,"), std::string::npos) << working.back();
}

// A CSV cell that holds a comma or a quote is quoted, its quotes doubled; a tab in a name
// would split a tab-separated cell and becomes a blank.
TEST(PlannerTable, CommaSeparatedTextsAreQuotedWhereTheyMustBe)
{
    Catalogue catalogue;
    catalogue.addCamera(CameraBuilder("Vendor, \"Fast\" 640").pixels(640, 480).pixelSize(0.012f).maxFrequency(30), {1});
    catalogue.addCamera(CameraBuilder("Tab\there").pixels(640, 480).pixelSize(0.012f).maxFrequency(30), {1});
    catalogue.addLens(LensBuilder("LW 24").fNumber(1).focalLength(15).spectralRange(8, 14).minDistance(0.3f));
    const MeasuringTask task = SampleTask();
    const LensFinderResult result = FindLenses(catalogue, task, 0);
    ASSERT_EQ(result.matches.size(), 2u);
    const std::vector<PlannerRow> rows = PlannerRows(catalogue, result, task);
    const std::vector<std::string> csv = Lines(PlannerTableText(
        rows, {0, 1}, task, "a, b.txt", PlannerTableFormat::CommaSeparated, UnitSystem::Metric, Language::English));
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[1], "# Catalogue: a, b.txt") << "the comment lines are no cells";
    EXPECT_NE(csv[2].find(",Area B (mm),Area H (mm),"), std::string::npos) << csv[2];
    EXPECT_EQ(csv[3].substr(0, csv[3].find(",* LW")), "1,\"Vendor, \"\"Fast\"\" 640\"");
    const std::vector<std::string> tsv = Lines(
        PlannerTableText(rows, {1}, task, "", PlannerTableFormat::TabSeparated, UnitSystem::Metric, Language::English));
    EXPECT_EQ(tsv[2].substr(0, tsv[2].find("\t* LW")), "2\tTab here");
}

TEST(PlannerTable, ColumnsSortByNumberOrText)
{
    const MeasuringTask task = SampleTask();
    const LensFinderResult result = FindLenses(SampleCatalogue(), task, 0);
    const std::vector<PlannerRow> rows = PlannerRows(SampleCatalogue(), result, task);
    const PlannerSortValue ratio = PlannerSortValueOf(rows[0], PlannerColumn::DistanceToSpot);
    EXPECT_FALSE(ratio.isText);
    EXPECT_NEAR(ratio.number, result.matches[0].distanceToSpot, 1e-9);
    // 1250 sorts above 882 as a number, below it as a text.
    EXPECT_GT(PlannerSortValueOf(rows[0], PlannerColumn::DistanceToSpotPixel).number,
              PlannerSortValueOf(rows[1], PlannerColumn::DistanceToSpotPixel).number);
    const PlannerSortValue camera = PlannerSortValueOf(rows[1], PlannerColumn::Camera);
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
        {"Lumaro TA-640", "* LW 24°", 1, CalculatePlan(normal, request), false},
        {"Lumaro TA-384", "LW close-up 0.5x", std::nullopt, CalculatePlan(closeUp, request), false},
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
    // A pair the table turns by 90° under a tilt is said to be planned mounted normally, first.
    PlannerPairPlan turned = pairs[0];
    turned.turnedInTable = true;
    const std::vector<std::string> turnedNotes = PlannerNotes({turned}, UnitSystem::Metric, Language::English);
    ASSERT_EQ(turnedNotes.size(), PlannerNotes({pairs[0]}, UnitSystem::Metric, Language::English).size() + 1);
    EXPECT_EQ(CodePage::toUtf8(turnedNotes.front()).rfind("The table turns this camera by 90°", 0), 0u);
}

TEST(PlannerTexts, EveryTextHasBothLanguages)
{
    for (int text = 0; text <= static_cast<int>(PlannerText::MorePairsMany); ++text) {
        const BilingualText& entry = PlannerBilingualText(static_cast<PlannerText>(text));
        EXPECT_STRNE(entry.german, "") << text;
        EXPECT_STRNE(entry.english, "") << text;
    }
    EXPECT_EQ(PlannerTextOf(PlannerText::WindowTitle, Language::English), "Planner");
    EXPECT_EQ(PlannerTextOf(PlannerText::WindowTitle, Language::German), "Planung");
}

// "Use in main window" hands over the whole task in the main window's own terms: S1 to S3 the
// near end of the fitting range as the table shows it, the task distance and the far end,
// written as the fields write a number; speed and averaging for a moving target.
TEST(MainWindowHandover, CarriesTheTaskAsTheMainWindowsFieldsTakeIt)
{
    MeasuringTask strip;
    strip.targetWidth = 1200;
    strip.targetHeight = 100;
    strip.distance = 1.5f;
    strip.moving = true;
    strip.speed = 3;
    const LensFinderResult moving = FindLenses(SampleCatalogue(), strip, 0);
    ASSERT_FALSE(moving.matches.empty());
    const LensMatch& line = moving.matches.front();
    const MainWindowHandover handover = MainWindowHandoverFor(line, SampleCatalogue().lens(line.lens), strip);
    EXPECT_EQ(handover.camera, 6);
    EXPECT_EQ(handover.lens, 10);
    EXPECT_TRUE(handover.moving);
    EXPECT_EQ(handover.speed, "3");
    EXPECT_EQ(handover.averaging, "1");
    EXPECT_EQ(handover.distances, (std::array<std::string, 3>{"1.46", "1.5", "62"}));

    // Stationary: no speed, and the range of the table in metres whatever the planner shows.
    const MeasuringTask task = SampleTask();
    const LensFinderResult found = FindLenses(SampleCatalogue(), task, 0);
    const MainWindowHandover still = MainWindowHandoverFor(found.matches[0], SampleCatalogue().lens(0), task);
    EXPECT_FALSE(still.moving);
    EXPECT_TRUE(still.speed.empty());
    EXPECT_EQ(still.distances, (std::array<std::string, 3>{"0.782", "1", "2.08"}));

    // A close-up lens works at its one distance.
    LensMatch closeUp = found.matches[0];
    closeUp.fit = LensFit::CloseUp;
    const MainWindowHandover working = MainWindowHandoverFor(closeUp, SampleCatalogue().lens(5), task);
    EXPECT_EQ(working.distances, (std::array<std::string, 3>{"0.2", "0.2", "0.2"}));

    // An open range ends at twice the task distance; a minimum distance with more digits than
    // the field writes is rounded up, never below the lens's limit.
    LensMatch open = found.matches[0];
    open.nearestDistance = 0.1;
    open.farthestDistance = INFINITY;
    LensRecord lens = SampleCatalogue().lens(0);
    lens.minDistance = 0.1234564f;
    const MainWindowHandover edges = MainWindowHandoverFor(open, lens, task);
    EXPECT_EQ(edges.distances, (std::array<std::string, 3>{"0.123457", "1", "2"}));
    EXPECT_GE(std::stof(edges.distances[0]), lens.minDistance);
}

TEST(PlannerTexts, CountsTakeTheirSingularForOne)
{
    struct Case
    {
        PlannerCount count;
        long long number;
        Language language;
        const char* text;
    };
    const Case cases[] = {
        {PlannerCount::PairsFit, 1, Language::English, "1 pair fits"},
        {PlannerCount::PairsFit, 1, Language::German, "1 Paar passt"},
        {PlannerCount::PairsFit, 0, Language::English, "0 pairs fit"},
        {PlannerCount::PairsFit, 2, Language::German, "2 Paare passen"},
        {PlannerCount::CamerasWithoutLens, 1, Language::English, "1 camera without a fitting lens"},
        {PlannerCount::CamerasWithoutLens, 1, Language::German, "1 Kamera ohne passendes Objektiv"},
        {PlannerCount::CamerasWithoutLens, 6, Language::English, "6 cameras without a fitting lens"},
        {PlannerCount::PairsCopied, 1, Language::English, "1 pair copied to the clipboard."},
        {PlannerCount::PairsCopied, 11, Language::German, "11 Paare in die Zwischenablage kopiert."},
        {PlannerCount::MorePairs, 1, Language::English, "... and 1 more pair"},
        {PlannerCount::MorePairs, 1, Language::German, "... und 1 weiteres Paar"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodePage::toUtf8(PlannerCountText(c.count, c.number, c.language)), c.text);
}

// The report says what it is, when it was made and from which catalogue, before the task.
TEST(PlannerReportHeading, TitleDateCatalogueAndTask)
{
    const PlannerReportHeading english =
        PlannerReportHeadingFor(SampleTask(), "/home/a/data.txt", {2026, 5, 4}, UnitSystem::Metric, Language::English);
    EXPECT_EQ(english.title, "Lumaro planning report");
    EXPECT_EQ(english.date, "Date: 2026-05-04");
    EXPECT_EQ(english.catalogue, "Catalogue: /home/a/data.txt");
    EXPECT_EQ(english.task, "Task: Target 400 x 300 mm at 1 m, detail 5 mm, stationary");
    const PlannerReportHeading german =
        PlannerReportHeadingFor(SampleTask(), "", {2026, 12, 31}, UnitSystem::Metric, Language::German);
    EXPECT_EQ(german.title, "Lumaro-Planungsbericht");
    EXPECT_EQ(german.date, "Datum: 31.12.2026");
    EXPECT_TRUE(german.catalogue.empty());
}

// What the chart and the figures name: the shaded band by its pair, the target's lines, the
// motion-widened curve as what it is, each pair's heading on two lines, and a shown pair the
// task no longer fits with the reason.
TEST(PlannerView, NamesTheBandTheMarksAndWhatNoLongerFits)
{
    MeasuringTask task = SampleTask();
    const PlanChartTexts texts =
        PlanChartTextsFor(task, "Lumaro TA-640, * LW 24°", UnitSystem::Metric, Language::English);
    EXPECT_EQ(texts.fitRange, "Fits: Lumaro TA-640, * LW 24°");
    EXPECT_EQ(texts.targetWidth, "Target width 400.0 mm");
    EXPECT_EQ(texts.targetHeight, "Target height 300.0 mm");
    EXPECT_EQ(texts.taskDistance, "Task distance 1.00 m");
    EXPECT_EQ(texts.spot, "Spot 3 x 3");
    EXPECT_TRUE(PlanChartTextsFor(task, "", UnitSystem::Metric, Language::English).fitRange.empty());
    task.moving = true;
    task.speed = 1;
    EXPECT_EQ(CodePage::toUtf8(PlanChartTextsFor(task, "", UnitSystem::Metric, Language::German).spot),
              "Kleinstes Messobjekt, bewegt");
    PlanRequest request = PlanRequestFor(task);
    EXPECT_NE(
        PlanCurvePointText(PlanCurvePointAt(SubjectOf(1, 0), request, 1), false, UnitSystem::Metric, Language::English)
            .find(", smallest target moving "),
        std::string::npos);

    EXPECT_EQ(PlannerPairHeading("Lumaro TA-640", "* LW 24°"), "Lumaro TA-640\n* LW 24°");
    const std::vector<LensListEntry> entries = BuildLensListEntries(SampleCatalogue(), 1, 0);
    ASSERT_FALSE(entries.empty());
    MeasuringTask close = SampleTask();
    EXPECT_EQ(PlannerNoLongerFitsText(SampleCatalogue(), 1, entries[0], close, Language::English), "");
    close.distance = 0.5f;
    EXPECT_EQ(CodePage::toUtf8(PlannerNoLongerFitsText(SampleCatalogue(), 1, entries[0], close, Language::English)),
              "No longer fits: Lumaro TA-640, * LW 24° (area too small)");
}

// F1 shows the README's planner section, and in German its counterpart, which must keep up
// with it: the same items, the same keys.
TEST(PlannerHelp, IsTheReadmesPlannerSectionInBothLanguages)
{
    std::ifstream file(LUMARO_SOURCE_DIR "/README.md", std::ios::binary);
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t start = readme.find("\n### The planner\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = readme.find("\n#", start + 1);
    const std::string section = readme.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    const std::string& english = PlannerHelpMarkdown(Language::English);
    EXPECT_EQ(english, section);
    const std::string& german = PlannerHelpMarkdown(Language::German);
    EXPECT_EQ(german.rfind("### Die Planung\n", 0), 0u) << german.substr(0, 80);
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++found;
        return found;
    };
    EXPECT_EQ(count(german, "\n- **"), count(english, "\n- **"));
    EXPECT_EQ(count(german, "Alt+"), count(english, "Alt+"));
    EXPECT_EQ(count(german, "Strg+"), count(english, "Ctrl+"));
    EXPECT_EQ(count(german, "F1"), count(english, "F1"));
}
