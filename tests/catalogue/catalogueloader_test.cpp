// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "catalogue/catalogueloader.h"
#include "support/temporaryfolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// Parses a text that is expected to be valid and returns the catalogue by value. A failure is
// recorded with EXPECT, so the calling test goes on with a default-constructed Catalogue instead
// of dereferencing an empty result. A test that then reads a record by index should therefore
// assert the count first, as most uses below do. The code page argument is left at its default.
Catalogue parsed(std::string_view text)
{
    CatalogueLoadResult result = ParseCatalogue(text, "data.txt");
    // The message is taken only if there is an error, so a result with neither catalogue nor error
    // fails the check cleanly instead of crashing while the failure text is built.
    EXPECT_TRUE(result.catalogue) << (result.error ? result.error->message : "");
    EXPECT_FALSE(result.error);
    return result.catalogue ? *result.catalogue : Catalogue();
}

// Lists the seven numbers in the order the file gives them, so one vector comparison covers a
// whole record. That comparison uses == on floats: -0 equals 0, which the layout test relies on
// where one text writes reserved5 as -0 and the reference writes 0. Tests that care about the sign
// of zero compare bits instead.
std::vector<float> numbersOf(const CameraRecord& c)
{
    return {c.pixelsH, c.pixelsV, c.pixelSizeH, c.pixelSizeV, c.reserved5, c.reserved6, c.maxFrequency};
}

// Lists the eleven lens numbers in file order. The limits test further down depends on this order
// when it compares a record with a literal list, so a field moved here must move there as well.
std::vector<float> numbersOf(const LensRecord& l)
{
    return {l.reserved1, l.reserved2,   l.fNumber,   l.focalLength, l.spectralMin, l.spectralMax,
            l.reserved7, l.minDistance, l.reserved9, l.fovFactorH,  l.fovFactorV};
}

// Compares two catalogues record by record. The ASSERTs leave only this helper, not the test that
// called it, so after a count mismatch the records are not indexed out of range and the caller's
// loop still tries its next layout. The label tells which layout failed.
void expectSameCatalogue(const Catalogue& actual, const Catalogue& expected, const std::string& label)
{
    ASSERT_EQ(actual.cameraCount(), expected.cameraCount()) << label;
    ASSERT_EQ(actual.lensCount(), expected.lensCount()) << label;
    for (int c = 0; c < expected.cameraCount(); ++c) {
        EXPECT_EQ(actual.camera(c).name, expected.camera(c).name) << label;
        EXPECT_EQ(numbersOf(actual.camera(c)), numbersOf(expected.camera(c))) << label;
        // The raw code is compared, not the LensFit made from it, because several codes share one
        // LensFit: 0 and 4 both give NotOffered, and a mix-up between them would go unnoticed.
        for (int l = 0; l < expected.lensCount(); ++l)
            EXPECT_EQ(actual.fitCode(c, l), expected.fitCode(c, l)) << label;
    }
    for (int l = 0; l < expected.lensCount(); ++l) {
        EXPECT_EQ(actual.lens(l).name, expected.lens(l).name) << label;
        EXPECT_EQ(numbersOf(actual.lens(l)), numbersOf(expected.lens(l))) << label;
    }
}

// Two cameras, two lenses, in the plainest layout.
const char* const kReference = "2 2\n"
                               "Cam A\n"
                               "384 288 0.017 0.017 0 0 60\n"
                               "1 2\n"
                               "Cam B \n"
                               "1 512 0.025 0.05 0 0 2000\n"
                               "0 3\n"
                               "2\n"
                               "LW 24\xB0\n"
                               "0 0 1.0 15.0 8.0 14.0 0 0.3 0 0.04 0.03\n"
                               "Close-up\n"
                               "0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 0\n";

} // namespace

// Parses the reference once, checks a few of its values directly, and then holds the other layouts
// against it. Without the direct checks, a reader that went wrong in the same way for all layouts
// would still pass.
TEST(CatalogueLoader, ReadsEveryLayoutOfTheSameCatalogueAlike)
{
    struct Case
    {
        const char* label;
        std::string text;
    };
    // A number may be followed by spaces, tabs, vertical tabs, form feeds or line ends alike, so a
    // record's numbers may be spread over lines. Names are bound to lines: looking for a name
    // drops what is left of the current line, which is how "2 2   trailing words" still leads to
    // "Cam A" as the first name.
    const Case cases[] = {
        {"CR LF line ends",
         "2 2\r\nCam A\r\n384 288 0.017 0.017 0 0 60\r\n1 2\r\nCam B \r\n1 512 0.025 0.05 0 0 2000\r\n0 3\r\n"
         "2\r\nLW 24\xB0\r\n0 0 1.0 15.0 8.0 14.0 0 0.3 0 0.04 0.03\r\nClose-up\r\n0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 "
         "0\r\n"},
        {"numbers on seven lines, fit codes on the number line, no final line feed",
         "2 2\nCam A\n384\n288\n0.017\n0.017\n0\n0\n60 1 2\nCam B \n1 512 0.025 0.05 0 0 2000 0 3\n"
         "2\nLW 24\xB0\n0 0 1.0 15.0\n8.0 14.0\n0 0.3 0 0.04 0.03\nClose-up\n0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 0"},
        {"signs, exponents, tabs, blank lines between numbers, rest of a line skipped",
         "2 2   trailing words\nCam A\n+384 2.88e2\t0.017 17e-3 -0 0 60\n\n 1 2\nCam B \n1 512 .025 0.05 0 0 2000\n0 "
         "3\n"
         "2\nLW 24\xB0\n0 0 1 15 8 14 0 0.3 0 4e-2 0.03\nClose-up\n0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 0\n"},
        {"vertical tabs and form feeds between numbers",
         "2\v2\nCam A\n384\f288 0.017\v0.017 0 0 60\f\n1\v2\nCam B \n1 512 0.025 0.05 0 0 2000\n0\f3\n"
         "2\nLW 24\xB0\n0 0 1.0 15.0 8.0 14.0 0 0.3 0 0.04 0.03\nClose-up\n0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 0\n"},
    };
    Catalogue reference = parsed(kReference);
    ASSERT_EQ(reference.cameraCount(), 2);
    // The trailing space belongs to the name and must survive; trimming would turn "Cam B " into a
    // different name.
    EXPECT_EQ(reference.camera(1).name, "Cam B ");
    EXPECT_EQ(reference.lens(0).name, "LW 24\xB0");
    EXPECT_FLOAT_EQ(reference.lens(0).fovFactorH, 0.04f);
    // Checks that the fit codes are stored by camera first and lens second: Cam B has the row "0
    // 3", so its second lens is the close-up one, while Cam A has code 2 for the same lens.
    EXPECT_EQ(reference.fit(1, 1), LensFit::CloseUp);
    for (const Case& c : cases)
        expectSameCatalogue(parsed(c.text), reference, c.label);
}

