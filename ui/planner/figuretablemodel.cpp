// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/figuretablemodel.h"

#include "ui/planner/colourswatch.h"
#include "ui/planner/plannerdecoding.h"

// Offers a finished table of texts to Qt views, read-only. setTable() takes over a whole table
// inside a model reset, so views drop their old indexes and ask again for counts, cells and
// headers. Texts are decoded at each request, not when the table is set.
FigureTableModel::FigureTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FigureTableModel::setTable(PlannerFigureTable table, std::vector<std::optional<QColor>> colours)
{
    beginResetModel();
    table_ = std::move(table);
    colours_ = std::move(colours);
    endResetModel();
}

int FigureTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent gives 0 and the table stays flat.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount() || index.column() < 0)
        return QVariant();
    const std::vector<std::string>& row = table_.rows[static_cast<std::size_t>(index.row())];
    // The column count comes from the headers, so a row may be shorter: with 3 headers and 2
    // texts, column 2 stays blank.
    if (static_cast<std::size_t>(index.column()) >= row.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return Decoded(row[static_cast<std::size_t>(index.column())]);
    if (role == Qt::TextAlignmentRole)
        return QVariant((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return QVariant();
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::size_t at = static_cast<std::size_t>(section);
    switch (role) {
    case Qt::DisplayRole:
        return Decoded(at < table_.headings.size() ? table_.headings[at] : table_.headers[at]);
    case Qt::ToolTipRole:
        return Decoded(table_.headers[at]);
    case Qt::DecorationRole:
        // Column 0 holds the labels; pair i stands in column i + 1.
        if (section > 0 && at - 1 < colours_.size() && colours_[at - 1])
            return ColourSwatch(*colours_[at - 1]);
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
