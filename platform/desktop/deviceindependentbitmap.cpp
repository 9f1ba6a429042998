// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/deviceindependentbitmap.h"

#include <QImage>

namespace {
// Larger than any picture the program prints; keeps a broken header from allocating wildly.
constexpr int kLargestSide = 1 << 15;
} // namespace

int DeviceIndependentBitmap::rowLength(int width)
{
    // Rounds the row's bits up to whole 32-bit words. A width of 5 gives (120 + 31) / 32 = 4
    // words, so 16 bytes for 15 bytes of pixels; a width of 4 gives exactly 12 bytes.
    return ((width * 24 + 31) / 32) * 4;
}

DeviceIndependentBitmap DeviceIndependentBitmap::fromImage(const QImage& image)
{
    DeviceIndependentBitmap bitmap;
    if (image.isNull())
        return bitmap;
    // The conversion settles the layout at three bytes per pixel, red first, whatever the image
    // came with; the loops below index on that.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const int stride = rowLength(width);
    bitmap.header_.width = width;
    bitmap.header_.height = height;
    bitmap.header_.imageSize = static_cast<std::uint32_t>(stride) * static_cast<std::uint32_t>(height);
    // Zeros the padding too, since the loops write only the 3 * width pixel bytes of a row.
    bitmap.bits_.assign(bitmap.header_.imageSize, 0);
    for (int y = 0; y < height; ++y) {
        const uchar* source = rgb.constScanLine(y);
        // The top row goes last: with height 3, y = 0 lands in row 2 and y = 2 in row 0.
        std::uint8_t* target = bitmap.bits_.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return bitmap;
}

QImage DeviceIndependentBitmap::toImage(const Header& header, const std::uint8_t* bits)
{
    // Runs before any arithmetic on the sizes: with sides of at most 32768, width * 24 in
    // rowLength() cannot overflow. A negative height, which would mean top-down rows, is refused
    // as well.
    if (!bits || header.size != 40 || header.planes != 1 || header.bitCount != 24 || header.compression != 0
        || header.width <= 0 || header.height <= 0 || header.width > kLargestSide || header.height > kLargestSide)
        return QImage();
    const int width = header.width;
    const int height = header.height;
    const int stride = rowLength(width);
    // The bits hold imageSize bytes; rows beyond them are not there to read.
    if (static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(height) > header.imageSize)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = bits + static_cast<std::size_t>(height - 1 - y) * stride;
        uchar* target = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return image;
}
