// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>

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

TEST(CodePage, ParsesOnlyKnownCodePages)
{
    EXPECT_EQ(CodePage::parse("936"), 936);
    EXPECT_EQ(CodePage::parse("1252"), 1252);
    EXPECT_EQ(CodePage::parse("abc"), 0);
    EXPECT_EQ(CodePage::parse("99999"), 0);
    EXPECT_EQ(CodePage::parse("-5"), 0);
}
