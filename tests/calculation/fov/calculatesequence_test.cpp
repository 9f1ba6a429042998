// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/calculaterequest.h"
#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"
#include "recordinghost.h"
#include "support/camerabuilder.h"
#include "support/lensbuilder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The sensor measures 384 x 0.017 = 6.528 mm by 288 x 0.017 = 4.896 mm. The expected sizes and
// angles for this camera follow from these two lengths.
CameraRecord AreaCamera()
{
    return CameraBuilder("TA-384").pixels(384, 288).pixelSize(0.017f).maxFrequency(60);
}

// A vertical line: 1 x 256 pixels, portrait.
CameraRecord LineCamera()
{
    return CameraBuilder("TL-256V").pixels(1, 256).pixelSize(0.025f).maxFrequency(1000);
}

// The default minimum of 0.3 m lies below the distances 1, 2 and 3 m that a fresh host supplies,
// so no correction happens unless a test changes a distance or the minimum.
LensRecord NormalLens(float minDistance = 0.3f)
{
    return LensBuilder("LW 24").fNumber(1).focalLength(15).minDistance(minDistance);
}

// Magnification 0.5 at a fixed 0.2 m.
LensRecord CloseUpLens()
{
    // The 0.5 passed as fNumber acts as the magnification: sizes on the target are sensor sizes
    // divided by it, whatever distances the fields hold.
    return LensBuilder("Close-up").fNumber(0.5f).focalLength(0.034f).minDistance(0.2f);
}

// Builds a request without a catalogue, so a test can pair any camera with any lens and fit.
// hasLens is set to true here; the test for a missing lens clears it afterwards.
CalculateRequest Request(const CameraRecord& camera, const LensRecord& lens, LensFit fit,
                         Language language = Language::English)
{
    CalculateRequest request;
    request.camera = camera;
    request.lens = lens;
    request.fit = fit;
    request.hasLens = true;
    request.cameraText = camera.name;
    request.lensText = fit == LensFit::Standard ? "* " + lens.name : lens.name;
    request.language = language;
    // With 0 the angle cells carry the single byte \xB0 as degree sign; the Far East test sets
    // another value.
    request.multibyteCodePage = 0;
    return request;
}

// Reads the tables as the host holds them now, so text left over from an earlier run on the same
// host would show up here.
std::string Clipboard(const RecordingHost& host)
{
    return BuildClipboardText(host.setup, host.angle, host.distance);
}

// Sets the ANSI code page before each test, because the expected texts hold single bytes of code
// page 1252, such as \xB0 for the degree sign and \xF6, \xE4 and \xFC in the German messages.
class CalculateSequence : public ::testing::Test
{
protected:
    void SetUp() override { CodePage::setAnsi(1252); }
};

} // namespace

