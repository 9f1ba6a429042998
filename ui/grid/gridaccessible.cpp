// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/grid/gridaccessible.h"

#include "ui/grid/flexgridcontrol.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Presents a grid control to screen readers as a table of cell objects. Qt asks the factory for
// the widget's interface and gets a GridAccessible, which works out the rows and columns to show
// and hands out one object per grid cell and kind. Two numberings meet here: Qt asks by table
// position, while the cells and their caches hold grid positions, and shownRows and shownColumns
// translate between them. Cells find their table again through the widget, and the table releases
// them when it is destroyed.
QString cellText(const FlexGridControl* grid, int row, int column)
{
    const QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text().trimmed() : QString();
}

// One cell of a grid as a screen reader sees it: its text, its place and its headers.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    GridCellAccessible(FlexGridControl* grid, int row, int column, GridAccessible::CellKind kind)
        : grid_(grid)
        , row_(row)
        , column_(column)
        , kind_(kind)
    {
    }

    // The QPointer turns null once the grid is destroyed, and a cell kept from before the grid
    // shrank lies outside the counts, so both report invalid.
    bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Asks Qt for the grid's interface each time instead of storing a pointer that could outlive
    // it; a destroyed grid gives null, which the callers of owner() check.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Value ? cellText(grid_, row_, column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!grid_)
            return {};
        // The item's rectangle is in viewport coordinates and the result must be in screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect cell = grid_->visualItemRect(grid_->item(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override
    {
        switch (kind_) {
        case GridAccessible::CellKind::RowHeader:
            return QAccessible::RowHeader;
        case GridAccessible::CellKind::ColumnHeader:
            return QAccessible::ColumnHeader;
        case GridAccessible::CellKind::Value:
            break;
        }
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!grid_ || !grid_->isVisible())
            state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Header cells answer null here and are read by role and text alone. The cast is needed
        // because the result travels as a void pointer and must already point at the right base
        // class.
        return type == QAccessible::TableCellInterface && kind_ == GridAccessible::CellKind::Value
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        const GridAccessible* table = owner();
        if (!table || !table->hasHeaderRow())
            return {};
        return {table->gridCell(0, column_, GridAccessible::CellKind::ColumnHeader)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        const GridAccessible* table = owner();
        if (!table)
            return {};
        return {table->gridCell(row_, 0, GridAccessible::CellKind::RowHeader)};
    }
    int columnIndex() const override
    {
        const GridAccessible* table = owner();
        // The position among the shown columns, not the grid's own: with columns 1 to 5 and column
        // 2 hidden the list is 1, 3, 4, 5, so grid column 3 gives 1. A hidden column gives -1.
        return table ? table->shownColumns().indexOf(column_) : -1;
    }
    int rowIndex() const override
    {
        const GridAccessible* table = owner();
        return table ? table->shownRows().indexOf(row_) : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    GridAccessible* owner() const { return static_cast<GridAccessible*>(parent()); }

    QPointer<FlexGridControl> grid_;
    int row_;
    int column_;
    GridAccessible::CellKind kind_;
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object)
{
    // The match is by class name, so renaming the control's class means changing this string too.
    // Null leaves other widgets to Qt's other factories.
    if (className == QLatin1String("FlexGridControl") && object && object->isWidgetType())
        return new GridAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

GridAccessible::GridAccessible(QWidget* grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

GridAccessible::~GridAccessible()
{
    // The cells have no QObject whose end would remove them from Qt's registry, so each is
    // released through the id it got when gridCell registered it.
    for (auto* cells : {&cells_, &rowHeaders_, &columnHeaders_})
        for (QAccessibleInterface* cell : std::as_const(*cells))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

void GridAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

FlexGridControl* GridAccessible::grid() const
{
    return static_cast<FlexGridControl*>(widget());
}

bool GridAccessible::hasHeaderRow() const
{
    // A grid of labels and one value column has no column heads; a wider one is headed by
    // its first row (the distances).
    const FlexGridControl* control = grid();
    // Hidden columns count here too, so hiding one does not change whether row 0 is a header.
    return control->columnCount() > 2 && control->rowCount() > 1;
}

QList<int> GridAccessible::shownRows() const
{
    const FlexGridControl* control = grid();
    QList<int> rows;
    // With a header and a blank row 3 in a grid of six rows the result is 1, 2, 4, 5, so table row
    // 2 is grid row 4.
    for (int row = hasHeaderRow() ? 1 : 0; row < control->rowCount(); ++row) {
        bool empty = true;
        // The scan includes the label column and hidden columns, so a row with nothing but a label
        // stays in the table; a cell of spaces counts as empty because cellText trims.
        for (int column = 0; column < control->columnCount() && empty; ++column)
            empty = cellText(control, row, column).isEmpty();
        if (!empty && !control->isRowHidden(row))
            rows.append(row);
    }
    return rows;
}

QList<int> GridAccessible::shownColumns() const
{
    const FlexGridControl* control = grid();
    QList<int> columns;
    // Starts at 1 because column 0 holds the row labels, which are read as headers and not as
    // values.
    for (int column = 1; column < control->columnCount(); ++column)
        if (!control->isColumnHidden(column))
            columns.append(column);
    return columns;
}

QAccessibleInterface* GridAccessible::gridCell(int gridRow, int gridColumn, CellKind kind) const
{
    // The kind fixes a cell's role for its lifetime, so each kind has its own cache.
    auto& cache = kind == CellKind::Value ? cells_ : kind == CellKind::RowHeader ? rowHeaders_ : columnHeaders_;
    const QPair<int, int> key(gridRow, gridColumn);
    // Handing out the same object for the same cell is what lets indexOfChild compare pointers.
    if (QAccessibleInterface* found = cache.value(key))
        return found;
    auto* cell = new GridCellAccessible(grid(), gridRow, gridColumn, kind);
    QAccessible::registerAccessibleInterface(cell);
    cache.insert(key, cell);
    return cell;
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::rowCount() const
{
    return static_cast<int>(shownRows().size());
}

int GridAccessible::columnCount() const
{
    return static_cast<int>(shownColumns().size());
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    const QList<int> rows = shownRows();
    const QList<int> columns = shownColumns();
    if (row < 0 || row >= rows.size() || column < 0 || column >= columns.size())
        return nullptr;
    return gridCell(rows[row], columns[column], CellKind::Value);
}

QString GridAccessible::rowDescription(int row) const
{
    const QList<int> rows = shownRows();
    return row >= 0 && row < rows.size() ? cellText(grid(), rows[row], 0) : QString();
}

QString GridAccessible::columnDescription(int column) const
{
    const QList<int> columns = shownColumns();
    if (!hasHeaderRow() || column < 0 || column >= columns.size())
        return QString();
    return cellText(grid(), 0, columns[column]);
}

int GridAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    const int columns = columnCount();
    // Without shown columns the division below would be by zero.
    if (index < 0 || columns == 0)
        return nullptr;
    // Children run row by row: with 3 shown columns, index 7 is row 2, column 1. An index past the
    // end gives a row that cellAt answers with null.
    return cellAt(index / columns, index % columns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int columns = columnCount();
    // Header cells are separate objects from the value cells, so they are not found and give -1.
    // An empty table never enters the loop, which keeps the division from a zero column count.
    for (int index = 0; index < childCount(); ++index)
        if (cellAt(index / columns, index % columns) == child)
            return index;
    return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const FlexGridControl* control = grid();
    const QPoint inside = control->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = control->indexAt(inside);
    if (!index.isValid())
        return nullptr;
    // The label column, the header row and left-out rows are not in these lists and give -1, so a
    // point over them yields no child.
    const int row = static_cast<int>(shownRows().indexOf(index.row()));
    const int column = static_cast<int>(shownColumns().indexOf(index.column()));
    return row >= 0 && column >= 0 ? cellAt(row, column) : nullptr;
}

QString GridAccessible::text(QAccessible::Text t) const
{
    return QAccessibleWidget::text(t);
}
