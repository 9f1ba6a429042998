// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "printlog.h"

#include "platform/desktop/deviceindependentbitmap.h"
#include "ui/results/cprinter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// 600 dpi, 8 x 11 inches printable, character cells of 50 x 100.
class CPrinterTest : public ::testing::Test
{
protected:
    RecordingPrintDevice::Settings settings;
    // The fixture keeps its own share of the log, so a test can still read the calls after the
    // printer or the device is gone.
    std::shared_ptr<RecordingPrintDevice::Log> log = std::make_shared<RecordingPrintDevice::Log>();
    std::unique_ptr<RecordingPrintDevice> device;

    // The settings go to the device's constructor here, so a test changes them before this call.
    // Call it once per test: a second call would replace the device while the earlier printer,
    // which was given the old one, still exists.
    CPrinter& makePrinter()
    {
        device = std::make_unique<RecordingPrintDevice>(settings, log);
        printer = std::make_unique<CPrinter>(*device);
        return *printer;
    }

    // Reduces the log to its order of calls, so that a whole sequence can be compared at once
    // without positions or texts.
    std::vector<PrintKind> kinds() const
    {
        std::vector<PrintKind> result;
        for (const PrintCall& call : *log)
            result.push_back(call.kind);
        return result;
    }

    // Declared after the device so that it is destroyed first: its destructor may still send
    // EndDocument to the device it was given.
    std::unique_ptr<CPrinter> printer;
};

TEST_F(CPrinterTest, DocumentOpensWithoutPageAndDestructorEndsIt)
{
    CPrinter& p = makePrinter();
    EXPECT_TRUE(p.StartDocument());
    // The font is selected before the document starts, which puts StartDocument at index 1, where
    // the next check reads its text.
    EXPECT_EQ(kinds(), (std::vector{PrintKind::SelectFixedPitchFont, PrintKind::StartDocument}));
    EXPECT_EQ(log->at(1).text, CPrinter::applicationName());
    // Two empty texts would also compare equal above, so the name must be shown to hold something.
    EXPECT_FALSE(CPrinter::applicationName().empty());

    printer.reset();
    EXPECT_EQ(log->back().kind, PrintKind::EndDocument);
    EXPECT_TRUE(callsOf(*log, PrintKind::StartPage).empty());
}

TEST_F(CPrinterTest, EndedDocumentIsNotEndedAgain)
{
    CPrinter& p = makePrinter();
    p.StartDocument();
    // The text opens a page, so EndDocument has a page to end as well as the document; the
    // destructor that follows must repeat neither call.
    p.PrintText(0, 0, "x");
    p.EndDocument();
    printer.reset();
    EXPECT_EQ(callsOf(*log, PrintKind::EndPage).size(), 1u);
    EXPECT_EQ(callsOf(*log, PrintKind::EndDocument).size(), 1u);
    EXPECT_EQ(log->back().kind, PrintKind::EndDocument);
}

