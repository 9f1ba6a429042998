// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QTableWidget>

#include <string>
#include <vector>

// The grid control: a matrix of text cells whose first rows and columns may be fixed
// (header) cells. Cells hold bytes in the ANSI code page and show them decoded; column
// widths are given in twips, and a width of 0 hides a column while its cells keep their text.
class FlexGridControl : public QTableWidget
{
    Q_OBJECT

public:
    FlexGridControl(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent = nullptr);

    int rows() const { return rowCount(); }
    void setRows(int rows);
    int columns() const { return columnCount(); }
    void setColumns(int columns);

    int columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, int twips);

    std::string cellText(int row, int column) const;
    void setCellText(int row, int column, const std::string& text);

    int twipsToPixels(int twips) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();
    QTableWidgetItem* itemAt(int row, int column);
    void styleCell(QTableWidgetItem* item, int row, int column) const;
    void restyleAll();

    int fixedRows_;
    int fixedColumns_;
    std::vector<int> widthsTwips_;
};
