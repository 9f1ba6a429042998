// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensortexts.h"

#include "calculation/fov/customsensor.h"
#include "platform/runtime/textformat.h"
#include "resources/dialogs/dialog137ids.h"

#include <algorithm>

// Turns a calculated custom-sensor result into display strings: the angle fields and the table of
// distances. Field angles arrive in radians and become degrees just before formatting, while the
// per-pixel angles are already in milliradians. The table is built cell by cell, the row choosing
// the quantity and its unit, the column choosing the entry of perDistance.
std::array<CustomFieldText, 5> CustomSensorFieldTexts(const CustomSensorResult& result)
{
    return {{
        {CustomSensorResultsControl::HfovField, "Horizontal FOV",
         FormatMeasure("%5.1f deg", CustomSensorDegrees(result.hfov))},
        {CustomSensorResultsControl::VfovField, "Vertical FOV",
         FormatMeasure("%5.1f deg", CustomSensorDegrees(result.vfov))},
        {CustomSensorResultsControl::DfovField, "Diagonal FOV",
         FormatMeasure("%5.1f deg", CustomSensorDegrees(result.dfov))},
        {CustomSensorResultsControl::IfovHField, "Instantenous HFOV ", FormatMeasure("%3.1f mrad", result.ifovHMrad)},
        {CustomSensorResultsControl::IfovVField, "Instantenous VFOV", FormatMeasure("%3.1f mrad", result.ifovVMrad)},
    }};
}

std::string CustomSensorCellText(int row, const CustomDistanceResult& distance)
{
    // The cases must keep the order of kCustomRowLabels, since label and value meet by row index
    // alone. A row outside 0 to 4 gives an empty string.
    switch (row) {
    case 0:
        return FormatMeasure(" %6.2f m", distance.distance);
    case 1:
        return FormatMeasure("%8.2f m", distance.spotWidth);
    case 2:
        return FormatMeasure("%8.2f m", distance.spotHeight);
    case 3:
        return FormatMeasure("%8.0f mm", distance.pixelWidth);
    case 4:
        return FormatMeasure("%8.0f mm", distance.pixelHeight);
    default:
        return {};
    }
}

// A columnCount of 2 gives the labels and perDistance[0]; 6 gives all five distances. The clamp
// keeps the label column present and column - 1 inside the array.
TextMatrix CustomSensorTableTexts(const CustomSensorResult& result)
{
    // The label column plus at most one column per distance.
    const int columns = std::clamp(result.columnCount, 1, static_cast<int>(result.perDistance.size()) + 1);
    TextMatrix cells(kCustomRowLabels.size(), std::vector<std::string>(static_cast<std::size_t>(columns)));
    for (std::size_t row = 0; row < cells.size(); ++row) {
        cells[row][0] = kCustomRowLabels[row];
        for (int column = 1; column < columns; ++column)
            cells[row][static_cast<std::size_t>(column)] =
                CustomSensorCellText(static_cast<int>(row), result.perDistance[static_cast<std::size_t>(column - 1)]);
    }
    return cells;
}
