// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/resultlabels.h"
#include "calculation/fov/resulttexts.h"
#include "calculation/language/bilingualtext.h"
#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Gives the tests a common starting point for the ANSI code page, which is state outside the
// individual test.
class ResultTexts : public ::testing::Test
{
protected:
    // Runs before each test, so the expected bytes of the German texts depend neither on the
    // machine's setting nor on what an earlier test set.
    void SetUp() override { CodePage::setAnsi(1252); }
};

} // namespace

TEST_F(ResultTexts, AngleTextFollowsTheMultibyteCodePage)
{
    struct Case
    {
        double radians;
        int codePage;
        const char* expected;
    };
    // The degree sign follows the code page passed as argument, not the one set in SetUp. Code
    // page 1361 gets no sign at all, but the blank before it and the eight after it remain. An
    // angle of 0.5 rad reads 28.65 with the exact factor too, so only the 1.5 rad case pins the
    // factor. Values that are not finite lose the number but keep the sign and blanks.
    const Case cases[] = {
        {0.5, 0, "28.65 \xB0        "},
        {0.5, 932, "28.65 \x81\x8B        "},
        {0.5, 936, "28.65 \xA1\xE3        "},
        {0.5, 949, "28.65 \xA1\xC6        "},
        {0.5, 950, "28.65 \xA2\x58        "},
        {0.5, 1361, "28.65         "},
        // The degree factor is 180 / 3.1415: 1.5 rad is 85.9462, not 85.9437.
        {1.5, 0, "85.95 \xB0        "},
        {0.0, 0, "0.00 \xB0        "},
        {kInfinity, 0, "--- \xB0        "},
        {kNaN, 936, "--- \xA1\xE3        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(AngleText(c.radians, c.codePage), c.expected);
    }
    // Inside a double-byte text a leftover single 0xB0 could be taken for the first half of
    // another character.
    EXPECT_EQ(AngleText(0.5, 936).find('\xB0'), std::string::npos);
}

TEST_F(ResultTexts, CloseUpLensesShowSevenBlanksForEveryAngle)
{
    // The blanks replace number and sign together, so the code page makes no difference; the last
    // check shows that other lenses get the plain angle text.
    EXPECT_EQ(AngleCellText(0.5, true, 0), "       ");
    EXPECT_EQ(AngleCellText(0.5, true, 932), "       ");
    EXPECT_EQ(AngleCellText(0.5, false, 0), AngleText(0.5, 0));
}

TEST_F(ResultTexts, DistanceAndSizeFormatsDependOnTheLensKind)
{
    // The text is formatted while the table is being built, which lets one table cover functions
    // with different parameters.
    struct Case
    {
        const char* name;
        std::string text;
        const char* expected;
    };
    // Inputs are millimetres, and the flag marks a close-up lens. Distances become metres with two
    // decimals normally, 1000 to 1.00 m, and stay in millimetres with one decimal for close-ups.
    // Sizes are always in millimetres, with the second decimal only for close-ups: 1.13333 reads
    // 1.1 or 1.13.
    const Case cases[] = {
        {"normal distance in m", DistanceRowText(1000.0f, false), "1.00 m    "},
        {"normal distance raised to 0.24 m", DistanceRowText(240.0f, false), "0.24 m    "},
        {"close-up distance in mm", DistanceRowText(200.0f, true), "200.0 mm    "},
        {"normal size", SizeText(435.2, false), "435.2 mm    "},
        {"normal size rounds", SizeText(1.13333, false), "1.1 mm    "},
        {"close-up size", SizeText(1.13333, true), "1.13 mm    "},
        {"infinite size", SizeText(kInfinity, false), "--- mm    "},
        {"undefined close-up size", SizeText(kNaN, true), "--- mm    "},
        {"infinite distance", DistanceRowText(std::numeric_limits<float>::infinity(), false), "--- m    "},
        // Metres are worked out in double: 0.045 and 0.005 lie on the other side of the
        // rounding edge in float.
        {"half centimetre below", DistanceRowText(45.0f, false), "0.04 m    "},
        {"half centimetre above", DistanceRowText(5.0f, false), "0.01 m    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST_F(ResultTexts, MovingTargetTextsInBothLanguages)
{
    struct Case
    {
        std::string text;
        const char* expected;
    };
    // The measuring frequency comes first, then the camera's frequency and the averaging in
    // brackets: 1000 / 4 = 250. The three blanks ending the English text bring it to the length of
    // the German one.
    const Case cases[] = {
        {MovingTargetText(2.0f, Language::English), "Moving with 2.0 m/s "},
        {MovingTargetText(2.0f, Language::German), "Bewegt mit 2.0 m/s "},
        {FrequencyText(250.0, 1000.0f, 4, Language::English), " 250.0 Hz (1000.0 Hz at 4 Averaging Rate)   "},
        {FrequencyText(250.0, 1000.0f, 4, Language::German), " 250.0 Hz (1000.0 Hz bei 4 Akkumulation(en))"},
        // Averaging 0: no finite frequency; the rest of the text stays in place.
        {FrequencyText(kInfinity, 1000.0f, 0, Language::English), " --- Hz (1000.0 Hz at 0 Averaging Rate)   "},
        {FrequencyText(0.0, 0.0f, 1, Language::German), " 0.0 Hz (0.0 Hz bei 1 Akkumulation(en))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST_F(ResultTexts, MinimumDistanceMessageAndFieldText)
{
    // The two blanks before the number belong to the English text; the German one has a single
    // blank there.
    EXPECT_EQ(MinimumDistanceMessage(0.3f, Language::English), "Object distance range begins at  0.3 m !");
    EXPECT_EQ(MinimumDistanceMessage(0.3f, Language::German), "Die minimale Objektentfernung betr\xE4gt 0.3 m !");
    // The field gets one decimal: 0.24 m is written back as 0.2.
    EXPECT_EQ(CorrectedDistanceFieldText(0.24f), "0.2");
    // 0.25 is exact in binary and lies midway between 0.2 and 0.3; the tie goes to the even digit,
    // so it is written as 0.2 and not rounded up.
    EXPECT_EQ(CorrectedDistanceFieldText(0.25f), "0.2");
    EXPECT_EQ(CorrectedDistanceFieldText(1.0f), "1.0");
}

TEST_F(ResultTexts, GermanLabelsAreWindows1252Bytes)
{
    // ansi() delivers bytes in the code page set by SetUp, where 0xF6 is the o with umlaut and
    // 0xFC the u with umlaut. The trailing blank of some labels is part of the text.
    EXPECT_EQ(kDistanceLabels[2].ansi(Language::German), "Messfeldh\xF6he H ");
    EXPECT_EQ(kAngleLabels[4].ansi(Language::German), "Aufl\xF6sbarer Horizontaler Offnungswinkel ");
    EXPECT_EQ(kMovingDistanceLabels[1].ansi(Language::German), "Minimale Messfeldh\xF6he (bewegt)");
    EXPECT_EQ(kSpeedWarning.ansi(Language::German),
              "Angabe von Geschwindigkeit ist nur f\xFCr Zeilenkameras geeignet !");
    EXPECT_EQ(kAngleLabels[0].ansi(Language::English), "Horizontal Field of View ");
    EXPECT_EQ(kResultsCaption.ansi(Language::German), "Ergebnisse");
}

TEST_F(ResultTexts, LanguageFlagZeroIsGermanAnyOtherEnglish)
{
    EXPECT_EQ(LanguageFromFlag(0), Language::German);
    EXPECT_EQ(LanguageFromFlag(1), Language::English);
    // A negative flag counts as set, so the test is for zero and not for a value above it.
    EXPECT_EQ(LanguageFromFlag(-7), Language::English);
}
