// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/quantity/unitsystem.h"

#include <QAbstractTableModel>

#include <memory>

// The finder's fitting pairs, one row each in the finder's order; the vertical header is the
// rank. Every text comes from the core's table texts; SortRole holds what a column sorts by.
class RankedPairsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole;

    explicit RankedPairsModel(QObject* parent = nullptr);

    // Nullptr shows no rows.
    void setResult(std::shared_ptr<const LensFinderResult> result, int mfov);
    void setLanguage(Language language);
    void setUnits(UnitSystem units);

    const LensFinderResult* result() const { return result_.get(); }
    const LensMatch* match(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const LensFinderResult> result_;
    int mfov_ = 3;
    Language language_ = Language::English;
    UnitSystem units_ = UnitSystem::Metric;
};