// Puts different name lines in front of the same seven numbers. Each case checks both the name and
// the last number after it, so a name that swallows too much or too little shows up even if the
// name itself looks right.
TEST(CatalogueLoader, TakesTheWholeLineAsTheName)
{
    const std::string exactly48 = "Camera name of exactly forty-eight characters   ";
    // Guards the literal above: the case is only worth having if the text, with its three trailing
    // spaces, is 48 bytes long.
    ASSERT_EQ(exactly48.size(), 48u);
    // 190 letters and nine more bytes: digits between spaces, a byte above 0x7F and two trailing
    // spaces. The end of the name is thus easy to tell from its middle if a reader cuts it short.
    const std::string long200 = std::string(190, 'x') + " 0123 \xB0  ";
    struct Case
    {
        std::string line;
        std::string name;
    };
    const Case cases[] = {
        {exactly48 + "\n", exactly48},
        {exactly48 + "\r\n", exactly48},
        {long200 + "\n", long200},
        {"\n", ""},                           // an empty line is an empty name
        {"1 2 3\n", "1 2 3"},                 // a name line is never read as numbers
        {"Lumaro\rTX\r\r\n", "Lumaro\rTX\r"}, // only the CR of the line end goes
    };
    for (const Case& c : cases) {
        // With a lens count of 0 the camera has no fit codes, so the restated count 0 follows its
        // seven numbers directly.
        Catalogue catalogue = parsed("1 0\n" + c.line + "1 2 3 4 5 6 7\n0\n");
        ASSERT_EQ(catalogue.cameraCount(), 1) << c.name;
        EXPECT_EQ(catalogue.camera(0).name, c.name);
        // Shows that reading resumed on the line after the name. If the name line "1 2 3" were
        // read as numbers, the seven fields would be 1 2 3 1 2 3 4 and maxFrequency would be 4
        // instead of 7.
        EXPECT_EQ(catalogue.camera(0).maxFrequency, 7.0f) << c.name;
    }
}

TEST(CatalogueLoader, EmptyCatalogueIsValid)
{
    // The second text has all three counts on one line. With no camera there is no name line to
    // move on to, so nothing skips the rest of the line and the restated lens count is simply the
    // next number.
    for (const char* text : {"0 0\n0\n", "0 0 0", "0 0\r\n0\r\n"}) {
        Catalogue catalogue = parsed(text);
        EXPECT_EQ(catalogue.cameraCount(), 0) << text;
        EXPECT_EQ(catalogue.lensCount(), 0) << text;
    }
}

// The lens count is given twice; counts that differ mean a lens was added or removed in one
// place only, and would drop lenses or leave them offered to no camera without a word.
TEST(CatalogueLoader, RestatedLensCountMustEqualTheFirst)
{
    const char* const camera = "1 2\nCam\n1 2 3 4 5 6 7 1 2\n";
    const char* const lens = "0 0 1 2 3 4 5 6 7 8 9\n";

    Catalogue same = parsed(std::string(camera) + "2\nL1\n" + lens + "L2\n" + lens);
    ASSERT_EQ(same.lensCount(), 2);
    EXPECT_EQ(same.lens(1).name, "L2");
    // The last field of the last lens: 9 here means that both records were read with eleven
    // numbers each and that neither ran into the other.
    EXPECT_EQ(same.lens(1).fovFactorV, 9.0f);
    EXPECT_EQ(same.fit(0, 0), LensFit::Standard);
    EXPECT_EQ(same.fit(0, 1), LensFit::Optional);

    const std::pair<std::string, std::string> cases[] = {
        {std::string(camera) + "1\nL1\n" + lens + "L2\n" + lens,
         "data.txt:4: the restated lens count 1 differs from the lens count 2 on line 1"},
        {std::string(camera) + "3\nL1\n" + lens + "L2\n" + lens + "L3\n" + lens,
         "data.txt:4: the restated lens count 3 differs from the lens count 2 on line 1"},
        {"\n  0\n 11\n\n3\n", "data.txt:5: the restated lens count 3 differs from the lens count 11 on line 3"},
        {"0 5\r\n0\r\n", "data.txt:2: the restated lens count 0 differs from the lens count 5 on line 1"},
    };
    for (const auto& [text, message] : cases) {
        CatalogueLoadResult result = ParseCatalogue(text, "data.txt");
        ASSERT_TRUE(result.error) << message;
        EXPECT_EQ(result.error->message, message);
    }
}

// Gives one camera six lenses whose codes lie inside and outside the range 1 to 3. An unknown code
// is no error: the lens loads and fit() reports NotOffered, while fitCode() still returns the
// number from the file.
TEST(CatalogueLoader, OnlyCodesOneToThreeOfferALens)
{
    std::string text = "1 6\nCam\n1 2 3 4 5 6 7\n1 2 3 4 -1 0\n6\n";
    for (int l = 0; l < 6; ++l)
        text += "L\n0 0 1 15 8 14 0 0.3 0 0 0\n";
    Catalogue catalogue = parsed(text);
    const LensFit fits[] = {LensFit::Standard,   LensFit::Optional,   LensFit::CloseUp,
                            LensFit::NotOffered, LensFit::NotOffered, LensFit::NotOffered};
    const std::int32_t codes[] = {1, 2, 3, 4, -1, 0};
    for (int l = 0; l < 6; ++l) {
        EXPECT_EQ(catalogue.fit(0, l), fits[l]) << l;
        EXPECT_EQ(catalogue.fitCode(0, l), codes[l]) << l;
    }
}

// Builds a catalogue of 60 cameras and 25 lenses, 1500 fit codes in all, and looks mainly at the
// last records, where a fixed-size table would fail first.
TEST(CatalogueLoader, HasNoFixedCapacityAndKeepsDuplicateNames)
{
    const int cameras = 60;
    const int lenses = 25;
    std::string text = std::to_string(cameras) + " " + std::to_string(lenses) + "\n";
    for (int c = 0; c < cameras; ++c) {
        // All cameras share one name, so pixelsH tells them apart. It is the index plus 2: the
        // last camera, index 59, has 61, which is the cameras + 1 expected below. Had equal names
        // been merged, the camera count would be wrong.
        text += "Twin\n" + std::to_string(c + 2) + " 2 0.017 0.017 0 0 50\n";
        for (int l = 0; l < lenses; ++l)
            text += "2 ";
        text += "\n";
    }
    text += std::to_string(lenses) + "\n";
    // The focal length is the index plus 5, so the last lens, index 24, has 29, the lenses + 4
    // expected below.
    for (int l = 0; l < lenses; ++l)
        text += "Lens " + std::to_string(l) + "\n0 0 1 " + std::to_string(l + 5) + " 8 14 0 0.3 0 0 0\n";

    Catalogue catalogue = parsed(text);
    ASSERT_EQ(catalogue.cameraCount(), cameras);
    ASSERT_EQ(catalogue.lensCount(), lenses);
    EXPECT_EQ(catalogue.camera(0).name, catalogue.camera(cameras - 1).name);
    EXPECT_EQ(catalogue.camera(cameras - 1).pixelsH, float(cameras + 1));
    EXPECT_EQ(catalogue.lens(lenses - 1).focalLength, float(lenses + 4));
    int offered = 0;
    // Each comparison adds 0 or 1, so the sum reaches 25 only if the last camera's whole row of
    // codes was kept.
    for (int l = 0; l < lenses; ++l)
        offered += catalogue.fit(cameras - 1, l) == LensFit::Optional;
    EXPECT_EQ(offered, lenses);
}