// Pins the complete order of host calls for a plain run: read the fields, write labels and
// captions, then camera, picture, lens, angles and distances, then the results column by column,
// and show the window last.
TEST_F(CalculateSequence, StationaryWritesInTheWindowsOrder)
{
    RecordingHost host;
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), NormalLens(), LensFit::Standard), host));

    // The fields are read before anything is written.
    const std::vector<std::string> head{
        "read",
        "cell S 0 0 Camera ",
        "cell S 1 0 Optics ",
        "cell S 2 0 Target ",
        "cell S 2 1 Stationary ",
        "cell A 0 0 Horizontal Field of View ",
        "cell A 1 0 Vertical Field of View ",
        "cell A 2 0 Instantaneous Horizontal FOV ",
        "cell A 3 0 Instantaneous Vertical FOV ",
        "cell A 4 0 Horizontal FOV of Resolution ",
        "cell A 5 0 Vertical FOV of Resolution ",
        "cell D 0 0 Distance ",
        "cell D 1 0 Target Width B ",
        "cell D 2 0 Target Height H ",
        "cell D 3 0 Pixel Width b ",
        "cell D 4 0 Pixel Height h ",
        "cell D 5 0 Minimum Target Width ",
        "cell D 6 0 Minimum Target Height ",
        "caption Close Close",
        "caption Print Print",
        "caption Clipboard Clipboard",
        "cell S 0 1 TA-384",
        "picture 2",
        "cell S 1 1 * LW 24",
        "cell A 0 1 24.55 \xB0        ",
        "cell A 1 1 18.54 \xB0        ",
        "cell A 2 1 0.06 \xB0        ",
        "cell A 3 1 0.06 \xB0        ",
        "cell A 4 1 0.19 \xB0        ",
        "cell A 5 1 0.19 \xB0        ",
        "cell D 0 1 1.00 m    ",
        "cell D 0 2 2.00 m    ",
        "cell D 0 3 3.00 m    ",
    };
    // Stops the test here if the log is too short, since the next line forms an iterator
    // head.size() entries into it.
    ASSERT_GE(host.log.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(host.log.begin(), host.log.begin() + static_cast<long>(head.size())), head);

    // Column 1 in full; columns 2 and 3 repeat the pattern.
    const std::vector<std::string> column1{
        "width D 2 1500",
        "width D 3 1500",
        "cell D 1 1 435.2 mm    ",
        "cell D 2 1 326.4 mm    ",
        "cell D 3 1 1.1 mm    ",
        "cell D 4 1 1.1 mm    ",
        "rows S 3",
        "cell D 5 1 3.4 mm    ",
        "cell D 6 1 3.4 mm    ",
    };
    // At 1 m a 15 mm lens enlarges by 1000 / 15, so 6.528 mm become 435.2 mm and a 0.017 mm pixel
    // 1.13 mm, shown as 1.1. The minimum target is three pixels, 3.4 mm, computed before rounding,
    // as 3 x 1.1 would give 3.3.
    EXPECT_EQ(std::vector<std::string>(host.log.begin() + static_cast<long>(head.size()),
                                       host.log.begin() + static_cast<long>(head.size() + column1.size())),
              column1);
    // The row count is set once per distance column, so three times in a normal run.
    EXPECT_EQ(host.linesStartingWith("rows S").size(), 3u);
    // Sizes grow in proportion to the distance: 3 x 435.2 = 1305.6 mm at 3 m, and 3 x 3.4 = 10.2
    // mm for the minimum width.
    EXPECT_EQ(host.distance.text(1, 3), "1305.6 mm    ");
    EXPECT_EQ(host.distance.text(6, 3), "10.2 mm    ");
    EXPECT_EQ(host.log.back(), "show");
    EXPECT_EQ(host.find("message"), -1);

    const std::string clipboard = Clipboard(host);
    // The count depends on the setup rows: three here give 18 line ends, while the moving run with
    // its fourth row gives 19.
    EXPECT_EQ(std::count(clipboard.begin(), clipboard.end(), '\n'), 18);
    // A tab follows each cell, the last one included, before the line ends. "Camera " with its
    // tab, "TA-384" with its tab and the line end make 16 characters.
    EXPECT_EQ(clipboard.substr(0, 16), "Camera \tTA-384\t\n");
}

