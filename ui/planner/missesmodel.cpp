// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/missesmodel.h"

#include "calculation/plannerview/plannertable.h"
#include "ui/planner/plannerdecoding.h"

MissesModel::MissesModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void MissesModel::setResult(std::shared_ptr<const LensFinderResult> result)
{
    // A reset, since a new result may share no row with the old one; views drop their selection
    // and persistent indexes. A null result leaves zero rows.
    beginResetModel();
    result_ = std::move(result);
    endResetModel();
}

void MissesModel::setLanguage(Language language)
{
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
    // Only column 1 is worded in the language; column 0 shows the miss's stored text. Without
    // rows, rowCount() - 1 would be -1 and the index invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, 1));
}

void MissesModel::setUnits(UnitSystem units)
{
    units_ = units;
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, 1));
}

int MissesModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent counts zero rows.
    return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->misses.size());
}

int MissesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant MissesModel::data(const QModelIndex& index, int role) const
{
    // The tool tip holds a long reason whole.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !result_ || index.row() < 0
        || index.row() >= rowCount())
        return QVariant();
    const CameraMiss& miss = result_->misses[static_cast<std::size_t>(index.row())];
    // The reasons are worded anew at each call, so setLanguage() and setUnits() need only signal
    // the change.
    return Decoded(index.column() == 0 ? miss.cameraText : CameraMissReasonsText(miss, units_, language_));
}

QVariant MissesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows from 1 in the vertical header.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Decoded(PlannerMissHeaderText(section, language_));
}
