// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/rankedpairsmodel.h"

#include "ui/planner/colourswatch.h"
#include "ui/planner/plannerdecoding.h"

// Presents the finder's ranked pairs to Qt views as a read-only table. setResult swaps in the rows
// and picks the columns for the task; data and headerData then turn a cell or header into text on
// demand, using the current language and units, so no cell text is stored. Row colours and
// laid-out headers are kept by row and column position, so they last only until the next setResult
// and have to be set again after it.
RankedPairsModel::RankedPairsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(PlannerColumnsFor(false))
{
}

void RankedPairsModel::setResult(std::shared_ptr<const LensFinderResult> result, std::vector<PlannerRow> rows, int mfov,
                                 bool moving, bool camerasCounted)
{
    beginResetModel();
    result_ = std::move(result);
    // Tests the member, because the parameter has already been moved from. A null result drops
    // whatever rows came with it.
    rows_ = result_ ? std::move(rows) : std::vector<PlannerRow>{};
    mfov_ = mfov;
    columns_ = PlannerColumnsFor(moving, camerasCounted);
    rowColours_.clear();
    shownHeaders_.clear();
    endResetModel();
}

void RankedPairsModel::textsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty table has no valid corner indexes to announce, so only the headers are signalled.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RankedPairsModel::setLanguage(Language language)
{
    language_ = language;
    // The laid-out headers hold text in the previous language. Clearing them before the signals
    // lets views fall back to headerText.
    shownHeaders_.clear();
    textsChanged();
}

void RankedPairsModel::setUnits(UnitSystem units)
{
    units_ = units;
    shownHeaders_.clear();
    textsChanged();
}

void RankedPairsModel::setRowColours(std::map<int, QColor> colours)
{
    if (colours == rowColours_)
        return;
    // The signal below covers every row, so a pair that has just lost its colour is redrawn too.
    rowColours_ = std::move(colours);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void RankedPairsModel::setShownHeaders(std::vector<QString> headers)
{
    if (headers == shownHeaders_)
        return;
    shownHeaders_ = std::move(headers);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

const LensMatch* RankedPairsModel::match(int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    return rows_[static_cast<std::size_t>(row)].match;
}

QString RankedPairsModel::headerText(int column) const
{
    if (column < 0 || column >= columnCount())
        return QString();
    return Decoded(PlannerHeaderText(columns_[static_cast<std::size_t>(column)], mfov_, units_, language_));
}

int RankedPairsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RankedPairsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RankedPairsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row and column -1, so it ends here as well.
    if (index.row() < 0 || index.row() >= rowCount() || index.column() < 0 || index.column() >= columnCount())
        return QVariant();
    const PlannerRow& row = rows_[static_cast<std::size_t>(index.row())];
    const PlannerColumn column = columns_[static_cast<std::size_t>(index.column())];
    const bool name = column == PlannerColumn::Camera || column == PlannerColumn::Lens;
    switch (role) {
    case Qt::DisplayRole:
        return Decoded(PlannerCellText(row, column, units_, language_));
    case Qt::ToolTipRole:
        if (const std::string tip = PlannerCellToolTip(row, column, language_); !tip.empty())
            return Decoded(tip);
        return QVariant();
    // Numbers stay numbers, so 9 sorts before 10; as text, "10" would come first.
    case SortRole: {
        const PlannerSortValue value = PlannerSortValueOf(row, column);
        return value.isText ? QVariant(Decoded(value.text)) : QVariant(value.number);
    }
    case Qt::TextAlignmentRole:
        if (name || column == PlannerColumn::Orientation)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant RankedPairsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Row 0 shows rank 1. A sorting proxy asks with the source row, so a pair keeps its rank
        // however the table is sorted.
        if (role == Qt::DisplayRole)
            return Decoded(PlannerRankText(section + 1));
        if (role == Qt::DecorationRole) {
            const auto colour = rowColours_.find(section);
            return colour == rowColours_.end() ? QVariant() : QVariant(ColourSwatch(colour->second));
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const std::size_t at = static_cast<std::size_t>(section);
        // The list may be shorter than the columns: with two entries, section 2 falls back to the
        // one-line header, as does an empty entry.
        return at < shownHeaders_.size() && !shownHeaders_[at].isEmpty() ? shownHeaders_[at] : headerText(section);
    }
    if (role == Qt::ToolTipRole)
        return headerText(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
