// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/quantity/unitsystem.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The finder's fitting pairs, one row each in the finder's order; the vertical header is the
// rank, with the colour of a compared pair beside it. Every text comes from the core's table
// texts; SortRole holds what a column sorts by. The columns follow the task (a moving target
// has one more).
class RankedPairsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole;

    explicit RankedPairsModel(QObject* parent = nullptr);

    // Nullptr shows no rows.
    void setResult(std::shared_ptr<const LensFinderResult> result, std::vector<PlannerRow> rows, int mfov, bool moving,
                   bool camerasCounted = false);
    void setLanguage(Language language);
    void setUnits(UnitSystem units);
    // The colour of each compared pair, by its row; the others have none.
    void setRowColours(std::map<int, QColor> colours);
    // The headers as the view lays them out (wrapped onto lines); empty for the core's own.
    void setShownHeaders(std::vector<QString> headers);

    const LensFinderResult* result() const { return result_.get(); }
    const std::vector<PlannerRow>& rows() const { return rows_; }
    const std::vector<PlannerColumn>& columns() const { return columns_; }
    const LensMatch* match(int row) const;
    // The header of a column on one line.
    QString headerText(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void textsChanged();

    std::shared_ptr<const LensFinderResult> result_;
    std::vector<PlannerRow> rows_;
    std::vector<PlannerColumn> columns_;
    std::map<int, QColor> rowColours_;
    std::vector<QString> shownHeaders_;
    int mfov_ = 3;
    Language language_ = Language::English;
    UnitSystem units_ = UnitSystem::Metric;
};
