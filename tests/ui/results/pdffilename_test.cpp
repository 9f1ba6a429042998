// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/results/pdffilename.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PdfFileNameTest, CameraAndLensMakeASafeName)
{
    struct Case
    {
        const char* camera; // ANSI bytes, code page 1252
        const char* lens;
        std::string expected; // UTF-8
        const char* why;
    };
    const Case cases[] = {
        {"Lumaro TA-384", "* LW 24\xB0", "Lumaro TA-384 - LW 24\xC2\xB0.pdf", "the standard-lens mark goes"},
        {"Lumaro TA-384", "LW 45\xB0", "Lumaro TA-384 - LW 45\xC2\xB0.pdf", "an option lens"},
        {"../../etc/passwd", "x", "etc passwd - x.pdf", "slashes and leading dots"},
        {".hidden", "", "hidden.pdf", "no hidden file"},
        {"Cam\x1b[31m\tA", "L\r\nB\x7F", "Cam [31m A - L B.pdf", "control bytes"},
        {"A\x81Z", "C:\\lens*?\"<>|", "A\xEF\xBF\xBDZ - C lens.pdf", "undefined byte and reserved characters"},
        {"", "", "lumaro.pdf", "nothing to name it by"},
        {"...", "* ", "lumaro.pdf", "only dots and a mark"},
        {"  Cam  ", "  L  ", "Cam - L.pdf", "blanks around and between"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdfFileNameFor(c.camera, c.lens), c.expected) << c.why;
}

TEST(PdfFileNameTest, LongNamesAreCutAtACharacterBoundary)
{
    // 150 degree signs are 300 bytes of UTF-8; 200 bytes hold 100 of them whole.
    std::string hundredDegrees;
    for (int i = 0; i < 100; ++i)
        hundredDegrees += "\xC2\xB0";
    EXPECT_EQ(PdfFileNameFor(std::string(150, '\xB0'), "L"), hundredDegrees + ".pdf");
    // An odd limit would fall inside a sequence: "a" first moves every boundary by one.
    EXPECT_EQ(PdfFileNameFor("a" + std::string(150, '\xB0'), "L"), "a" + hundredDegrees.substr(0, 198) + ".pdf");
}

} // namespace