// Runs one host three times, because a moving run adds a fourth setup row and replaces two labels
// in the distance table, and the next stationary run has to undo both.
TEST_F(CalculateSequence, MovingRowsThenAStationaryCalculationLeavesNoTrace)
{
    RecordingHost host;
    host.fields.speed = 2.0f;
    host.fields.averaging = 4;
    host.fields.movingSelected = true;
    const auto outcome =
        RunCalculateSequence(Request(LineCamera(), NormalLens(), LensFit::Standard, Language::German), host);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->result.moving);

    // Per column: row count, the two values, the setup rows, then the moving labels.
    const int first = host.find("rows S 4");
    // Guards the index before it serves as an offset into the log, since find gives -1 when no
    // line matches.
    ASSERT_GE(first, 0);
    const std::vector<std::string> movingRows{
        "rows S 4",
        "cell D 5 1 21.0 mm    ",
        "cell D 6 1 5.0 mm    ",
        "cell S 2 1 Bewegt mit 2.0 m/s ",
        "cell S 3 0 Messfrequenz ",
        "cell S 3 1  250.0 Hz (1000.0 Hz bei 4 Akkumulation(en))",
        "cell D 5 0 Minimale Messfeldbreite (bewegt)",
        "cell D 6 0 Minimale Messfeldh\xF6he (bewegt)",
    };
    // Averaging 4 at 1000 Hz leaves 250 Hz. At 2 m/s the target moves 8 mm in that time, and the
    // width gains twice that, 16 mm. Three pixels at 1 m are 3 x 1.667 = 5 mm, so the width is
    // 21.0 mm and the height, which gets no blur, stays 5.0 mm.
    EXPECT_EQ(std::vector<std::string>(host.log.begin() + first,
                                       host.log.begin() + first + static_cast<long>(movingRows.size())),
              movingRows);
    EXPECT_EQ(host.linesStartingWith("rows S 4").size(), 3u);
    // At 3 m three pixels cover 15 mm, while the blur stays 16 mm because it does not depend on
    // the distance.
    EXPECT_EQ(host.distance.text(5, 3), "31.0 mm    ");
    EXPECT_EQ(host.setup.rowCount(), 4);
    EXPECT_EQ(host.find("message"), -1) << "a line camera draws no speed warning";
    const std::string movingText = Clipboard(host);
    EXPECT_EQ(std::count(movingText.begin(), movingText.end(), '\n'), 19);
    EXPECT_EQ(movingText.substr(0, 9), "Kamera \tT");

    // Only the log is cleared. The tables keep the moving run's German text and fourth row, so the
    // checks below show what the next run itself resets.
    host.log.clear();
    host.fields.movingSelected = false;
    ASSERT_TRUE(RunCalculateSequence(Request(LineCamera(), NormalLens(), LensFit::Standard, Language::English), host));
    EXPECT_EQ(host.setup.rowCount(), 3);
    EXPECT_EQ(host.setup.text(2, 1), "Stationary ");
    EXPECT_EQ(host.distance.text(5, 0), "Minimum Target Width ");
    EXPECT_EQ(host.distance.text(6, 0), "Minimum Target Height ");
    // The width is back to three pixels without blur, although speed 2.0 is still in the fields:
    // the unselected moving button alone makes the run stationary.
    EXPECT_EQ(host.distance.text(5, 1), "5.0 mm    ");
    EXPECT_EQ(host.find("rows S 4"), -1);
    // Speed 0 with the moving button checked is stationary too.
    host.fields.speed = 0.0f;
    host.fields.movingSelected = true;
    ASSERT_TRUE(RunCalculateSequence(Request(LineCamera(), NormalLens(), LensFit::Standard), host));
    EXPECT_EQ(host.setup.rowCount(), 3);
}

