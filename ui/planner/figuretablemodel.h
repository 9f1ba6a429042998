// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/plannerview/plannerfigures.h"

#include <QAbstractTableModel>

// The planning figures of the shown pairs: labels in the first column, one column per pair.
class FigureTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FigureTableModel(QObject* parent = nullptr);

    void setTable(PlannerFigureTable table);
    const PlannerFigureTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PlannerFigureTable table_;
};
