// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdevice.h"

#include <memory>
#include <string>
#include <vector>

// A printer that prints nothing and records every call, for tests that check the
// coordinates of a print. Its font is fixed-pitch with a cell size of its settings
// (the same before and after the fixed-pitch font is selected); the log outlives the
// device, so a test reads it after the printing code has deleted its device.
class RecordingPrintDevice : public PrintDevice
{
public:
    struct Settings
    {
        int resolutionX = 600;
        int resolutionY = 600;
        int printableWidth = 4800;  // 8 inches at 600 dpi
        int printableHeight = 6600; // 11 inches
        int characterWidth = 50;
        int characterHeight = 100;
    };

    struct Call
    {
        enum class Kind {
            StartDocument,
            EndDocument,
            StartPage,
            EndPage,
            SelectFixedPitchFont,
            SetTextColour,
            SelectPen,
            SaveState,
            RestoreState,
            Text,
            Line,
            Bitmap,
        };

        Kind kind = Kind::Text;
        // Text: the point; Line: from (x, y) to (x2, y2).
        int x = 0;
        int y = 0;
        int x2 = 0;
        int y2 = 0;
        std::string text;       // Text and StartDocument
        QRgb colour = 0;        // Text: the text colour; Line, SelectPen: the pen colour
        int penWidth = 0;       // Line, SelectPen
        bool fixedFont = false; // Text: the fixed-pitch font was current
        QRect target;           // Bitmap
        QRect source;
        DeviceIndependentBitmap::Header header;
        std::vector<std::uint8_t> bits;
    };

    using Log = std::vector<Call>;

    RecordingPrintDevice(const Settings& settings, std::shared_ptr<Log> log);

    int horizontalResolution() const override { return settings_.resolutionX; }
    int verticalResolution() const override { return settings_.resolutionY; }
    int printableWidth() const override { return settings_.printableWidth; }
    int printableHeight() const override { return settings_.printableHeight; }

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

private:
    struct State
    {
        bool fixedFont = false;
        QRgb textColour = qRgb(0, 0, 0);
        QRgb penColour = qRgb(0, 0, 0);
        int penWidth = 0;
    };

    Call& record(Call::Kind kind);

    Settings settings_;
    std::shared_ptr<Log> log_;
    State state_;
    std::vector<State> savedStates_;
};
