// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/grid/flexgridcontrol.h"

#include "platform/runtime/codepage.h"
#include "ui/grid/gridaccessible.h"

#include <QEvent>
#include <QHeaderView>

#include <cmath>

namespace {
// Item role for a cell's ANSI bytes, kept beside the decoded text so that cellText returns them
// without converting back.
constexpr int kBytesRole = Qt::UserRole + 1;
constexpr int kRowHeightTwips = 240;
} // namespace

FlexGridControl::FlexGridControl(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(parent)
    , fixedRows_(fixedRows)
    , fixedColumns_(fixedColumns)
    , widthsTwips_(static_cast<std::size_t>(std::max(columns, 0)), 960)
{
    // A screen reader reads the grid as a table headed by its label cells.
    GridAccessible::install();
    // The headers go before the rows and columns come: a visible header measures its
    // sections in the application font at every change of the counts.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setRowCount(std::max(rows, 0));
    setColumnCount(std::max(columns, 0));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the grid for the next control, as in every other control of a dialog.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    fitRowHeight();
    for (int c = 0; c < columns; ++c)
        setColumnWidthTwips(c, widthsTwips_[static_cast<std::size_t>(c)]);
    restyleAll();
}

// At 96 dpi 240 twips are 16 pixels; a font 18 pixels high gives 20 instead, so its text is not
// cut.
void FlexGridControl::fitRowHeight()
{
    // The grid's standard row height, or the font's line where that is taller.
    verticalHeader()->setDefaultSectionSize(std::max(twipsToPixels(kRowHeightTwips), fontMetrics().height() + 2));
}

void FlexGridControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
    QTableWidget::changeEvent(event);
    // A dark desktop reaches the cells, which carry their colours themselves.
    if (event->type() == QEvent::PaletteChange)
        restyleAll();
}

// A twip is 1/1440 inch, and the result is rounded: 1900 twips at 96 dpi are 126.67, so 127
// pixels.
int FlexGridControl::twipsToPixels(int twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}

// Rows cut off lose their texts; new rows come without items until restyleAll creates them.
void FlexGridControl::setRows(int rows)
{
    setRowCount(std::max(rows, 0));
    restyleAll();
}

void FlexGridControl::setColumns(int columns)
{
    const int old = columnCount();
    setColumnCount(std::max(columns, 0));
    // Must come before the loop, which writes into this vector. Growing from 2 to 4 columns gives
    // columns 2 and 3 the 960 default; shrinking forgets the widths of the columns cut off.
    widthsTwips_.resize(static_cast<std::size_t>(std::max(columns, 0)), 960);
    for (int c = old; c < columns; ++c)
        setColumnWidthTwips(c, widthsTwips_[static_cast<std::size_t>(c)]);
    restyleAll();
}

int FlexGridControl::columnWidthTwips(int column) const
{
    if (column < 0 || column >= static_cast<int>(widthsTwips_.size()))
        return 0;
    return widthsTwips_[static_cast<std::size_t>(column)];
}

void FlexGridControl::setColumnWidthTwips(int column, int twips)
{
    if (column < 0 || column >= columnCount())
        return;
    // The width is stored as given, also when it is 0 or less, so columnWidthTwips returns it
    // without the rounding to pixels.
    widthsTwips_[static_cast<std::size_t>(column)] = twips;
    if (twips <= 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    setColumnWidth(column, twipsToPixels(twips));
}

std::string FlexGridControl::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->data(kBytesRole).toByteArray().toStdString() : std::string();
}

// A cell outside the grid is ignored, so the row count has to be set before new rows are filled.
void FlexGridControl::setCellText(int row, int column, const std::string& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* cell = itemAt(row, column);
    cell->setData(kBytesRole, QByteArray::fromStdString(text));
    cell->setText(QString::fromStdString(CodePage::toUtf8(text)));
}

// Takes a row and a column and hides QTableWidget::itemAt, whose two numbers are pixel
// coordinates. The table owns the new item once it is set.
QTableWidgetItem* FlexGridControl::itemAt(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        styleCell(cell, row, column);
        setItem(row, column, cell);
    }
    return cell;
}

void FlexGridControl::styleCell(QTableWidgetItem* cell, int row, int column) const
{
    // Either test is enough: with one fixed row and one fixed column, cells (0, 3) and (3, 0) are
    // fixed and (1, 1) is not.
    const bool fixed = row < fixedRows_ || column < fixedColumns_;
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cell->setBackground(fixed ? palette().button() : palette().base());
    cell->setForeground(fixed ? palette().buttonText() : palette().text());
}

void FlexGridControl::restyleAll()
{
    // Every cell gets an item so that fixed cells show their colour even while empty.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(itemAt(r, c), r, c);
}
