// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <vector>

// A grid of text cells with column widths in twips: the model of a result grid for the
// command line and the tests, with the grid control's rules. Cells keep their text until
// written again; changing a count keeps the cells that still fit and drops the rest; a
// column of width 0 is hidden but its cells stay. Addresses outside the grid are ignored
// on writing and read as empty text.
class TextTable
{
public:
    // The width a column has before anyone sets it.
    static constexpr int kDefaultColumnWidth = 960;

    TextTable(int rows, int columns, const std::vector<int>& columnWidths = {});

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

    const std::string& text(int row, int column) const;
    void setText(int row, int column, const std::string& text);

    int columnWidth(int column) const;
    void setColumnWidth(int column, int twips);

    // The cells row by row, for the clipboard text.
    std::vector<std::vector<std::string>> rows() const;

private:
    bool contains(int row, int column) const;
    void resize(int rows, int columns);

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::vector<std::string>> cells_;
    std::vector<int> widths_;
};
