// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Draws the window icon's sizes with AppIcon and writes their pixels as C++ source for
// WindowIcon, at build time:
//   lumaro-window-icon-pixels <output.cpp>
#include "resources/pictures/appicon.h"
#include "resources/pictures/windowicon.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>

// Works in two passes over kSizes: the first renders each size and writes its pixels as an array
// named after it, such as kIcon16, and the second writes the drawnPixels_ table that points at
// those arrays. Returns 2 for a wrong argument count, 1 when an icon does not draw or the file
// cannot be written, and 0 otherwise.
int main(int argc, char** argv)
{
    // Comes before the argument check because Qt takes the options it knows, such as -platform,
    // out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumaro-window-icon-pixels <output.cpp>\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by lumaro-window-icon-pixels from AppIcon::render when the program is built.\n"
           "#include \"resources/pictures/windowicon.h\"\n\n"
           "namespace {\n";
    for (int size : WindowIcon::kSizes) {
        const QImage image = AppIcon::render(size);
        // WindowIcon::icon() wraps the numbers as ARGB32 with exactly size pixels to a row, so
        // another size or format would be misread there.
        if (image.size() != QSize(size, size) || image.format() != QImage::Format_ARGB32) {
            std::fprintf(stderr, "lumaro-window-icon-pixels: the %d px icon did not draw\n", size);
            return 1;
        }
        out << "constexpr std::uint32_t kIcon" << size << "[] = {";
        char value[16];
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << '\n';
            for (int x = 0; x < size; ++x) {
                std::snprintf(value, sizeof value, "0x%08xu,", static_cast<unsigned>(row[x]));
                out << value;
            }
        }
        out << "\n};\n";
    }
    out << "} // namespace\n\n"
           "const std::array<WindowIcon::Pixels, WindowIcon::kSizes.size()> WindowIcon::drawnPixels_ = {{\n";
    for (int size : WindowIcon::kSizes)
        out << "    {" << size << ", kIcon" << size << "},\n";
    out << "}};\n";
    // Closing flushes the buffer, so the check below also sees a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "lumaro-window-icon-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
