// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/results/cprinter.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/printdevice.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"

#include <QRect>

namespace {

// Lays out text, rules and images on a borrowed print device and breaks pages as the output needs
// them. StartDocument has to run first, because the page checks use the measurements it takes.
// PrintText and PrintRule go through FitTextOnPage, which may start a page, move pageOffset and
// draw the header; PrintBitmap makes its own check against the image's full height.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRuleRed = qRgb(255, 0, 0);
// The resolution screens commonly report; stands in for a source resolution of 0.
constexpr int kCommonScreenDpi = 96;

} // namespace

CPrinter::CPrinter(PrintDevice& device)
    : dc(device)
{
}

CPrinter::~CPrinter()
{
    if (documentOpen)
        EndDocument();
}

std::string CPrinter::applicationName()
{
    return CodePage::fromUtf8(Desktop::applicationTitle().toStdString());
}

void CPrinter::SelectPrintFont()
{
    dc.selectFixedPitchFont();
}

bool CPrinter::StartDocument()
{
    SelectPrintFont();
    dc.startDocument(applicationName());
    documentOpen = true;
    topMargin = dc.verticalResolution() / 2;
    leftMargin = dc.horizontalResolution() / 2;
    pageHeight = dc.printableHeight();
    pageWidth = dc.printableWidth();
    pageOffset = topMargin;
    return true;
}

void CPrinter::EndDocument()
{
    if (pageOpen) {
        dc.endPage();
        pageOpen = false;
    }
    dc.endDocument();
    // Keeps the destructor from ending the document a second time.
    documentOpen = false;
}

void CPrinter::StartNextPage()
{
    if (pageOpen)
        dc.endPage();
    dc.startPage();
    // Counted here because the callers' next steps, the new offset and the header, read
    // pageNumber.
    ++pageNumber;
    pageOpen = true;
}

void CPrinter::FitTextOnPage(int y)
{
    if (pageOpen && pageOffset + y <= pageHeight - topMargin)
        return;
    // With a page height of 6000 and a margin of 300, page 1 gets offset 300 and page 2 gets 600 -
    // 5700 = -5100, so position 5410 prints at 310.
    StartNextPage();
    // Each page holds pageHeight - 2 * topMargin document positions, so the document
    // continues on this page just below its top margin.
    pageOffset = pageNumber * topMargin - (pageNumber - 1) * (pageHeight - topMargin);
    PrintPageHeader();
}

void CPrinter::PrintText(int x, int y, const std::string& text)
{
    FitTextOnPage(y);
    dc.textOut(leftMargin + x, pageOffset + y, text);
}

void CPrinter::SelectRulePen()
{
    dc.selectSolidPen(kRuleRed, dc.horizontalResolution() / 100);
}

void CPrinter::PrintRule(int y)
{
    FitTextOnPage(y);
    const int textHeight = dc.textExtent("M").height();
    // Read after FitTextOnPage, which may have changed pageOffset. A text height of 100 puts the
    // rule 125 pixels below y.
    const int lineY = pageOffset + y + (5 * textHeight) / 4;
    dc.saveState();
    SelectRulePen();
    dc.drawLine(leftMargin, lineY, pageWidth - leftMargin, lineY);
    dc.restoreState();
}

int CPrinter::PrintBitmap(const std::uint8_t* bits, const DeviceIndependentBitmap::Header& header, int sourceDpiX,
                          int sourceDpiY, int width, int height)
{
    // A 96 dpi source on a 600 dpi printer is scaled by 6.25, so 200 pixels print as 1250.
    const double scaleX =
        static_cast<double>(dc.horizontalResolution()) / (sourceDpiX > 0 ? sourceDpiX : kCommonScreenDpi);
    const double scaleY =
        static_cast<double>(dc.verticalResolution()) / (sourceDpiY > 0 ? sourceDpiY : kCommonScreenDpi);
    if (!pageOpen || pageOffset + height * scaleY > pageHeight - topMargin) {
        StartNextPage();
        // Document position 0 now lies at this page's top margin, so later positions count from
        // here.
        pageOffset = topMargin;
        PrintPageHeader();
    }
    const int printedWidth = static_cast<int>(width * scaleX);
    const int printedHeight = static_cast<int>(height * scaleY);
    dc.stretchBitmap(QRect(leftMargin, pageOffset, printedWidth, printedHeight), QRect(0, 0, width, height), header,
                     bits);
    return printedHeight;
}

void CPrinter::PrintPageHeader()
{
    const std::string name = applicationName();
    const int h = dc.textExtent(name).height();
    // With a margin of 300 and a text height of 80, the text starts at 180 and the rule lies at
    // 260, right under it.
    const int textY = topMargin - (3 * h) / 2;
    const int ruleY = topMargin - h / 2;

    dc.saveState();
    dc.setTextColour(kBlack);
    SelectRulePen();
    dc.textOut(leftMargin, textY, name);
    const std::string number = FormatText("%d", pageNumber);
    dc.textOut(pageWidth - leftMargin - dc.textExtent(number).width(), textY, number);
    dc.drawLine(leftMargin, ruleY, pageWidth - leftMargin, ruleY);
    dc.restoreState();
}
