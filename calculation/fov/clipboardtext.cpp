// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/clipboardtext.h"

// Turns grids of cells into tab-separated text, the table overload handing its rows to the matrix
// one. Cells go in unescaped, so a tab or line feed inside one would shift what follows.
std::string GridText(const TextMatrix& cells)
{
    std::string text;
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            text += cell;
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

std::string BuildClipboardText(const TextMatrix& setup, const TextMatrix& angle, const TextMatrix& distance)
{
    // A grid's last row already ends in LF, so the added one shows as an empty line.
    return GridText(setup) + '\n' + GridText(angle) + '\n' + GridText(distance);
}

std::string BuildClipboardText(const TextTable& setup, const TextTable& angle, const TextTable& distance)
{
    return BuildClipboardText(setup.rows(), angle.rows(), distance.rows());
}