TEST_F(CPrinterTest, FirstTextStartsPageOneWithHeader)
{
    CPrinter& p = makePrinter();
    p.StartDocument();
    // One blank is enough to open the page. textCall compares whole texts, so it cannot be
    // mistaken for the name or the page number.
    p.PrintText(0, 0, " ");

    const std::string name = CPrinter::applicationName();
    // Header text 1.5 text heights above the top margin, the rule half a height above it.
    const PrintCall title = textCall(*log, name);
    ASSERT_EQ(title.kind, PrintKind::Text);
    EXPECT_EQ(QPoint(title.x, title.y), QPoint(300, 150));
    EXPECT_EQ(title.colour, qRgb(0, 0, 0));
    const PrintCall number = textCall(*log, "1");
    ASSERT_EQ(number.kind, PrintKind::Text);
    EXPECT_EQ(QPoint(number.x, number.y), QPoint(4800 - 300 - 50, 150)); // ends at the right margin

    const std::vector<PrintCall> lines = callsOf(*log, PrintKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // With margins of 300 on a page 4800 wide the rule runs from 300 to 4500.
    EXPECT_EQ(QLine(lines[0].x, lines[0].y, lines[0].x2, lines[0].y2), QLine(300, 250, 4500, 250));
    EXPECT_EQ(lines[0].colour, qRgb(255, 0, 0));
    // 6 device pixels at 600 dpi are a hundredth of an inch.
    EXPECT_EQ(lines[0].penWidth, 6);

    const PrintCall blank = textCall(*log, " ");
    EXPECT_EQ(QPoint(blank.x, blank.y), QPoint(300, 300));
    EXPECT_TRUE(blank.fixedFont);
    // The header keeps its pen and colour to itself.
    EXPECT_EQ(callsOf(*log, PrintKind::SaveState).size(), callsOf(*log, PrintKind::RestoreState).size());
}

TEST_F(CPrinterTest, TextPastBottomMarginGoesToNextPageBelowItsTopMargin)
{
    // The bottom margin lies at 3000 - 300 = 2700 and position 0 at the top margin of 300, so 2400
    // is the last position that fits.
    settings.printableHeight = 3000; // document positions 0..2400 on page 1
    CPrinter& p = makePrinter();
    p.StartDocument();
    p.PrintText(0, 0, "first");
    p.PrintText(0, 2400, "last on page 1");
    p.PrintText(100, 2401, "first on page 2");
    // Same row, after the page has turned: it must land beside the text before it and not turn the
    // page again.
    p.PrintText(200, 2401, "rest of its row");

    ASSERT_EQ(callsOf(*log, PrintKind::StartPage).size(), 2u);
    const PrintCall last = textCall(*log, "last on page 1");
    EXPECT_EQ(last.y, 2700);
    const PrintCall moved = textCall(*log, "first on page 2");
    // Position 2401 would lie at 2701, one pixel past the bottom margin. That one pixel is kept
    // below the next top margin, giving 301; x only gains the left margin.
    EXPECT_EQ(QPoint(moved.x, moved.y), QPoint(400, 301));
    EXPECT_EQ(textCall(*log, "rest of its row").y, 301);

    // Page 2 ends page 1 first and has its own header with its number.
    const std::vector<PrintKind> order = kinds();
    // The search for the second start begins one past the first. The assertion on two page starts
    // keeps both look-ups off the end, so stepping back and dereferencing is valid.
    const auto secondStart =
        std::find(std::find(order.begin(), order.end(), PrintKind::StartPage) + 1, order.end(), PrintKind::StartPage);
    EXPECT_EQ(*(secondStart - 1), PrintKind::EndPage);
    const PrintCall number = textCall(*log, "2");
    ASSERT_EQ(number.kind, PrintKind::Text);
    EXPECT_EQ(number.y, 150);
}

TEST_F(CPrinterTest, RuleLiesAQuarterTextHeightBelowItsLine)
{
    CPrinter& p = makePrinter();
    p.StartDocument();
    // Nothing was printed before, so the rule itself opens the page and the header's line comes
    // first in the log.
    p.PrintRule(1000);
    const std::vector<PrintCall> lines = callsOf(*log, PrintKind::Line);
    ASSERT_EQ(lines.size(), 2u); // the header's and the rule
    // 125 is the text height of 100 plus a quarter of it, counted from the top of the text line at
    // 300 + 1000.
    EXPECT_EQ(QLine(lines[1].x, lines[1].y, lines[1].x2, lines[1].y2), QLine(300, 300 + 1000 + 125, 4500, 1425));
    EXPECT_EQ(lines[1].colour, qRgb(255, 0, 0));
    EXPECT_EQ(lines[1].penWidth, 6);
}

TEST_F(CPrinterTest, LowResolutionPrinterDrawsThinnestRules)
{
    settings.resolutionX = settings.resolutionY = 72;
    CPrinter& p = makePrinter();
    p.StartDocument();
    p.PrintText(0, 0, " ");
    p.PrintRule(100);
    const std::vector<PrintCall> lines = callsOf(*log, PrintKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // A hundredth of an inch at 72 dpi is 0.72 pixel, which comes out as 0. Qt draws a pen of
    // width 0 one pixel wide.
    for (const PrintCall& line : lines)
        EXPECT_EQ(line.penWidth, 0);
    // Half an inch of margin: 36 at 72 dpi, as it is 300 at 600 dpi.
    EXPECT_EQ(textCall(*log, " ").x, 36);
}

TEST_F(CPrinterTest, BitmapScalesFromScreenToPrinterAndTruncates)
{
    CPrinter& p = makePrinter();
    p.StartDocument();
    p.PrintText(0, 0, " ");
    // The pixels are left unset, as only the sizes matter here.
    const DeviceIndependentBitmap dib = DeviceIndependentBitmap::fromImage(QImage(565, 243, QImage::Format_RGB888));
    // One screen pixel becomes 600 / 96 = 6.25 device pixels: 243 rows give 1518.75, cut to 1518,
    // and 565 columns give 3531.25, cut to 3531. The return value is the printed height.
    EXPECT_EQ(p.PrintBitmap(dib.bits(), dib.header(), 96, 96, 565, 243), 1518);

    const std::vector<PrintCall> bitmaps = callsOf(*log, PrintKind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].target, QRect(300, 300, 3531, 1518));
    EXPECT_EQ(bitmaps[0].source, QRect(0, 0, 565, 243));
    EXPECT_EQ(callsOf(*log, PrintKind::StartPage).size(), 1u);
}

TEST_F(CPrinterTest, BitmapThatDoesNotFitStartsAPageAtTheTopMargin)
{
    settings.printableHeight = 1800; // room for 1200 device pixels below the top margin
    CPrinter& p = makePrinter();
    p.StartDocument();
    const DeviceIndependentBitmap dib = DeviceIndependentBitmap::fromImage(QImage(96, 200, QImage::Format_RGB888));
    p.PrintBitmap(dib.bits(), dib.header(), 96, 96, 96, 200); // 1250 high
    ASSERT_EQ(callsOf(*log, PrintKind::StartPage).size(), 1u);
    // 1250 is more than the 1200 that even a fresh page offers. The picture is still drawn at full
    // size on page 1, without turning pages in search of room.
    EXPECT_EQ(callsOf(*log, PrintKind::Bitmap)[0].target, QRect(300, 300, 600, 1250));
    p.PrintBitmap(dib.bits(), dib.header(), 96, 96, 96, 200);
    EXPECT_EQ(callsOf(*log, PrintKind::StartPage).size(), 2u);
    EXPECT_EQ(textCall(*log, "2").kind, PrintKind::Text);
}

TEST(DeviceIndependentBitmapTest, RowsRunBottomUpInBlueGreenRedWithPadding)
{
    // 565 pixels of 3 bytes are 1695, rounded up to a multiple of 4; 243 such rows make the 412128
    // below.
    EXPECT_EQ(DeviceIndependentBitmap::rowLength(565), 1696);
    const DeviceIndependentBitmap illustration =
        DeviceIndependentBitmap::fromImage(QImage(565, 243, QImage::Format_RGB888));
    EXPECT_EQ(illustration.header().imageSize, 412128u);
    EXPECT_EQ(illustration.byteCount(), 412128u);

    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(Qt::white);
    image.setPixelColor(0, 1, QColor(10, 20, 30)); // bottom left
    image.setPixelColor(2, 0, QColor(40, 50, 60)); // top right
    const DeviceIndependentBitmap dib = DeviceIndependentBitmap::fromImage(image);
    const DeviceIndependentBitmap::Header& header = dib.header();
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.imageSize, 24u); // rows of 9 bytes padded to 12
    const std::uint8_t* bits = dib.bits();
    EXPECT_EQ((std::vector<int>{bits[0], bits[1], bits[2]}), (std::vector<int>{30, 20, 10}));
    // The second row in memory is the top one: it starts at byte 12, and its third pixel 6 bytes
    // further on.
    EXPECT_EQ((std::vector<int>{bits[12 + 6], bits[12 + 7], bits[12 + 8]}), (std::vector<int>{60, 50, 40}));
    EXPECT_EQ(DeviceIndependentBitmap::toImage(header, bits), image);

    // Headers this format does not describe give no image, and no row is read for them.
    DeviceIndependentBitmap::Header compressed = header;
    compressed.compression = 1;
    // The image size stays 24, while 40 rows of 12 bytes would need 480; the wider header would
    // need 2 rows of 900.
    DeviceIndependentBitmap::Header taller = header; // more rows than the bits hold
    taller.height = 40;
    DeviceIndependentBitmap::Header wider = header;
    wider.width = 300;
    for (const DeviceIndependentBitmap::Header& refused : {compressed, taller, wider})
        EXPECT_TRUE(DeviceIndependentBitmap::toImage(refused, bits).isNull());
}

} // namespace