// Goes from a normal lens to a close-up lens and back on one host, since the second run has to
// empty what the first wrote and the third has to bring it back.
TEST_F(CalculateSequence, CloseUpShowsOneColumnAndClearsTheHiddenOnes)
{
    RecordingHost host;
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), NormalLens(), LensFit::Standard), host));
    // Makes sure column 2 holds text beforehand, as the check for cleared cells would otherwise
    // pass on a table that was never filled.
    ASSERT_EQ(host.distance.text(1, 2), "870.4 mm    ");

    host.log.clear();
    host.fields.s1 = 0.05f; // below the lens minimum, but a close-up lens ignores the distances
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), CloseUpLens(), LensFit::CloseUp), host));
    // A close-up run has no angles to show, so these cells are overwritten with blanks; skipping
    // them would leave the first run's angles standing.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(host.angle.text(row, 1), "       ");
    EXPECT_EQ(host.distance.text(0, 1), "200.0 mm    ");
    // 6.528 / 0.5 = 13.056 and 4.896 / 0.5 = 9.792, shown with two decimals where a normal lens
    // gets one.
    EXPECT_EQ(host.distance.text(1, 1), "13.06 mm    ");
    EXPECT_EQ(host.distance.text(2, 1), "9.79 mm    ");
    EXPECT_EQ(host.distance.text(3, 1), "0.03 mm    ");
    // Three pixels of 0.034 mm make 0.102 mm. Tripling the displayed 0.03 would give 0.09, so this
    // also shows that rounding comes last.
    EXPECT_EQ(host.distance.text(5, 1), "0.10 mm    ");
    EXPECT_EQ(host.distance.columnWidth(2), 0);
    EXPECT_EQ(host.distance.columnWidth(3), 0);
    // Width 0 only hides a column. Its cells must be emptied as well, because the clipboard text
    // is built from the cells and would otherwise copy figures nobody can see.
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(host.distance.text(row, 2), "") << row;
        EXPECT_EQ(host.distance.text(row, 3), "") << row;
    }
    EXPECT_EQ(host.find("message"), -1);
    EXPECT_EQ(host.find("field"), -1);
    // One read means no correction took place, as each correction reads the fields again. S1 at
    // 0.05 m would have caused one if the distances counted.
    EXPECT_EQ(host.linesStartingWith("read").size(), 1u);
    EXPECT_EQ(host.find("width D 2 1500"), -1);
    // Width 0 comes after the column's sizes and before the target rows.
    EXPECT_LT(host.find("cell D 4 1"), host.find("width D 2 0"));
    EXPECT_LT(host.find("width D 3 0"), host.find("rows S 3"));
    const std::string clipboard = Clipboard(host);
    // The hidden columns still add their tabs, so each clipboard line keeps the same number of
    // columns.
    EXPECT_NE(clipboard.find("Distance \t200.0 mm    \t\t\t\n"), std::string::npos);

    // Back above the normal lens's 0.3 m; the 0.05 m left from the close-up run would trigger a
    // correction and change column 1.
    host.fields.s1 = 1.0f;
    host.log.clear();
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), NormalLens(), LensFit::Standard), host));
    EXPECT_EQ(host.distance.columnWidth(2), 1500);
    EXPECT_EQ(host.distance.columnWidth(3), 1500);
    EXPECT_EQ(host.distance.text(1, 2), "870.4 mm    ");
    EXPECT_EQ(host.angle.text(0, 1), "24.55 \xB0        ");
}

TEST_F(CalculateSequence, CloseUpMovingTargetAddsTheBlurWithTwoDecimals)
{
    RecordingHost host;
    host.fields.speed = 2.0f;
    host.fields.averaging = 4;
    host.fields.movingSelected = true;
    ASSERT_TRUE(RunCalculateSequence(Request(LineCamera(), CloseUpLens(), LensFit::CloseUp), host));
    // 1 x 256 pixels of 0.025 mm at magnification 0.5: pixel footprint 0.05 mm, three of them
    // 0.15 mm, plus 16 mm of blur in the width row.
    EXPECT_EQ(host.distance.text(5, 1), "16.15 mm    ");
    // The blur goes into the width row alone, so the height stays at three footprints of 0.05 mm.
    EXPECT_EQ(host.distance.text(6, 1), "0.15 mm    ");
    EXPECT_EQ(host.linesStartingWith("rows S 4").size(), 1u);
}

