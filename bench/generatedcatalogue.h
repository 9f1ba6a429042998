// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstdio>
#include <string>

// A catalogue file's text in the layout of the sample, for the benchmarks: every seventh
// camera a line camera, area cameras of five widths and three heights with pixels of 12 to
// 51 µm, and every camera offering about eight of the lenses (one standard, options and
// close-ups); the lenses run from 5 mm on in steps of 2 mm.
inline std::string GeneratedCatalogue(int cameras, int lenses)
{
    std::string text = std::to_string(cameras) + " " + std::to_string(lenses) + "\r\n";
    char line[160];
    for (int c = 0; c < cameras; ++c) {
        const bool lineCamera = c % 7 == 6;
        std::snprintf(line, sizeof line, "Bench %s-%05d\r\n%d %d 0.%03d 0.%03d 0 0 %d\r\n", lineCamera ? "TL" : "TA", c,
                      lineCamera ? 1 : 320 + c % 5 * 64, 240 + c % 3 * 48, 12 + c % 40, 12 + c % 40,
                      lineCamera ? 1000 : 30 + c % 5 * 10);
        text += line;
        for (int l = 0; l < lenses; ++l) {
            const int code = l == c % lenses ? 1 : (l + c) % 4 == 0 ? 2 : (l + c) % 9 == 0 ? 3 : 0;
            text += std::to_string(code);
            text += l + 1 < lenses ? " " : "\r\n";
        }
    }
    text += std::to_string(lenses) + "\r\n";
    for (int l = 0; l < lenses; ++l) {
        std::snprintf(line, sizeof line, "LW %dM-%d\r\n0 0 1.%d %d.%d 8.0 14.0 0 0.%d 0 0.0%d 0.0%d\r\n", 5 + l * 3, l,
                      l % 10, 5 + l * 2, l % 10, 1 + l % 9, l % 10, l % 10);
        text += line;
    }
    return text;
}
