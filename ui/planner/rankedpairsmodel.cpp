// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/rankedpairsmodel.h"

#include "calculation/plannerview/plannertable.h"
#include "ui/planner/plannerdecoding.h"

RankedPairsModel::RankedPairsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void RankedPairsModel::setResult(std::shared_ptr<const LensFinderResult> result, int mfov)
{
    beginResetModel();
    result_ = std::move(result);
    mfov_ = mfov;
    endResetModel();
}

void RankedPairsModel::setLanguage(Language language)
{
    language_ = language;
    emit headerDataChanged(Qt::Horizontal, 0, kPlannerColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kPlannerColumnCount - 1));
}

void RankedPairsModel::setUnits(UnitSystem units)
{
    units_ = units;
    emit headerDataChanged(Qt::Horizontal, 0, kPlannerColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kPlannerColumnCount - 1));
}

const LensMatch* RankedPairsModel::match(int row) const
{
    if (!result_ || row < 0 || row >= static_cast<int>(result_->matches.size()))
        return nullptr;
    return &result_->matches[static_cast<std::size_t>(row)];
}

int RankedPairsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->matches.size());
}

int RankedPairsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPlannerColumnCount;
}

QVariant RankedPairsModel::data(const QModelIndex& index, int role) const
{
    const LensMatch* pair = match(index.row());
    if (!pair || index.column() < 0 || index.column() >= kPlannerColumnCount)
        return QVariant();
    const PlannerColumn column = kPlannerColumns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return Decoded(PlannerCellText(*pair, column, units_, language_));
    case SortRole: {
        const PlannerSortValue value = PlannerSortValueOf(*pair, column);
        return value.isText ? QVariant(Decoded(value.text)) : QVariant(value.number);
    }
    case Qt::TextAlignmentRole:
        if (column == PlannerColumn::Camera || column == PlannerColumn::Lens || column == PlannerColumn::Orientation)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant RankedPairsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return Decoded(PlannerRankText(section + 1));
    if (section < 0 || section >= kPlannerColumnCount)
        return QVariant();
    return Decoded(PlannerHeaderText(kPlannerColumns[section], mfov_, units_, language_));
}
