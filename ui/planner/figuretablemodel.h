// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/plannerview/plannerfigures.h"

#include <QAbstractTableModel>
#include <QColor>

#include <optional>
#include <vector>

// The planning figures of the shown pairs: labels in the first column, one column per pair,
// headed by the camera above the lens and, while pairs are compared, the pair's colour.
class FigureTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FigureTableModel(QObject* parent = nullptr);

    // One colour per pair column, or none outside a comparison.
    void setTable(PlannerFigureTable table, std::vector<std::optional<QColor>> colours = {});
    const PlannerFigureTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PlannerFigureTable table_;
    std::vector<std::optional<QColor>> colours_;
};
