// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdevice.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;

// A printer on Qt: a QPrinter (a CUPS printer or a PDF file) drawn with QPainter at the
// printer's resolution. The document begins with its first page and ends with
// endDocument(), so a document without pages leaves no output.
//
// A PDF file is written whole or not at all: Qt's PDF output says nothing when a write fails
// (on a full disk it left a cut, unreadable file, the old one gone), so the printer writes into
// an anonymous file in memory, and at the end of the document its bytes go to the target
// through the atomic writer (a temporary file in the target's folder, renamed when all is
// written). printedFile() says how that went.
class QtPrintDevice : public PrintDevice
{
public:
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrintDevice() override;
    QtPrintDevice(const QtPrintDevice&) = delete;
    QtPrintDevice& operator=(const QtPrintDevice&) = delete;

    int horizontalResolution() const override;
    int verticalResolution() const override;
    int printableWidth() const override;
    int printableHeight() const override;

    QSize textExtent(const std::string& text) const override;
    void textOut(int x, int y, const std::string& text) override;
    void setTextColour(QRgb colour) override;
    void selectFixedPitchFont() override;

    void selectSolidPen(QRgb colour, int width) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

    void saveState() override;
    void restoreState() override;

    void stretchBitmap(const QRect& target, const QRect& source, const DeviceIndependentBitmap::Header& header,
                       const std::uint8_t* bits) override;

    bool startDocument(const std::string& name) override;
    void endDocument() override;
    void startPage() override;
    void endPage() override;
    std::optional<PrintedFile> printedFile() const override;

    // The size the fixed-pitch font prints at.
    static constexpr double kFixedFontPointSize = 10;

private:
    struct State
    {
        QFont font;
        QRgb textColour = qRgb(0, 0, 0);
        QRgb penColour = qRgb(0, 0, 0);
        int penWidth = 0;
    };

    bool drawing() const { return painter_.isActive() && !pageEnded_; }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    State state_;
    std::vector<State> savedStates_;
    bool begun_ = false;
    bool pageEnded_ = false;
    // For a PDF file: the target, the memory file the printer writes instead, and the write.
    QString pdfTarget_;
    int memoryFile_ = -1;
    std::optional<PrintedFile> printedFile_;
};
