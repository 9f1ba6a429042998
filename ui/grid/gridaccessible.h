// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QAccessibleWidget>

#include <QHash>
#include <QPair>

class FlexGridControl;
class QAccessibleInterface;

// What a screen reader reads of a grid: a read-only table of its value cells, each row
// headed by its label cell (column 0) and, in a grid of more than one value column, each
// column by the cell of the first row. Empty rows and hidden columns are left out; no cell
// offers an action, as none can be toggled or chosen.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(QWidget* grid);
    ~GridAccessible() override;

    // The factory Qt asks for every widget's interface; installs itself once.
    static void install();

    // The grid's table as a screen reader reads it: rows and columns of the grid by position.
    QList<int> shownRows() const;
    QList<int> shownColumns() const;
    bool hasHeaderRow() const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    FlexGridControl* grid() const;
    // The interface of a grid cell by its row and column in the grid; kept while the grid lives.
    enum class CellKind { Value, RowHeader, ColumnHeader };
    QAccessibleInterface* gridCell(int gridRow, int gridColumn, CellKind kind) const;

private:
    mutable QHash<QPair<int, int>, QAccessibleInterface*> cells_;
    mutable QHash<QPair<int, int>, QAccessibleInterface*> rowHeaders_;
    mutable QHash<QPair<int, int>, QAccessibleInterface*> columnHeaders_;
};
