// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/deviceindependentbitmap.h"

#include <cstdint>
#include <string>

class PrintDevice;

// One print of the results: wraps the printer's device, keeps the position on the page,
// starts pages as the output needs them and draws each page's header. Positions given to
// it are document positions: x from the left margin, y from document position 0, which
// lies at pageOffset on the current page and continues across pages.
class CPrinter
{
public:
    // The device is borrowed; it must outlive the printer.
    explicit CPrinter(PrintDevice& device);
    // Ends a document that is still open.
    virtual ~CPrinter();
    CPrinter(const CPrinter&) = delete;
    CPrinter& operator=(const CPrinter&) = delete;

    // The application name, the page number and a red rule, in the top margin of the page
    // just started.
    virtual void PrintPageHeader();
    virtual void SelectPrintFont();

    // Selects the print font, starts the document named after the application and takes
    // the page measurements. No page is started yet. Always true: errors of the print
    // system are not reported.
    bool StartDocument();
    void EndDocument();

    void PrintText(int x, int y, const std::string& text);
    // A red rule a quarter of a text height below the text line at y.
    void PrintRule(int y);
    // Prints the image at document position 0, scaled from the resolution it has on the
    // screen to the printer's; on a new page when it does not fit below pageOffset.
    // Returns the printed height in device pixels; positions stay where they are.
    int PrintBitmap(const std::uint8_t* bits, const DeviceIndependentBitmap::Header& header, int sourceDpiX,
                    int sourceDpiY, int width, int height);

    // The name in the header and of the document: the program's file name without its
    // extension, as ANSI bytes.
    static std::string applicationName();

protected:
    // The page rule for a text line at document position y: a new page when none is open
    // or the line's top would lie below the bottom margin.
    void FitTextOnPage(int y);
    void StartNextPage();
    void SelectRulePen();

    PrintDevice& dc;
    std::int32_t topMargin = 0;  // half an inch
    std::int32_t leftMargin = 0; // half an inch
    std::int32_t pageHeight = 0; // printable area, device pixels
    std::int32_t pageWidth = 0;
    std::int32_t pageOffset = 0; // page position of document position 0
    bool pageOpen = false;
    bool documentOpen = false;
    std::int32_t pageNumber = 0; // pages started so far
};
