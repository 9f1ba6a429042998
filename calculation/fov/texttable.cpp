// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/texttable.h"

#include <algorithm>

namespace {

// Keeps a grid of strings and its column widths in step. The constructor and both count setters go
// through one resize, so the cells and widths match the two counts, and the accessors need only
// check an address against those counts before indexing.
const std::string kEmptyText;

} // namespace

TextTable::TextTable(int rows, int columns, const std::vector<int>& columnWidths)
{
    resize(rows, columns);
    // Surplus widths are ignored: {1800, 4900} on a one-column grid sets only 1800.
    for (std::size_t c = 0; c < columnWidths.size() && c < widths_.size(); ++c)
        widths_[c] = columnWidths[c];
}

void TextTable::setRowCount(int rows)
{
    resize(rows, columns_);
}

void TextTable::setColumnCount(int columns)
{
    resize(rows_, columns);
}

void TextTable::resize(int rows, int columns)
{
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    cells_.resize(static_cast<std::size_t>(rows_));
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(columns_));
    // Only added columns get the default, so a column dropped and added again is back at 960.
    widths_.resize(static_cast<std::size_t>(columns_), kDefaultColumnWidth);
}

bool TextTable::contains(int row, int column) const
{
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

const std::string& TextTable::text(int row, int column) const
{
    // Returned by reference, so the fallback must outlive the call.
    if (!contains(row, column))
        return kEmptyText;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TextTable::setText(int row, int column, const std::string& text)
{
    if (contains(row, column))
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

int TextTable::columnWidth(int column) const
{
    if (column < 0 || column >= columns_)
        return 0;
    return widths_[static_cast<std::size_t>(column)];
}

void TextTable::setColumnWidth(int column, int twips)
{
    // A negative width becomes 0, which hides the column.
    if (column >= 0 && column < columns_)
        widths_[static_cast<std::size_t>(column)] = std::max(twips, 0);
}

std::vector<std::vector<std::string>> TextTable::rows() const
{
    return cells_;
}