// Pairs broken texts with the exact message expected, which reads file, line, record and then
// problem. The record part is left out for counts, and gives only the record's number as long as
// its name has not been read.
TEST(CatalogueLoader, RejectsBadInputWithOneClearError)
{
    struct Case
    {
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        // The counts.
        {"", 1, "data.txt:1: expected an integer for the camera count, found end of file"},
        // The UTF-8 byte-order mark is no part of the counts.
        {"\xEF\xBB\xBF"
         "1 0",
         1, "data.txt:1: camera 1: expected a name line, found end of file"},
        {"2.0 1\n", 1, "data.txt:1: expected an integer for the camera count, found \"2.0\""},
        {"1\n", 1, "data.txt:1: expected an integer for the lens count, found end of file"},
        {"-1 0\n0\n", 1, "data.txt:1: expected the camera count of 0 or more, found \"-1\""},
        {"0 -2\n0\n", 1, "data.txt:1: expected the lens count of 0 or more, found \"-2\""},
        {"0 0\n", 1, "data.txt:1: expected an integer for the restated lens count, found end of file"},
        {"0 0\n-1\n", 2, "data.txt:2: expected the restated lens count of 0 or more, found \"-1\""},
        // Camera records.
        {"2 0\nCam A\n384 288 0.017 0.017 0 0 60\nLS-256\n256 256\n0.025\n0,05 0 0 50\n0\n", 7,
         "data.txt:7: camera 2 \"LS-256\": expected a number for pixelSizeV, found \"0,05\""},
        {"1 0", 1, "data.txt:1: camera 1: expected a name line, found end of file"},
        {"1 0\r\n", 1, "data.txt:1: camera 1: expected a name line, found end of file"},
        {"1 0\nA\n1 2 3", 3, "data.txt:3: camera 1 \"A\": expected a number for pixelSizeV, found end of file"},
        {"1 0\nA\n1 2 3 4 5 6 50Hz\n0\n", 3,
         "data.txt:3: camera 1 \"A\": expected a number for maxFrequency, found \"50Hz\""},
        {"1 2\nA\n1 2 3 4 5 6 7 1 x\n", 3,
         "data.txt:3: camera 1 \"A\": expected an integer for the fit code of lens 2, found \"x\""},
        {"1 2\nA\n1 2 3 4 5 6 7\n1.5 1\n", 4,
         "data.txt:4: camera 1 \"A\": expected an integer for the fit code of lens 1, found \"1.5\""},
        {"1 0\n\x01\x7F\n1 2 3 4 5 6\n\n", 4,
         "data.txt:4: camera 1 \"\\x01\\x7F\": expected a number for maxFrequency, found end of file"},
        // An empty line before a name is taken as the name; the name is then no number.
        {"2 0\nA\n1 2 3 4 5 6 7\n\nB\n1 2 3 4 5 6 7\n0\n", 5,
         "data.txt:5: camera 2 \"\": expected a number for pixelsH, found \"B\""},
        // Lens records.
        {"0 1\n1\n", 2, "data.txt:2: lens 1: expected a name line, found end of file"},
        {"0 1\n1\nL\n0 0 1", 4, "data.txt:4: lens 1 \"L\": expected a number for focalLength, found end of file"},
        {"0 2\n2\nL\n0 0 1 2 3 4 5 6 7 8 9\n" + std::string(80, 'N') + "\n0 0 0.5 - 3\n", 6,
         "data.txt:6: lens 2 \"" + std::string(64, 'N') + "...\": expected a number for focalLength, found \"-\""},
        // Huge counts in a short file end early; nothing is reserved for them.
        {"2147483647 0\nA\n1 2 3 4 5 6 7\n", 3, "data.txt:3: camera 2: expected a name line, found end of file"},
        {"1 99999999999\nA\n1 2 3 4 5 6 7 1 1\n", 3,
         "data.txt:3: camera 1 \"A\": expected an integer for the fit code of lens 3, found end of file"},
        {"0 2000000000\n2000000000\nL\n0 0 1 15 8 14 0 0.3 0 0 0\n", 4,
         "data.txt:4: lens 2: expected a name line, found end of file"},
    };
    for (const Case& c : cases) {
        CatalogueLoadResult result = ParseCatalogue(c.text, "data.txt");
        // A failed load hands over no partial catalogue, even when several records before the
        // error were good.
        EXPECT_FALSE(result.catalogue) << c.message;
        ASSERT_TRUE(result.error) << c.message;
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::Malformed);
        // File and line are also checked as fields of their own, since a caller may use them
        // without taking the message apart.
        EXPECT_EQ(result.error->file, "data.txt");
        EXPECT_EQ(result.error->line, c.line) << c.message;
        EXPECT_EQ(result.error->message, c.message);
    }
}

// Passes views that end in the middle of a longer string, where no terminating zero marks the end.
TEST(CatalogueLoader, ReadsNothingBeyondTheEndOfTheBytes)
{
    const std::string text = "0 1\n1\nL\n0 0 1 2 3 4 5 6 7 8 99";
    // The string ends in 99 and the view leaves out the last 9. A reader that runs on until a
    // non-digit or a zero byte, as strtof does, would return 99 instead of 9.
    Catalogue catalogue = parsed(std::string_view(text).substr(0, text.size() - 1));
    ASSERT_EQ(catalogue.lensCount(), 1);
    EXPECT_EQ(catalogue.lens(0).fovFactorV, 9.0f);

    CatalogueLoadResult cut = ParseCatalogue(std::string_view(text).substr(0, 8), "data.txt");
    ASSERT_TRUE(cut.error);
    EXPECT_EQ(cut.error->message, "data.txt:3: lens 1 \"L\": expected a number for reserved1, found end of file");
}