// S1 and S3 lie below the lens minimum and S2 above it, so the log must show two corrections in
// field order and leave field 2 alone.
TEST_F(CalculateSequence, CorrectionsComeBeforeAnyDistanceAndReReadTheFields)
{
    RecordingHost host;
    host.fields.s1 = 0.2f;
    host.fields.s2 = 1.0f;
    host.fields.s3 = 0.1f;
    const auto outcome = RunCalculateSequence(Request(AreaCamera(), NormalLens(0.3f), LensFit::Optional), host);
    ASSERT_TRUE(outcome);

    // The first read comes before anything is written; the messages follow the angles.
    EXPECT_EQ(host.log.front(), "read");
    const int read = host.find("message");
    // The first message directly follows the last angle cell, so the labels and angles are already
    // written when the user sees it, but no distance is.
    EXPECT_EQ(host.find("cell A 5 1") + 1, read);
    // Each correction is a message, a write to the field and a fresh read, finished before the
    // next field is handled. The distance cells come after all of them, so they show corrected
    // values only.
    const std::vector<std::string> corrections{
        "message Object distance range begins at  0.3 m !",
        "field 1 0.3",
        "read",
        "message Object distance range begins at  0.3 m !",
        "field 3 0.3",
        "read",
        "cell D 0 1 0.30 m    ",
        "cell D 0 2 1.00 m    ",
        "cell D 0 3 0.30 m    ",
    };
    EXPECT_EQ(std::vector<std::string>(host.log.begin() + read,
                                       host.log.begin() + read + static_cast<long>(corrections.size())),
              corrections);
    EXPECT_FLOAT_EQ(host.fields.s1, 0.3f);
    EXPECT_FLOAT_EQ(host.fields.s3, 0.3f);
    EXPECT_EQ(host.distance.text(1, 1), host.distance.text(1, 3));

    // The field gets the rounded text, the calculation keeps the lens minimum itself.
    RecordingHost rounded;
    // A minimum of 0.24 m shows as 0.2 with one decimal. The read after the correction therefore
    // returns 0.2, which is again below the minimum, yet no second message may follow and the
    // calculation uses 0.24.
    rounded.fields.s1 = 0.1f;
    rounded.fields.s2 = 0.24f; // equal to the minimum: no message
    ASSERT_TRUE(
        RunCalculateSequence(Request(AreaCamera(), NormalLens(0.24f), LensFit::Optional, Language::German), rounded));
    EXPECT_EQ(rounded.linesStartingWith("message"),
              std::vector<std::string>{"message Die minimale Objektentfernung betr\xE4gt 0.2 m !"});
    EXPECT_EQ(rounded.linesStartingWith("field"), std::vector<std::string>{"field 1 0.2"});
    EXPECT_FLOAT_EQ(rounded.fields.s1, 0.2f);
    EXPECT_EQ(rounded.distance.text(0, 1), "0.24 m    ");
    EXPECT_EQ(rounded.distance.text(0, 2), "0.24 m    ");
}

// Has two reasons for a message at once, to fix their order: the speed warning comes before the
// distance correction. The warning does not stop the run or switch it to stationary.
TEST_F(CalculateSequence, SpeedWarningForAnAreaCameraStillGivesMovingRows)
{
    RecordingHost host;
    host.fields.s1 = 0.2f;
    host.fields.speed = 1.0f;
    host.fields.movingSelected = true;
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), NormalLens(), LensFit::Standard), host));
    const std::vector<std::string> messages = host.linesStartingWith("message");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "message Input of speed is suitable for line camera only !");
    EXPECT_EQ(messages[1], "message Object distance range begins at  0.3 m !");
    EXPECT_EQ(host.log.front(), "read");
    EXPECT_EQ(host.find("cell A 5 1") + 1, host.find("message Input of speed"));
    EXPECT_EQ(host.setup.rowCount(), 4);
    EXPECT_EQ(host.setup.text(2, 1), "Moving with 1.0 m/s ");
}

// Without a lens the run ends at once: the log holds the message alone, so not even the fields are
// read.
TEST_F(CalculateSequence, CameraWithoutALensOnlyShowsAMessage)
{
    RecordingHost host;
    CalculateRequest request = Request(AreaCamera(), NormalLens(), LensFit::NotOffered);
    request.hasLens = false;
    EXPECT_FALSE(RunCalculateSequence(request, host));
    EXPECT_EQ(host.log, std::vector<std::string>{"message No lens is offered for this camera."});

    request.language = Language::German;
    host.log.clear();
    RunCalculateSequence(request, host);
    EXPECT_EQ(host.log, std::vector<std::string>{"message F\xFCr diese Kamera ist kein Objektiv lieferbar."});
}

