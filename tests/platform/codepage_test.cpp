// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

TEST(CodePage, DegreeSignBytesFollowTheMultibyteCodePage)
{
    EXPECT_EQ(CodePage::degreeSign(0), "\xB0");
    EXPECT_EQ(CodePage::degreeSign(932), "\x81\x8B");
    EXPECT_EQ(CodePage::degreeSign(936), "\xA1\xE3");
    EXPECT_EQ(CodePage::degreeSign(949), "\xA1\xC6");
    EXPECT_EQ(CodePage::degreeSign(950), "\xA2\x58");
    EXPECT_EQ(CodePage::degreeSign(1361), "");
}

TEST(CodePage, SingleByteCodePagesReportNoMultibyteCodePage)
{
    EXPECT_FALSE(CodePage::isMultibyte(1252));
    EXPECT_FALSE(CodePage::isMultibyte(1250));
    EXPECT_TRUE(CodePage::isMultibyte(936));
    EXPECT_TRUE(CodePage::isMultibyte(1361));
}

TEST(CodePage, DegreeSignDecodesToTheSameCharacterInEveryCodePage)
{
    for (int cp : {0, 932, 936, 949, 950}) {
        int decodeAs = cp == 0 ? 1252 : cp;
        EXPECT_EQ(CodePage::toUtf8(CodePage::degreeSign(cp), decodeAs), "\xC2\xB0") << cp;
    }
}

TEST(CodePage, RoundTripsUmlautsAndReplacesWhatDoesNotDecode)
{
    EXPECT_EQ(CodePage::fromUtf8("Messfeldh\xC3\xB6he", 1252), "Messfeldh\xF6he");
    EXPECT_EQ(CodePage::toUtf8("Messfeldh\xF6he", 1252), "Messfeldh\xC3\xB6he");
    // A lone lead byte of Shift-JIS at the end of a text.
    EXPECT_EQ(CodePage::toUtf8("ab\x81", 932), "ab\xEF\xBF\xBD");
    // A character Windows-1252 lacks.
    EXPECT_EQ(CodePage::fromUtf8("\xE6\x97\xA5", 1252), "?");
}

// Windows' single-byte code pages decode through a table of their bytes: every byte as
// iconv decodes it, the five bytes Windows-1252 leaves undefined as U+FFFD.
TEST(CodePage, SingleByteCodePagesDecodeEveryByte)
{
    EXPECT_EQ(CodePage::toUtf8("\x80\x81\xE4\x9F\x7F", 1252), "\xE2\x82\xAC\xEF\xBF\xBD\xC3\xA4\xC5\xB8\x7F");
    EXPECT_EQ(CodePage::toUtf8(std::string("a\0b", 3), 1252), std::string("a\0b", 3));
    EXPECT_EQ(CodePage::toUtf8("\x8A", 1250), "\xC5\xA0");    // S with caron
    EXPECT_EQ(CodePage::toUtf8("\xA1", 874), "\xE0\xB8\x81"); // Thai ko kai
    EXPECT_EQ(CodePage::toUtf8("\xC0", 1251), "\xD0\x90");    // Cyrillic A
}

// Long texts convert whole, through iconv (Shift-JIS, UTF-8 to Windows-1252) as through a table.
TEST(CodePage, LongTextsConvertWhole)
{
    std::string hiragana;
    std::string expected;
    std::string umlauts;
    for (int i = 0; i < 50000; ++i) {
        hiragana += "\x82\xA0";
        expected += "\xE3\x81\x82";
        umlauts += "\xC3\xB6";
    }
    EXPECT_EQ(CodePage::toUtf8(hiragana + "\x81", 932), expected + "\xEF\xBF\xBD");
    EXPECT_EQ(CodePage::fromUtf8(umlauts, 1252), std::string(50000, '\xF6'));
    EXPECT_EQ(CodePage::toUtf8(std::string(50000, '\xF6'), 1252), umlauts);
}

TEST(CodePage, ParsesOnlyKnownCodePages)
{
    EXPECT_EQ(CodePage::parse("936"), 936);
    EXPECT_EQ(CodePage::parse("1252"), 1252);
    EXPECT_EQ(CodePage::parse("abc"), 0);
    EXPECT_EQ(CodePage::parse("99999"), 0);
    EXPECT_EQ(CodePage::parse("-5"), 0);
}

