// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/clipboardtext.h"
#include "calculation/fov/customsensorresult.h"

#include <array>
#include <string>

// The texts of the custom-sensor results window (English only, plain ASCII).

// One of the five result fields: its control id in the results window (dialog 137), the
// label beside it, and its text.
struct CustomFieldText
{
    int controlId;
    const char* label;
    std::string text;
};

std::array<CustomFieldText, 5> CustomSensorFieldTexts(const CustomSensorResult& result);

// Column 0 of the results table.
inline constexpr std::array<const char*, 5> kCustomRowLabels{
    "Distance", "Spotwidth B", "Spotheight H", "Pixelwidth b", "Pixelheight h",
};

// The value cell of a table row (0 to 4) for one distance.
std::string CustomSensorCellText(int row, const CustomDistanceResult& distance);

// The whole table: 5 rows of columnCount cells, labels in column 0, distance c in column c.
TextMatrix CustomSensorTableTexts(const CustomSensorResult& result);
