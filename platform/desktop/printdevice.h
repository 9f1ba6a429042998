// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/deviceindependentbitmap.h"
#include "platform/runtime/atomicfilewriter.h"

#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>

// A printer as printing code draws on it, in the manner of a printer device context:
// coordinates are device pixels with the origin at the top left corner of the printable
// area, texts are bytes in the ANSI code page drawn with their cell's top left corner at
// the given point. Errors of the print system are not reported; drawing outside a page
// has no effect. A file printed to is another matter: printedFile() says whether it was
// written.
class PrintDevice
{
public:
    // The file a device prints into (Print to File) and what became of its write.
    struct PrintedFile
    {
        std::string path; // UTF-8
        FileWriteResult result;
    };

    virtual ~PrintDevice() = default;

    // For a device that prints into a file, once the document has ended: the file and its
    // write, which is whole or nothing. Nothing for a printer, or before a document ended.
    virtual std::optional<PrintedFile> printedFile() const { return std::nullopt; }

    // Pixels per inch.
    virtual int horizontalResolution() const = 0;
    virtual int verticalResolution() const = 0;
    // The printable area in device pixels.
    virtual int printableWidth() const = 0;
    virtual int printableHeight() const = 0;

    // Width and height of a text in the current font.
    virtual QSize textExtent(const std::string& text) const = 0;
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual void setTextColour(QRgb colour) = 0;
    // The stock fixed-pitch font becomes the current font.
    virtual void selectFixedPitchFont() = 0;

    // A solid pen; width 0 draws the thinnest line the device has.
    virtual void selectSolidPen(QRgb colour, int width) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;

    // Keeps and brings back the font, the text colour and the pen.
    virtual void saveState() = 0;
    virtual void restoreState() = 0;

    // Stretches the source rectangle of a 24-bit bottom-up bitmap (source y counted from
    // its top row) into the target rectangle, copying the colours as they are.
    virtual void stretchBitmap(const QRect& target, const QRect& source, const DeviceIndependentBitmap::Header& header,
                               const std::uint8_t* bits) = 0;

    virtual bool startDocument(const std::string& name) = 0;
    virtual void endDocument() = 0;
    virtual void startPage() = 0;
    virtual void endPage() = 0;
};