// Only well-formed UTF-8 counts as UTF-8; the offset of the first bad byte says where.
TEST(CodePage, TellsWellFormedUtf8AndWhereItBreaks)
{
    struct Case
    {
        std::string bytes;
        std::optional<std::size_t> invalidAt;
    };
    const Case cases[] = {
        {"plain", {}},
        {"LW 24\xC2\xB0", {}},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", {}},
        {"LW 24\xB0", 5},        // Windows-1252 degree sign
        {"M\xFCller", 1},        // Windows-1252 u umlaut
        {"ab\xC2", 2},           // cut at the end
        {"\xC0\xB0", 0},         // overlong
        {"\xE0\x80\xB0", 0},     // overlong
        {"x\xED\xA0\x80", 1},    // a surrogate
        {"\xF4\x90\x80\x80", 0}, // beyond U+10FFFF
        {"\xE2\x82"
         "x",
         0},         // a lead byte without its continuation
        {"\x80", 0}, // a stray continuation byte
    };
    for (const Case& c : cases) {
        std::size_t at = 99;
        EXPECT_EQ(CodePage::isValidUtf8(c.bytes, &at), !c.invalidAt) << c.bytes;
        if (c.invalidAt) {
            EXPECT_EQ(at, *c.invalidAt) << c.bytes;
        }
    }
}

TEST(CodePage, ConvertsUtf8ExactlyOrSaysWhereNot)
{
    struct Case
    {
        std::string utf8;
        int codePage;
        std::string text;
        std::optional<std::size_t> failedAt;
    };
    const Case cases[] = {
        {"LW 24\xC2\xB0 \xE2\x82\xAC", 1252, "LW 24\xB0 \x80", {}},
        {"LW 24\xC2\xB0", 932, "LW 24\x81\x8B", {}},
        {"ab \xE6\x97\xA5 cd", 1252, "", 3},
        {"\xC3\xA4\xE2\x84\x83", 1252, "", 2},
        {"\xD0\x90", 1251, "\xC0", {}},
        {"M\xFCller", 1252, "", 1}, // not UTF-8 at all
        {"\xC2\xB0", 65001, "\xC2\xB0", {}},
    };
    for (const Case& c : cases) {
        const CodePage::ExactConversion conversion = CodePage::fromUtf8Exact(c.utf8, c.codePage);
        EXPECT_EQ(conversion.failedAt, c.failedAt) << c.utf8;
        if (!c.failedAt) {
            EXPECT_EQ(conversion.text, c.text) << c.utf8;
        }
    }
    EXPECT_EQ(CodePage::codePointAt("ab \xE6\x97\xA5", 3), U'\u65E5');
    EXPECT_EQ(CodePage::codePointAt("\xF0\x9F\x98\x80", 0), U'\U0001F600');
}

// The conversions keep their iconv descriptors: one that stopped at a fault or in the middle
// of a character leaves nothing behind for the next text.
TEST(CodePage, EachConversionStartsAfreshAfterAFault)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(CodePage::fromUtf8Exact("ab \xE6\x97\xA5 cd", 1252).failedAt, std::optional<std::size_t>(3));
        EXPECT_EQ(CodePage::fromUtf8Exact("LW 24\xC2\xB0", 1252).text, "LW 24\xB0");
        EXPECT_EQ(CodePage::toUtf8("ab\x81", 932), "ab\xEF\xBF\xBD");
        EXPECT_EQ(CodePage::toUtf8("\x82\xA0", 932), "\xE3\x81\x82");
        EXPECT_EQ(CodePage::fromUtf8("\xE6\x97\xA5\xC3", 932), "\x93\xFA?");
        EXPECT_EQ(CodePage::fromUtf8("\xE3\x81\x82", 932), "\x82\xA0");
    }
}

TEST(CodePage, NamesAnUnknownSettingReadably)
{
    EXPECT_EQ(CodePage::unknownSettingMessage("utf8"),
              "LUMARO_CODEPAGE=\"utf8\" is not a code page this system knows; code page 1252 is used.");
    EXPECT_EQ(CodePage::unknownSettingMessage("1\x1b[2J\xFC"),
              "LUMARO_CODEPAGE=\"1\\x1B[2J\xC3\xBC\" is not a code page this system knows; code page 1252 is used.");
}
