// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/flowlayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

FlowLayout::FlowLayout(QWidget* parent)
    : QLayout(parent)
{
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    addChildWidget(widget);
    const int at = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(at, new QWidgetItem(widget));
    if (stretchAt_ >= at)
        ++stretchAt_;
    invalidate();
}

void FlowLayout::addStretch()
{
    stretchAt_ = static_cast<int>(items_.size());
}

int FlowLayout::count() const
{
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    if (stretchAt_ > index)
        --stretchAt_;
    return items_.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item: the rest wraps.
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (shown++ > 0 ? spacing(Qt::Horizontal) : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::spacing(Qt::Orientation orientation) const
{
    if (QLayout::spacing() >= 0)
        return QLayout::spacing();
    const QWidget* parent = parentWidget();
    if (!parent)
        return 6;
    return parent->style()->pixelMetric(orientation == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                                      : QStyle::PM_LayoutVerticalSpacing,
                                        nullptr, parent);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    const int across = spacing(Qt::Horizontal);
    const int down = spacing(Qt::Vertical);

    // Rows of items first, then each row placed: its right-end items flush right.
    struct Row
    {
        std::vector<int> items;
        int height = 0;
    };
    std::vector<Row> rows(1);
    int x = 0;
    for (int i = 0; i < items_.size(); ++i) {
        const QLayoutItem* item = items_.at(i);
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        if (!rows.back().items.empty() && x + across + width > area.width()) {
            rows.emplace_back();
            x = 0;
        }
        x += (rows.back().items.empty() ? 0 : across) + width;
        rows.back().items.push_back(i);
        rows.back().height = std::max(rows.back().height, item->sizeHint().height());
    }

    int y = area.y();
    for (const Row& row : rows) {
        if (row.items.empty())
            continue;
        int left = area.x();
        // The right-end items of this row, measured from the right edge.
        int rightWidth = 0;
        for (int i : row.items)
            if (stretchAt_ >= 0 && i >= stretchAt_)
                rightWidth += items_.at(i)->sizeHint().width() + across;
        int right = area.x() + std::max(0, area.width() - rightWidth + across);
        for (int i : row.items) {
            QLayoutItem* item = items_.at(i);
            const QSize hint = item->sizeHint();
            const bool atRight = stretchAt_ >= 0 && i >= stretchAt_;
            int& at = atRight ? right : left;
            if (apply)
                item->setGeometry(QRect(QPoint(std::min(at, area.right() - hint.width() + 1), y),
                                        QSize(std::min(hint.width(), area.width()), row.height)));
            at += hint.width() + across;
        }
        y += row.height + down;
    }
    const int used = y > area.y() ? y - down - area.y() : 0;
    return used + margins.top() + margins.bottom();
}
