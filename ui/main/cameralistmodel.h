// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

class Catalogue;

// The camera list's entries: the catalogue's camera names in catalogue order, decoded from
// the code page when first shown, then the custom-sensor entry. A list over the catalogue,
// not one item a camera, so a catalogue of thousands of cameras costs nothing at start.
class CameraListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    CameraListModel(QString lastEntry, QObject* parent = nullptr);

    // The catalogue whose cameras are listed (not owned); nullptr lists the last entry only.
    void setCatalogue(const Catalogue* catalogue);
    int cameraCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Catalogue* catalogue_ = nullptr;
    QString lastEntry_;
    mutable std::vector<QString> names_;
    mutable std::vector<bool> decoded_;
};