TEST(CatalogueLoader, MissingFileIsAnErrorOfItsOwn)
{
    for (std::string path : {std::string(LUMARO_BINARY_DIR "/no-such-folder/data.txt")}) {
        CatalogueLoadResult result = LoadCatalogue(path);
        EXPECT_FALSE(result.catalogue);
        ASSERT_TRUE(result.error) << path;
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::FileMissing);
        EXPECT_EQ(result.error->file, path);
        EXPECT_EQ(result.error->line, 0);
        // rfind with position 0 can match only at the very start, so this tests a prefix. The
        // wording after "cannot " is left open.
        EXPECT_EQ(result.error->message.rfind(path + ": cannot ", 0), 0u) << result.error->message;
        EXPECT_EQ(result.error->fullPath, path);
    }
}

// The message names the file as given; the full path is for a user who does not know the
// working folder (a start from the desktop menu).
TEST(CatalogueLoader, ErrorsGiveTheFullPath)
{
    // Read at run time because the tests may be started from different folders, and the relative
    // paths below are resolved against the folder in use.
    const std::string folder = std::filesystem::current_path().string();
    // The second path goes through a folder "sub" that need not exist, so the dots have to be
    // resolved in the text of the path alone. The third is absolute already and only loses its
    // "./" step.
    const std::pair<std::string, std::string> paths[] = {
        {"no-such-data.txt", folder + "/no-such-data.txt"},
        {"./sub/../no-such-data.txt", folder + "/no-such-data.txt"},
        {"/no-such-folder/./data.txt", "/no-such-folder/data.txt"},
    };
    for (const auto& [given, full] : paths) {
        CatalogueLoadResult result = LoadCatalogue(given);
        ASSERT_TRUE(result.error) << given;
        EXPECT_EQ(result.error->file, given);
        EXPECT_EQ(result.error->fullPath, full);
    }
}

TEST(CatalogueLoader, LoadsAFileAndNamesItByThePathGiven)
{
    const std::string path = LUMARO_BINARY_DIR "/catalogue_test_bad.txt";
    // Binary mode writes the CR LF pairs exactly as given, so the test covers such line ends in a
    // real file and not only in memory.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fputs("1 0\r\nA\r\n1 2 x\r\n", file);
    std::fclose(file);
    CatalogueLoadResult result = LoadCatalogue(path);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message, path + ":3: camera 1 \"A\": expected a number for pixelSizeH, found \"x\"");
    EXPECT_EQ(result.error->fullPath, path);
}

// Checks the sample data file itself more than the loader. It must go on offering one camera or
// lens of each kind the flags below collect, so an edit to the sample that drops the last of a
// kind fails here.
TEST(SampleCatalogue, HoldsEveryKindOfCameraAndLens)
{
    CatalogueLoadResult result = LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt");
    // The failure text is evaluated only when the assertion fails, which is when result.error is
    // expected to be set.
    ASSERT_TRUE(result.catalogue) << result.error->message;
    const Catalogue& catalogue = *result.catalogue;

    // The camera shown at start: a landscape area camera whose first lens is its standard one.
    const CameraRecord& first = catalogue.camera(0);
    EXPECT_GT(first.pixelsH, first.pixelsV);
    EXPECT_GT(first.pixelsV, 1.0f);
    EXPECT_EQ(catalogue.fit(0, 0), LensFit::Standard);

    // Each flag is gathered with |= over all cameras, so one camera of the kind is enough, and one
    // camera may set several flags. The limits checked in the same loop apply to each camera
    // alike.
    bool square = false, portrait = false, verticalLine = false, horizontalLine = false, mixed = false;
    for (int c = 0; c < catalogue.cameraCount(); ++c) {
        const CameraRecord& camera = catalogue.camera(c);
        SCOPED_TRACE(camera.name);
        // The conditions on more than one pixel keep line cameras out of the area kinds: 1 by 512
        // is a vertical line and not a portrait camera.
        square |= camera.pixelsH == camera.pixelsV && camera.pixelsH > 1;
        portrait |= camera.pixelsV > camera.pixelsH && camera.pixelsH > 1;
        verticalLine |= camera.pixelsH == 1 && camera.pixelsV > 1;
        horizontalLine |= camera.pixelsV == 1 && camera.pixelsH > 1;
        EXPECT_EQ(camera.name.back() == '\r', false);
        EXPECT_TRUE(camera.pixelSizeH >= 0.012f && camera.pixelSizeH <= 0.05f);
        EXPECT_TRUE(camera.pixelSizeV >= 0.012f && camera.pixelSizeV <= 0.05f);
        EXPECT_TRUE(camera.maxFrequency >= 9 && camera.maxFrequency <= 2000);
        // Indexed by the numeric value of LensFit, which therefore has to stay within 0 to 3.
        // Entry 1 is the standard lens. The array is new for each camera, so \"mixed\" needs a
        // single camera that has all three kinds of lens, not three cameras with one each.
        bool codes[4] = {};
        for (int l = 0; l < catalogue.lensCount(); ++l)
            codes[static_cast<int>(catalogue.fit(c, l))] = true;
        EXPECT_TRUE(codes[1]) << "no standard lens";
        mixed |= codes[1] && codes[2] && codes[3];
    }
    EXPECT_TRUE(square && portrait && verticalLine && horizontalLine && mixed);

    bool closeUp = false, fovFactors = false, degreeSign = false;
    for (int l = 0; l < catalogue.lensCount(); ++l) {
        const LensRecord& lens = catalogue.lens(l);
        SCOPED_TRACE(lens.name);
        // Nothing in the lens record says that it is a close-up lens; only the fit codes do. All
        // cameras are therefore searched before the limits are chosen.
        bool isCloseUp = false;
        for (int c = 0; c < catalogue.cameraCount(); ++c)
            isCloseUp |= catalogue.fit(c, l) == LensFit::CloseUp;
        closeUp |= isCloseUp;
        fovFactors |= lens.fovFactorH != 0 || lens.fovFactorV != 0;
        degreeSign |= lens.name.back() == '\xB0';
        EXPECT_TRUE(lens.minDistance >= 0.2f && lens.minDistance <= 1.0f);
        // For a close-up lens fNumber holds the magnification and focalLength the resolution, for
        // instance 0.5 and 0.034 in the reference text above. The focal length range of 5 to 100
        // would wrongly reject such a lens.
        if (isCloseUp) {
            EXPECT_TRUE(lens.fNumber > 0 && lens.fNumber <= 2) << "magnification";
        } else {
            EXPECT_TRUE(lens.focalLength >= 5 && lens.focalLength <= 100);
            EXPECT_TRUE(lens.spectralMin < lens.spectralMax);
        }
    }
    EXPECT_TRUE(closeUp && fovFactors && degreeSign);
}