// The request's code page decides here, as the ANSI code page is still 1252. With 950 the degree
// sign becomes the two bytes \xA2\x58, and the padding after it stays the same.
TEST_F(CalculateSequence, FarEastCodePageChangesTheAngleCells)
{
    RecordingHost host;
    CalculateRequest request = Request(AreaCamera(), NormalLens(), LensFit::Standard);
    request.multibyteCodePage = 950;
    ASSERT_TRUE(RunCalculateSequence(request, host));
    EXPECT_EQ(host.angle.text(0, 1), "24.55 \xA2\x58        ");
}

// The picture step passes the shape with the way the sensor lies, and the picture it asks for
// agrees with the table: landscape where B is the longer side, portrait where H is.
TEST_F(CalculateSequence, PictureLiesAsTheTableForEverySampleCamera)
{
    CatalogueLoadResult loaded = LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt");
    ASSERT_TRUE(loaded.catalogue);
    const Catalogue& catalogue = *loaded.catalogue;
    struct Expected
    {
        const char* camera;
        const char* picture;
        SensorOrientation orientation;
    };
    // Matched to the cameras by position, so the rows must keep the order of the sample file. A
    // camera added there needs a row here.
    const Expected expected[] = {
        {"Lumaro TA-384", "picture 2", SensorOrientation::Landscape},
        {"Lumaro TA-640", "picture 2", SensorOrientation::Landscape},
        {"Lumaro TS-256", "picture 3", SensorOrientation::Landscape},
        {"Lumaro TP-240", "picture 2", SensorOrientation::Portrait},
        {"Lumaro TA-160", "picture 2", SensorOrientation::Landscape},
        {"Lumaro TM-320 MW", "picture 2", SensorOrientation::Landscape},
        {"Lumaro TL-512V", "picture 1", SensorOrientation::Portrait},
        {"Lumaro TL-256H", "picture 1", SensorOrientation::Landscape},
    };
    // Equal counts keep the index into expected within bounds and make sure no sample camera goes
    // unchecked.
    ASSERT_EQ(catalogue.cameraCount(), static_cast<int>(std::size(expected)));
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera) {
        const Expected& e = expected[camera];
        SCOPED_TRACE(e.camera);
        const std::vector<LensListEntry> lenses = BuildLensListEntries(catalogue, camera, 0);
        // The first entry is taken below, which needs a list that is not empty.
        ASSERT_FALSE(lenses.empty());
        RecordingHost host;
        const std::optional<CalculateOutcome> outcome =
            RunCalculateSequence(BuildCalculateRequest(catalogue, camera, &lenses.front(), Language::English, 0), host);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(host.setup.text(0, 1), e.camera);
        EXPECT_EQ(std::count(host.log.begin(), host.log.end(), e.picture), 1);
        // The log line holds only the picture's number; the orientation is kept apart in the host
        // and needs its own check.
        EXPECT_EQ(host.pictureOrientation, e.orientation);
        const DistanceResult& first = outcome->result.columns[0];
        // Equal sides count as landscape, so that branch allows equality while portrait demands a
        // strictly greater height.
        if (e.orientation == SensorOrientation::Landscape)
            EXPECT_GE(first.targetWidth, first.targetHeight);
        else
            EXPECT_GT(first.targetHeight, first.targetWidth);
    }
}

// A read that stops at a field has shown its prompt; Calculate ends there and the results
// window keeps what it held, so no result stands beside a field it was not computed from.
TEST_F(CalculateSequence, ReadThatStopsAtAFieldWritesNothing)
{
    // The first run fills the tables. The second uses another camera, lens and distance, so any
    // cell it wrote would change the clipboard text.
    RecordingHost host;
    ASSERT_TRUE(RunCalculateSequence(Request(AreaCamera(), NormalLens(), LensFit::Standard), host));
    const std::string before = Clipboard(host);

    host.log.clear();
    // Makes the host's read report failure; the sequence must then return no outcome.
    host.fieldsRead = false;
    host.fields.s1 = 4.0f;
    EXPECT_FALSE(RunCalculateSequence(Request(LineCamera(), CloseUpLens(), LensFit::CloseUp), host));
    EXPECT_EQ(host.log, std::vector<std::string>{"read"});
    EXPECT_EQ(Clipboard(host), before);
}

