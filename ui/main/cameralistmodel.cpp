// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/cameralistmodel.h"

#include "catalogue/catalogue.h"
#include "platform/runtime/codepage.h"

// Lists a catalogue's camera names and one closing entry, decoding each name on its first request.
// The two caches run parallel to the catalogue's rows and are sized only in setCatalogue, inside a
// model reset, so a change in the number of cameras needs that call again.
CameraListModel::CameraListModel(QString lastEntry, QObject* parent)
    : QAbstractListModel(parent)
    , lastEntry_(std::move(lastEntry))
{
}

void CameraListModel::setCatalogue(const Catalogue* catalogue)
{
    beginResetModel();
    catalogue_ = catalogue;
    const auto count = static_cast<std::size_t>(cameraCount());
    names_.assign(count, QString());
    decoded_.assign(count, false);
    endResetModel();
}

int CameraListModel::cameraCount() const
{
    return catalogue_ ? catalogue_->cameraCount() : 0;
}

int CameraListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows under a valid parent. Three cameras give 4 rows, and row 3 is the
    // closing entry.
    return parent.isValid() ? 0 : cameraCount() + 1;
}

QVariant CameraListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() > cameraCount()
        || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole))
        return QVariant();
    if (index.row() == cameraCount())
        return lastEntry_;
    const auto row = static_cast<std::size_t>(index.row());
    if (!decoded_[row]) {
        names_[row] = QString::fromStdString(CodePage::toUtf8(catalogue_->camera(index.row()).name));
        decoded_[row] = true;
    }
    return names_[row];
}
