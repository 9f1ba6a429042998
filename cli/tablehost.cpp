// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/tablehost.h"

#include "calculation/fov/resultgrids.h"
#include "platform/runtime/fieldreading.h"

// Runs the Calculate sequence without a display, by keeping what it would show in three text
// tables, a copy of the input fields and a list of messages. Distances the sequence writes are
// held as text and turned into numbers only when readInputs is called, so fields() shows them only
// after that.
TableHost::TableHost(const MainWindowInputs& fields)
    : setup_(kSetupGridLayout.makeTable())
    , angle_(kAngleGridLayout.makeTable())
    , distance_(kDistanceGridLayout.makeTable())
    , fields_(fields)
{
}

TextTable& TableHost::tableFor(ResultGrid grid)
{
    switch (grid) {
    case ResultGrid::Setup:
        return setup_;
    case ResultGrid::Angle:
        return angle_;
    case ResultGrid::Distance:
        // Leaves the switch for the return below, which thus serves the distance grid and gives
        // the function a result on every path.
        break;
    }
    return distance_;
}

const TextTable& TableHost::table(ResultGrid grid) const
{
    // Casting const away is sound as long as tableFor only picks a table and changes nothing.
    return const_cast<TableHost*>(this)->tableFor(grid);
}

void TableHost::setCellText(ResultGrid grid, int row, int column, const std::string& text)
{
    tableFor(grid).setText(row, column, text);
}

void TableHost::setRowCount(ResultGrid grid, int rows)
{
    tableFor(grid).setRowCount(rows);
}

void TableHost::setColumnWidth(ResultGrid grid, int column, int twips)
{
    tableFor(grid).setColumnWidth(column, twips);
}

void TableHost::setButtonCaption(int, const std::string&)
{
    // The command line shows no buttons.
}

void TableHost::preparePicture(CameraShape, SensorOrientation)
{
}

std::optional<MainWindowInputs> TableHost::readInputs()
{
    // The data exchange's rule: a field that does not read stops the read with its prompt.
    const std::array<float*, 3> distances{&fields_.s1, &fields_.s2, &fields_.s3};
    // Distances never written keep their present number. A failure at the second leaves the first
    // already stored in fields_, although the caller gets no inputs.
    for (std::size_t i = 0; i < distances.size(); ++i) {
        if (!distanceWritten_[i])
            continue;
        const FieldReading<float> read = ReadFloatField(writtenDistances_[i]);
        if (!read.value) {
            showMessage(read.prompt);
            return std::nullopt;
        }
        *distances[i] = *read.value;
    }
    return fields_;
}

void TableHost::showMessage(const std::string& text)
{
    messages_.push_back(text);
}

void TableHost::writeDistanceField(int index, const std::string& text)
{
    if (index < 1 || index > 3)
        return;
    writtenDistances_[static_cast<std::size_t>(index - 1)] = text;
    distanceWritten_[static_cast<std::size_t>(index - 1)] = true;
}

void TableHost::showResults()
{
}