// A value the program would take for a number the file did not mean is refused like a
// decimal comma, naming the file, the line, the record and the field.
TEST(CatalogueLoader, RefusesNumbersThatAreNoDecimalOrThatSinglePrecisionCannotHold)
{
    struct Case
    {
        const char* value;
        std::string error; // after "data.txt:3: camera 1 "A": "
    };
    // Two kinds of refusal. Words and hexadecimal forms, which strtof would accept, are no numbers
    // here. Decimal forms are out of range if they overflow, as 3.5e38 does above the largest
    // float of about 3.4028e38, or if a value other than zero would become 0, as 1e-50 would.
    const Case cases[] = {
        {"nan", "expected a number for pixelSizeH, found \"nan\""},
        {"-NaN", "expected a number for pixelSizeH, found \"-NaN\""},
        {"inf", "expected a number for pixelSizeH, found \"inf\""},
        {"-infinity", "expected a number for pixelSizeH, found \"-infinity\""},
        {"0x10", "expected a number for pixelSizeH, found \"0x10\""},
        {"0x1p-4", "expected a number for pixelSizeH, found \"0x1p-4\""},
        {"1e999", "the number for pixelSizeH is out of range: \"1e999\""},
        {"3.5e38", "the number for pixelSizeH is out of range: \"3.5e38\""},
        {"-1e39", "the number for pixelSizeH is out of range: \"-1e39\""},
        {"1e-50", "the number for pixelSizeH is out of range: \"1e-50\""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("1 0\nA\n384 288 ") + c.value + " 0.017 0 0 60\n0\n";
        CatalogueLoadResult result = ParseCatalogue(text, "data.txt", 1252);
        ASSERT_TRUE(result.error) << c.value;
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::Malformed);
        EXPECT_EQ(result.error->line, 3) << c.value;
        EXPECT_EQ(result.error->message, "data.txt:3: camera 1 \"A\": " + c.error);
    }
    // Lens fields alike, and what single precision does hold still reads.
    CatalogueLoadResult lens = ParseCatalogue("0 1\n1\nL\n0 0 1 15 8 14 0 nan 0 0 0\n", "data.txt", 1252);
    ASSERT_TRUE(lens.error);
    EXPECT_EQ(lens.error->message, "data.txt:4: lens 1 \"L\": expected a number for minDistance, found \"nan\"");
    // 1e-38 lies below the smallest normal float and is still accepted, and 0e999 is plain zero
    // despite its exponent. The negative value and the zero sit in the two reserved fields because
    // the other camera fields have lower limits that would refuse them.
    Catalogue extremes = parsed("1 0\nA\n3.4e38 1. 1e-38 +.5 -3.4e38 0e999 1E3\n0\n");
    EXPECT_EQ(numbersOf(extremes.camera(0)),
              (std::vector<float>{3.4e38f, 1.0f, 1e-38f, 0.5f, -3.4e38f, 0.0f, 1000.0f}));
}

