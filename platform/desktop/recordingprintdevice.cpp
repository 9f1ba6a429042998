// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/recordingprintdevice.h"

// Stands in for a printer by appending drawing calls, state changes and page and document steps to
// a log, in the order they arrive. The log is shared, so a caller that passes one in can still
// read it after the device is gone; a null pointer gives the device a log of its own. The current
// colours, pen width and font are tracked beside it, so text and line entries carry the values in
// force when they were drawn. Measuring a text leaves no entry.
RecordingPrintDevice::RecordingPrintDevice(const Settings& settings, std::shared_ptr<Log> log)
    : settings_(settings)
    , log_(log ? std::move(log) : std::make_shared<Log>())
{
}

// Appends an entry with just its kind set; the caller fills in the rest through the returned
// reference.
RecordingPrintDevice::Call& RecordingPrintDevice::record(Call::Kind kind)
{
    Call call;
    call.kind = kind;
    log_->push_back(std::move(call));
    return log_->back();
}

QSize RecordingPrintDevice::textExtent(const std::string& text) const
{
    // Counts bytes at one fixed width, whatever the font: with a character width of 8 and a height
    // of 16, a three-byte text measures 24 x 16.
    return QSize(settings_.characterWidth * static_cast<int>(text.size()), settings_.characterHeight);
}

void RecordingPrintDevice::textOut(int x, int y, const std::string& text)
{
    Call& call = record(Call::Kind::Text);
    call.x = x;
    call.y = y;
    call.text = text;
    call.colour = state_.textColour;
    call.fixedFont = state_.fixedFont;
}

void RecordingPrintDevice::setTextColour(QRgb colour)
{
    state_.textColour = colour;
    record(Call::Kind::SetTextColour).colour = colour;
}

void RecordingPrintDevice::selectFixedPitchFont()
{
    state_.fixedFont = true;
    record(Call::Kind::SelectFixedPitchFont);
}

void RecordingPrintDevice::selectSolidPen(QRgb colour, int width)
{
    state_.penColour = colour;
    state_.penWidth = width;
    Call& call = record(Call::Kind::SelectPen);
    call.colour = colour;
    call.penWidth = width;
}

void RecordingPrintDevice::drawLine(int x1, int y1, int x2, int y2)
{
    Call& call = record(Call::Kind::Line);
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.colour = state_.penColour;
    call.penWidth = state_.penWidth;
}

void RecordingPrintDevice::saveState()
{
    savedStates_.push_back(state_);
    record(Call::Kind::SaveState);
}

void RecordingPrintDevice::restoreState()
{
    if (!savedStates_.empty()) {
        state_ = savedStates_.back();
        savedStates_.pop_back();
    }
    // Recorded even when nothing was saved, so an unmatched restore shows in the log.
    record(Call::Kind::RestoreState);
}

void RecordingPrintDevice::stretchBitmap(const QRect& target, const QRect& source,
                                         const DeviceIndependentBitmap::Header& header, const std::uint8_t* bits)
{
    Call& call = record(Call::Kind::Bitmap);
    call.target = target;
    call.source = source;
    call.header = header;
    // Copies the pixels, so the entry does not depend on the caller's buffer. A non-null pointer
    // must have header.imageSize readable bytes behind it.
    if (bits)
        call.bits.assign(bits, bits + header.imageSize);
}

bool RecordingPrintDevice::startDocument(const std::string& name)
{
    record(Call::Kind::StartDocument).text = name;
    return true;
}

void RecordingPrintDevice::endDocument()
{
    record(Call::Kind::EndDocument);
}

void RecordingPrintDevice::startPage()
{
    record(Call::Kind::StartPage);
}

void RecordingPrintDevice::endPage()
{
    record(Call::Kind::EndPage);
}
