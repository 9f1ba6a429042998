// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class QImage;

// A 24-bit device-independent bitmap as printer drivers take it: a 40-byte header and the
// pixel rows from the bottom row up, blue, green, red per pixel, each row padded to a
// multiple of 4 bytes.
class DeviceIndependentBitmap
{
public:
    // The layout of the older toolkit's bitmap info header; 40 bytes without padding.
    struct Header
    {
        std::uint32_t size = 40;
        std::int32_t width = 0;
        std::int32_t height = 0; // positive: rows run bottom-up
        std::uint16_t planes = 1;
        std::uint16_t bitCount = 24;
        std::uint32_t compression = 0; // none
        std::uint32_t imageSize = 0;   // row length x height
        std::int32_t xPixelsPerMeter = 0;
        std::int32_t yPixelsPerMeter = 0;
        std::uint32_t coloursUsed = 0;
        std::uint32_t coloursImportant = 0;
    };

    // Bytes of one pixel row of that width, padding included.
    static int rowLength(int width);

    // The image's pixels in this format; an empty bitmap for a null image.
    static DeviceIndependentBitmap fromImage(const QImage& image);
    // The pixels as an image, top row first; a null image for a header this format does not
    // describe (not 24 bits, compressed, an empty or implausible size, or an image size too
    // small for its rows).
    static QImage toImage(const Header& header, const std::uint8_t* bits);

    const Header& header() const { return header_; }
    const std::uint8_t* bits() const { return bits_.data(); }
    std::size_t byteCount() const { return bits_.size(); }

private:
    Header header_;
    std::vector<std::uint8_t> bits_;
};

static_assert(sizeof(DeviceIndependentBitmap::Header) == 40, "the header keeps its 40-byte layout");