// Every form "%f" reads in the C locale, taken whole, has the value strtof gives it: the
// nearest float, a tie going to the even one, for short numbers and long ones alike.
TEST(CatalogueLoader, ReadsEveryDecimalFormToTheNearestFloat)
{
    struct Case
    {
        const char* text;
        float value;
    };
    // Above 2^24 neighbouring floats are 2 apart, so odd whole numbers are ties. 16777217 lies
    // between 16777216 and 16777218 and goes down to the even one; 16777219 lies between 16777218
    // and 16777220 and goes up. The two would not both come out right if ties were simply rounded
    // in one direction.
    const Case cases[] = {
        {"384", 384.0f},
        {"+384", 384.0f},
        {"00012", 12.0f},
        {"-0.017", -0.017f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-0", -0.0f},
        {"-0.0e5", -0.0f},
        {"0e99999999999", 0.0f},
        {"1E+3", 1000.0f},
        {"1e-0", 1.0f},
        {"1e0010", 1e10f},
        {"1e11", 1e11f},
        {"12345678e-10", 12345678e-10f},
        {"0.0000000001", 1e-10f},
        {"0.00000000001", 1e-11f},
        {"14.000000000000000000", 14.0f},
        // From 2^24 on not every whole number is a float.
        {"16777216", 16777216.0f},
        {"16777217", 16777216.0f},
        {"16777219", 16777220.0f},
        {"167772170e-1", 16777216.0f},
        // 3355443.1 is 0.1 above a multiple of 0.25, the spacing of floats there.
        {"3355443.1", 3355443.0f},
        // 1 + 2^-24 lies halfway between 1 and the next float; a digit more is above it.
        {"1.000000059604644775390625", 1.0f},
        {"1.000000059604644775390626", 1.0000001f},
        {"0.1000000000000000055511151231257827", 0.1f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
    };
    for (const Case& c : cases) {
        // The number under test goes into reserved1, which has no limits of its own, so zeros,
        // negative values and the smallest floats get through to the comparison.
        const Catalogue catalogue = parsed(std::string("0 1\n1\nL\n") + c.text + " 0 1 15 8 14 0 0.3 0 0 0\n");
        ASSERT_EQ(catalogue.lensCount(), 1) << c.text;
        // Compares bits because == takes -0 and 0 for equal, and a lost minus sign in "-0.0e5"
        // would pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(catalogue.lens(0).reserved1), std::bit_cast<std::uint32_t>(c.value))
            << c.text << " read as " << catalogue.lens(0).reserved1;
    }

    struct Refused
    {
        const char* text;
        std::string error; // after "data.txt:4: lens 1 "L": "
    };
    // Takes the text as the message shows it, which can differ from the input: a control byte is
    // written as an escape, and a long number is cut and ends in dots.
    const auto notANumber = [](const std::string& shown) {
        return "expected a number for reserved1, found \"" + shown + "\"";
    };
    const auto outOfRange = [](const std::string& shown) {
        return "the number for reserved1 is out of range: \"" + shown + "\"";
    };
    // The whole text up to the next separator has to be one number. Reading as far as possible
    // would accept 1.2 from \"1.2.3\" and leave \".3\" for the next field. The range cases sit
    // next to accepted ones: 3.4028235e38 still rounds to the largest float while 3.4028236e38
    // does not, and 1e-45 rounds to the smallest float while 1e-46 would round to 0.
    const Refused refused[] = {
        {"+", notANumber("+")},
        {"-", notANumber("-")},
        {".", notANumber(".")},
        {"+.", notANumber("+.")},
        {"e5", notANumber("e5")},
        {"1e", notANumber("1e")},
        {"1e+", notANumber("1e+")},
        {"1.2.3", notANumber("1.2.3")},
        {"1e5.5", notANumber("1e5.5")},
        {"1e5e5", notANumber("1e5e5")},
        {"1,5", notANumber("1,5")},
        {"1d5", notANumber("1d5")},
        {"--5", notANumber("--5")},
        {"+-5", notANumber("+-5")},
        {"5-", notANumber("5-")},
        {"0x", notANumber("0x")},
        {"5\x01", notANumber("5\\x01")},
        {"3.4028236e38", outOfRange("3.4028236e38")},
        {"1e99999999999", outOfRange("1e99999999999")},
        {"1e-46", outOfRange("1e-46")},
        {"-1e-99999999999", outOfRange("-1e-99999999999")},
        {"0.00000000000000000000000000000000000000000000000001", outOfRange("0.000000000000000000000000000000...")},
    };
    for (const Refused& r : refused) {
        const std::string text = std::string("0 1\n1\nL\n") + r.text + " 0 1 15 8 14 0 0.3 0 0 0\n";
        CatalogueLoadResult result = ParseCatalogue(text, "data.txt", 1252);
        ASSERT_TRUE(result.error) << r.text;
        EXPECT_EQ(result.error->message, "data.txt:4: lens 1 \"L\": " + r.error);
    }
}

// Around the limits of what single precision holds exactly, digits and powers of ten alike,
// every number has the value strtof gives it in the C locale.
TEST(CatalogueLoader, ReadsNumbersAroundTheExactLimitsAsStrtofDoes)
{
    // Collects all combinations first, so that they can be read as the lenses of one catalogue
    // instead of one parse per number.
    std::vector<std::string> numbers;
    // Most of these lie close to 2^24 = 16777216, up to which a float holds all whole numbers, or
    // have more digits than that, so the digits alone no longer fit exactly.
    for (const char* digits : {"1", "7", "9999999", "16777215", "16777216", "16777217", "16777219", "33554431",
                               "99999999", "123456789", "3355443100"}) {
        const std::string whole = digits;
        // Moves the decimal point three digits at a time, starting before the first digit: 9999999
        // gives .9999999, 999.9999 and 999999.9. A reader has to combine these places with the
        // written exponent.
        for (std::size_t point = 0; point <= whole.size(); point += 3) {
            const std::string mantissa = whole.substr(0, point) + "." + whole.substr(point);
            // The range goes past 10^10 in both directions, the largest power of ten a float holds
            // exactly. Beyond it, a single float multiplication or division by the power may round
            // twice and miss the nearest value.
            for (int exponent = -13; exponent <= 13; ++exponent)
                numbers.push_back(mantissa + "e" + std::to_string(exponent));
        }
    }
    std::string text = "0 " + std::to_string(numbers.size()) + "\n" + std::to_string(numbers.size()) + "\n";
    // Each number is written twice, the second time with a minus sign, into the two reserved
    // fields, which accept both signs.
    for (const std::string& number : numbers)
        text += "L\n" + number + " -" + number + " 1 15 8 14 0 0.3 0 0 0\n";
    const Catalogue catalogue = parsed(text);
    ASSERT_EQ(catalogue.lensCount(), static_cast<int>(numbers.size()));
    for (std::size_t l = 0; l < numbers.size(); ++l) {
        // strtof follows the locale's decimal point, so the expected values hold only while the
        // test program stays in the C locale it starts in.
        const float expected = std::strtof(numbers[l].c_str(), nullptr);
        const LensRecord& lens = catalogue.lens(static_cast<int>(l));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(lens.reserved1), std::bit_cast<std::uint32_t>(expected)) << numbers[l];
        EXPECT_EQ(std::bit_cast<std::uint32_t>(lens.reserved2), std::bit_cast<std::uint32_t>(-expected)) << numbers[l];
    }
}

// Counts and fit codes read as "%d" does, with their value as written (held at the ends of
// the 32-bit range), and nothing but a whole number is one.
TEST(CatalogueLoader, ReadsFitCodesAsWrittenAndRefusesWhatIsNoWholeNumber)
{
    const auto withCode = [](const std::string& code) {
        return "1 1\nCam\n384 288 0.017 0.017 0 0 60 " + code + "\n1\nL\n0 0 1 15 8 14 0 0.3 0 0 0\n";
    };
    // Out-of-range whole numbers are no error but stop at the nearest end: 2147483648 is one too
    // many and becomes 2147483647. This differs from the decimal fields, where a number too large
    // is refused.
    const std::pair<const char*, std::int32_t> codes[] = {
        {"+2", 2},
        {"-0", 0},
        {"007", 7},
        {"1000", 1000},
        {"-70000", -70000},
        {"2147483648", std::numeric_limits<std::int32_t>::max()},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [code, value] : codes) {
        const Catalogue catalogue = parsed(withCode(code));
        ASSERT_EQ(catalogue.cameraCount(), 1) << code;
        EXPECT_EQ(catalogue.fitCode(0, 0), value) << code;
        // Of these codes only \"+2\" has the value 2; the others fall outside 1 to 3, so the lens
        // is not offered.
        EXPECT_EQ(catalogue.fit(0, 0), value == 2 ? LensFit::Optional : LensFit::NotOffered) << code;
    }
    // \"1.0\" and \"1e2\" have whole values, yet the form counts: a point, an exponent or a
    // trailing character makes the code unreadable as an integer.
    for (const char* code : {"+", "-", "1.0", "2x", "0x1", "1e2", "2,"}) {
        CatalogueLoadResult result = ParseCatalogue(withCode(code), "data.txt", 1252);
        ASSERT_TRUE(result.error) << code;
        EXPECT_EQ(result.error->message, std::string("data.txt:3: camera 1 \"Cam\": expected an integer for the fit "
                                                     "code of lens 1, found \"")
                                             + code + "\"");
    }
}

// A value no camera or lens can have gives plausible but wrong results (a negative angle, a
// frequency below 0, a pair that "fits" with an area of ---), so it is refused like a number
// that does not parse, with the value as the file writes it.
TEST(CatalogueLoader, RefusesValuesNoCameraOrLensCanHave)
{
    const auto camera = [](const std::string& numbers) {
        return "2 0\nCam A\n384 288\n0.017 0.017 0 0 60\nLS-256\n256 256\n" + numbers + "\n0\n";
    };
    // A close-up lens keeps its magnification, resolution and working distance in the same
    // fields, under the same limits.
    const auto lens = [](const std::string& numbers) {
        return "1 1\nCam\n384 288 0.017 0.017 0 0 60 3\n1\nClose-up\n" + numbers + "\n";
    };
    struct Case
    {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {camera("-0.05 0.05 0 0 50"),
         "data.txt:7: camera 2 \"LS-256\": pixelSizeH must be greater than 0, found -0.05"},
        {camera("0.05 0 0 0 50"), "data.txt:7: camera 2 \"LS-256\": pixelSizeV must be greater than 0, found 0"},
        {camera("0.05 -0 0 0 50"), "data.txt:7: camera 2 \"LS-256\": pixelSizeV must be greater than 0, found -0"},
        {camera("0.05 0.05 0 0 -2000"),
         "data.txt:7: camera 2 \"LS-256\": maxFrequency must be greater than 0, found -2000"},
        {camera("0.05 0.05 0 0 0"), "data.txt:7: camera 2 \"LS-256\": maxFrequency must be greater than 0, found 0"},
        {"1 0\nA\n0 288 0.017 0.017 0 0 60\n0\n", "data.txt:3: camera 1 \"A\": pixelsH must be at least 1, found 0"},
        {"1 0\nA\n384\n0.5 0.017 0.017 0 0 60\n0\n",
         "data.txt:4: camera 1 \"A\": pixelsV must be at least 1, found 0.5"},
        {lens("0 0 0 0.034 8 14 0 0.2 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": fNumber must be greater than 0, found 0"},
        {lens("0 0 0.5 -15 8 14 0 0.2 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": focalLength must be greater than 0, found -15"},
        {lens("0 0 0.5 0.034 14 8 0 0.2 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": spectralMin must be below spectralMax, found 14 and 8"},
        {lens("0 0 0.5 0.034 8\n8.0 0 0.2 0 0 0"),
         "data.txt:7: lens 1 \"Close-up\": spectralMin must be below spectralMax, found 8 and 8.0"},
        {lens("0 0 0.5 0.034 8 14 0 -0.1 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": minDistance must be from 0 to 100000 m, found -0.1"},
        {lens("0 0 0.5 0.034 8 14 0 1e15 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": minDistance must be from 0 to 100000 m, found 1e15"},
        {lens("0 0 0.5 0.034 8 14 0 0.2 0 -1 0"),
         "data.txt:6: lens 1 \"Close-up\": fovFactorH must be greater than -1, found -1"},
        {lens("0 0 0.5 0.034 8 14 0 0.2 0 0 -1.5"),
         "data.txt:6: lens 1 \"Close-up\": fovFactorV must be greater than -1, found -1.5"},
        // The first impossible value of the file is the one named.
        {lens("0 0 -1 -2 8 14 0 0.2 0 0 0"),
         "data.txt:6: lens 1 \"Close-up\": fNumber must be greater than 0, found -1"},
    };
    for (const Case& c : cases) {
        CatalogueLoadResult result = ParseCatalogue(c.text, "data.txt", 1252);
        ASSERT_TRUE(result.error) << c.message;
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::Malformed);
        EXPECT_EQ(result.error->message, c.message);
    }

    // The limits themselves are values a lens may have; reserved fields hold anything, and
    // notes after a record's last number stay unread.
    Catalogue limits = parsed("1 2  notes: pitch -1\nA\n1 1 1e-38 0.017 -5 -1e38 1e-30 1 2\n2\n"
                              "L\n-7 -8 1e-30 1e-30 -3 -2.99 -9 100000 -1 -0.99 -0.5  was 0 0 0 (old)\n"
                              "M\n0 0 1 15 8 14 0 0 0 0 0\n");
    EXPECT_EQ(numbersOf(limits.camera(0)), (std::vector<float>{1, 1, 1e-38f, 0.017f, -5, -1e38f, 1e-30f}));
    // The numbers after fovFactorV, \"was 0 0 0 (old)\", leave no trace here, and the next name is
    // still found on the line below them.
    EXPECT_EQ(numbersOf(limits.lens(0)),
              (std::vector<float>{-7, -8, 1e-30f, 1e-30f, -3, -2.99f, -9, 100000, -1, -0.99f, -0.5f}));
    // The lower end of the distance range, 0, is allowed; the first lens holds the upper end,
    // 100000.
    EXPECT_EQ(limits.lens(1).minDistance, 0.0f);
}

// Linux editors save UTF-8; the names reach the program in its code page, as a Windows-1252
// file's bytes always have.
TEST(CatalogueLoader, ConvertsUtf8ToTheCodePageAndKeepsWindows1252Bytes)
{
    // Builds a file that differs only in the lens name. The rest is ASCII and has the same bytes
    // in the encodings tried below.
    const auto withLensName = [](const std::string& name) {
        return "1 1\nCam\n384 288 0.017 0.017 0 0 60\n1\n1\n" + name + "\n0 0 1 15 8 14 0 0.3 0 0 0\n";
    };
    struct Case
    {
        const char* label;
        std::string file;
        int codePage;
        std::string lensName;
    };
    // Without a byte-order mark the bytes themselves decide: C2 B0 is valid UTF-8 and is
    // converted, while a lone B0 or FC is not, so that file is taken as Windows-1252 and its bytes
    // are kept. The converted length can change: the degree sign is one byte in code page 1252 and
    // two, 81 8B, in 932. Code page 65001 is UTF-8, so there the name stays as it is and only the
    // mark is dropped.
    const Case cases[] = {
        {"UTF-8", withLensName("LW 24\xC2\xB0"), 1252, "LW 24\xB0"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + withLensName("M\xC3\xBCller \xE2\x82\xAC"), 1252,
         "M\xFCller \x80"},
        {"ASCII with a byte-order mark", "\xEF\xBB\xBF" + withLensName("LW 24"), 1252, "LW 24"},
        {"Windows-1252", withLensName("LW 24\xB0 M\xFCller"), 1252, "LW 24\xB0 M\xFCller"},
        {"UTF-8 for Shift-JIS", withLensName("LW 24\xC2\xB0"), 932, "LW 24\x81\x8B"},
        {"UTF-8 for a UTF-8 program", "\xEF\xBB\xBF" + withLensName("LW 24\xC2\xB0"), 65001, "LW 24\xC2\xB0"},
    };
    for (const Case& c : cases) {
        CatalogueLoadResult result = ParseCatalogue(c.file, "data.txt", c.codePage);
        ASSERT_TRUE(result.catalogue) << c.label << ": " << result.error->message;
        EXPECT_EQ(result.catalogue->lens(0).name, c.lensName) << c.label;
        // The camera comes before the converted name and the fit code after the camera's numbers,
        // so both show that neither the mark nor the conversion shifted the rest of the file.
        EXPECT_EQ(result.catalogue->camera(0).name, "Cam") << c.label;
        EXPECT_EQ(result.catalogue->fit(0, 0), LensFit::Standard) << c.label;
    }
}

TEST(CatalogueLoader, RefusesTextsTheCodePageCannotHoldAndUtf16)
{
    // A complete catalogue with a restated lens count of 0. What the cases append comes after the
    // last record, and errors are still expected there: the encoding of the whole text is checked,
    // not only that of the parts that get parsed.
    const std::string head = "1 0\nCam\n384 288 0.017 0.017 0 0 60\n0\n";
    struct Case
    {
        std::string file;
        int codePage;
        int line;
        std::string message;
    };
    // The UTF-16 texts are given with their length, 8, since a zero byte would otherwise end the
    // string. They are split into pieces because \\0 followed directly by a digit would be read as
    // one octal escape. The last of them has no byte-order mark and is recognised all the same.
    const Case cases[] = {
        {"1 0\nCam \xE6\x97\xA5\n384 288 0.017 0.017 0 0 60\n0\n", 1252, 2,
         "data.txt:2: the character U+65E5 is not in code page 1252, the program's code page"},
        {"\xEF\xBB\xBF" + head + "1\nOK \xC2\xB0\n0 0 1 15\n8 14 0 0.3 0 0 0\nLens \xE2\x84\x83\n", 1252, 9,
         "data.txt:9: the character U+2103 is not in code page 1252, the program's code page"},
        {"\xEF\xBB\xBF" + head + "1\nL \xB0\n", 1252, 6,
         "data.txt:6: not valid UTF-8, although the file begins with the UTF-8 byte-order mark"},
        // A program in UTF-8 could not show a Windows-1252 byte: the name would lose it.
        {head + "1\nLW 24\xB0\n0 0 1 15 8 14 0 0.3 0 0 0\n", 65001, 6, "data.txt:6: not valid UTF-8 (byte 0xB0)"},
        {"1 0\nM\xFCller \xC2\xB0\n384 288 0.017 0.017 0 0 60\n0\n", 65001, 2,
         "data.txt:2: not valid UTF-8 (byte 0xFC)"},
        {std::string("\xFF\xFE"
                     "1\0 \0"
                     "0\0",
                     8),
         1252, 1, "data.txt:1: the file is saved as UTF-16; save it as UTF-8"},
        {std::string("\xFE\xFF\0"
                     "1\0 \0"
                     "0",
                     8),
         1252, 1, "data.txt:1: the file is saved as UTF-16; save it as UTF-8"},
        {std::string("1\0 \0"
                     "0\0\n\0",
                     8),
         1252, 1, "data.txt:1: the file is saved as UTF-16; save it as UTF-8"},
    };
    for (const Case& c : cases) {
        CatalogueLoadResult result = ParseCatalogue(c.file, "data.txt", c.codePage);
        ASSERT_TRUE(result.error) << c.message;
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::Malformed);
        EXPECT_EQ(result.error->line, c.line) << c.message;
        EXPECT_EQ(result.error->message, c.message);
    }
}

// Anything but a regular file of a catalogue's size is refused before it is read: /dev/zero
// would otherwise fill the memory, a FIFO would hold the program up.
TEST(CatalogueLoader, RefusesWhatIsNoRegularFileOrTooLarge)
{
    TemporaryFolder folder("lumaro-catalogue-test");
    const std::string fifo = folder.filePath("fifo").string();
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a loader that opened it in the plain way would hang this test instead of failing
    // it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.filePath("large.txt").string();
    {
        // The inner block closes the stream, which puts its bytes on disk before the file is
        // resized.
        std::ofstream file(large, std::ios::binary);
        file << "0 0\n0\n";
    }
    // Sparse: no disk space is taken.
    std::filesystem::resize_file(large, (std::uintmax_t{64} << 20) + 1);
    const std::string limit = folder.filePath("limit.txt").string();
    {
        std::ofstream file(limit, std::ios::binary);
        file << "0 0\n0\n";
    }
    // Exactly 67108864 bytes, one less than the file above. The added part reads as zero bytes,
    // which follow a complete empty catalogue.
    std::filesystem::resize_file(limit, std::uintmax_t{64} << 20);

    const std::pair<std::string, std::string> cases[] = {
        {folder.path().string(), "cannot read the file: it is a folder"},
        {"/dev/zero", "cannot read the file: it is not a regular file"},
        {fifo, "cannot read the file: it is not a regular file"},
        {large, "cannot read the file: it is larger than 64 MiB, far more than any catalogue"},
    };
    for (const auto& [path, reason] : cases) {
        CatalogueLoadResult result = LoadCatalogue(path);
        ASSERT_TRUE(result.error) << path;
        // Unreadable is kept apart from FileMissing: the path exists in these cases, but what it
        // leads to is not accepted.
        EXPECT_EQ(result.error->kind, CatalogueError::Kind::Unreadable) << path;
        EXPECT_EQ(result.error->message, path + ": " + reason);
        EXPECT_EQ(result.error->fullPath, path);
        EXPECT_EQ(result.error->line, 0);
    }

    // Exactly 64 MiB is read (what follows the last record is not looked at).
    CatalogueLoadResult atLimit = LoadCatalogue(limit);
    ASSERT_TRUE(atLimit.catalogue) << atLimit.error->message;
    EXPECT_EQ(atLimit.catalogue->cameraCount(), 0);
}

// The reader works in one pass: names and numbers of megabytes cost no more than their bytes.
// A reader that copied the rest of the file for each field would take minutes here.
TEST(CatalogueLoader, ReadsHugeNamesAndManyRecordsInOnePass)
{
    // The name is 8 MiB long and is used for the first camera and for the only lens, which stands
    // at the end. The unread rest of the text therefore stays above 8 MiB through all 20000
    // cameras. Copying it for each of their 160000 numbers would move more than a tebibyte.
    const std::string hugeName(8 << 20, 'N');
    std::string text = "20000 1\n" + hugeName + "\n";
    text += "384 288 0.017 0.017 0 0 60 1\n";
    for (int c = 1; c < 20000; ++c)
        text += "Camera " + std::to_string(c) + "\n384 288 0.017 0.017 0 0 60 1\n";
    // The focal length is written as 15. followed by 1048576 zeros. The zeros do not change the
    // value, so 15 is expected, but a reader with a fixed buffer for a number would cut it off or
    // fail.
    text += "1\n" + hugeName + "\n0 0 1 15." + std::string(1 << 20, '0') + " 8 14 0 0.3 0 0 0\n";
    Catalogue catalogue = parsed(text);
    ASSERT_EQ(catalogue.cameraCount(), 20000);
    EXPECT_EQ(catalogue.camera(0).name.size(), hugeName.size());
    // The last camera's name shows that the many short records after the huge one were read in
    // step. No time is measured; a slow reader would show only in how long the test runs.
    EXPECT_EQ(catalogue.camera(19999).name, "Camera 19999");
    EXPECT_EQ(catalogue.lens(0).name.size(), hugeName.size());
    EXPECT_EQ(catalogue.lens(0).focalLength, 15.0f);
}
