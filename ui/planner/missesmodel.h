// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"

#include <QAbstractTableModel>

#include <memory>

// The cameras without a fitting lens and why, in catalogue order.
class MissesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MissesModel(QObject* parent = nullptr);

    // Takes a share in the result and replaces all rows at once; null empties the table.
    void setResult(std::shared_ptr<const LensFinderResult> result);
    void setLanguage(Language language);
    void setUnits(UnitSystem units);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Two at the top level: the camera's text, then the reasons it has no lens.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Null until the first setResult(); the share held here keeps the misses alive while data()
    // reads them.
    std::shared_ptr<const LensFinderResult> result_;
    Language language_ = Language::English;
    UnitSystem units_ = UnitSystem::Metric;
};