// Inputs no calculation can use get a message in the language and stop Calculate before
// anything is written; what the chosen calculation does not use is not looked at.
TEST_F(CalculateSequence, RefusedInputsShowTheirMessageAndWriteNothing)
{
    struct Case
    {
        const char* label;
        CameraRecord camera;
        LensRecord lens;
        LensFit fit;
        MainWindowInputs fields;
        Language language;
        const char* message; // nullptr: calculated
    };
    // Takes the values in the order S1, S2, S3, speed, averaging, moving, so each case fits in one
    // row.
    const auto fields = [](float s1, float s2, float s3, float speed, std::int32_t averaging, bool moving) {
        MainWindowInputs inputs;
        inputs.s1 = s1;
        inputs.s2 = s2;
        inputs.s3 = s3;
        inputs.speed = speed;
        inputs.averaging = averaging;
        inputs.movingSelected = moving;
        return inputs;
    };
    // Averaging is checked only for a moving target with a speed other than 0. Distances are
    // judged after the lens minimum is applied: -1 with minimum 0.3 counts as 0.3 and passes,
    // while -1 with minimum -0.5 is still not above 0 and is refused. The German S3 text is split
    // after \xDF because the following "e" would be read as another hex digit.
    const Case cases[] = {
        {"averaging 0, moving", LineCamera(), NormalLens(), LensFit::Standard, fields(1, 2, 3, 2, 0, true),
         Language::English, "The averaging count must be at least 1 !"},
        {"averaging -1, moving, German", LineCamera(), NormalLens(), LensFit::Standard, fields(1, 2, 3, 2, -1, true),
         Language::German, "Die Anzahl der Akkumulationen muss mindestens 1 sein !"},
        {"averaging -1, close-up, moving", LineCamera(), CloseUpLens(), LensFit::CloseUp, fields(1, 2, 3, 2, -1, true),
         Language::English, "The averaging count must be at least 1 !"},
        {"averaging 0, stationary", LineCamera(), NormalLens(), LensFit::Standard, fields(1, 2, 3, 2, 0, false),
         Language::English, nullptr},
        {"averaging 0, speed 0", LineCamera(), NormalLens(), LensFit::Standard, fields(1, 2, 3, 0, 0, true),
         Language::English, nullptr},
        {"S1 0, no lens minimum", AreaCamera(), NormalLens(0), LensFit::Standard, fields(0, 2, 3, 0, 1, false),
         Language::English, "Distance S1 must be greater than 0 m !"},
        {"S3 -2, no lens minimum, German", AreaCamera(), NormalLens(0), LensFit::Optional,
         fields(1, 2, -2, 0, 1, false), Language::German,
         "Der Messabstand S3 muss gr\xF6\xDF"
         "er als 0 m sein !"},
        {"S2 -1 under a negative minimum", AreaCamera(), NormalLens(-0.5f), LensFit::Standard,
         fields(1, -1, 3, 0, 1, false), Language::English, "Distance S2 must be greater than 0 m !"},
        {"S2 -1 raised to the minimum", AreaCamera(), NormalLens(0.3f), LensFit::Standard,
         fields(1, -1, 0, 0, 1, false), Language::English, nullptr},
        {"close-up ignores the distances", AreaCamera(), CloseUpLens(), LensFit::CloseUp,
         fields(-1, 0, -3, 0, 1, false), Language::English, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHost host;
        host.fields = c.fields;
        const auto outcome = RunCalculateSequence(Request(c.camera, c.lens, c.fit, c.language), host);
        if (c.message) {
            EXPECT_FALSE(outcome);
            // Compares the whole log: one read, then the message. A refused input must not first
            // set off a correction, a label or a speed warning.
            EXPECT_EQ(host.log, (std::vector<std::string>{"read", std::string("message ") + c.message}));
        } else {
            EXPECT_TRUE(outcome);
            EXPECT_EQ(host.log.back(), "show");
        }
    }
}
