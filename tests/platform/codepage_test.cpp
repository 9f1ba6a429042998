// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>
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
