// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out in a row and wraps onto the next row where the row runs out of width,
// so that a row of buttons fits a narrow window; its height follows the width. A stretch
// added with addStretch() pushes what follows to the row's right end while the row holds it.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // The widget at the index, what stood there and after it moving on.
    void insertWidget(int index, QWidget* widget);
    // Everything after it stands at the right end of its row.
    void addStretch();
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays out (or only measures) within rect; returns the height used.
    int arrange(const QRect& rect, bool apply) const;
    int spacing(Qt::Orientation orientation) const;

    QList<QLayoutItem*> items_;
    int stretchAt_ = -1; // index of the first item at the right end, -1 for none
};
