// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/combocompletion.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace {

// The entries that hold the text, those starting with it first, each group in list order.
class MatchModel : public QSortFilterProxyModel
{
public:
    // The row limit is a function, asked again whenever a row is filtered, so a changed number of
    // choosable rows counts from the next setText on.
    MatchModel(std::function<int()> rows, QObject* parent)
        : QSortFilterProxyModel(parent)
        , rows_(std::move(rows))
    {
    }

    void setText(const QString& text)
    {
        text_ = text.trimmed();
        // Both the filter and the order depend on the text, so earlier results must go. sort(0)
        // names the column to sort by, without which the proxy would keep source order and not use
        // lessThan.
        invalidate();
        sort(0);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // Every string contains the empty one, so without the last test an emptied field would
        // list all entries.
        if (parent.isValid() || row >= rows_() || text_.isEmpty())
            return false;
        return sourceModel()->index(row, 0).data().toString().contains(text_, Qt::CaseInsensitive);
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const bool leftStarts = left.data().toString().startsWith(text_, Qt::CaseInsensitive);
        const bool rightStarts = right.data().toString().startsWith(text_, Qt::CaseInsensitive);
        if (leftStarts != rightStarts)
            return leftStarts;
        // Both indexes belong to the source model, so their rows give list order within a group.
        // For "ta", "TA-384" comes before "Beta" even if "Beta" stands first in the list.
        return left.row() < right.row();
    }

private:
    std::function<int()> rows_;
    QString text_;
};

} // namespace

// Typing sets edited_ and filters the popup; the edit then ends in choose() or revert(), which
// both clear the flag. Return takes the best match, a click in the popup takes that row, and
// leaving the box takes only a whole entry. The box must be editable already, because its line
// edit is connected here.
ComboCompletion::ComboCompletion(QComboBox* box, std::function<int()> choosableRows)
    : QObject(box)
    , box_(box)
    , choosableRows_(std::move(choosableRows))
{
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &ComboCompletion::textEdited);
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!edited_)
            return;
        const int row = bestMatch(*box_->model(), choosableRows_(), box_->lineEdit()->text());
        if (row >= 0)
            choose(row);
        else
            revert();
    });
    // Leaving the box, by any road (a list popping up is none), settles what was typed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null widget means that no widget of the application has the focus, as when the user
        // switches to another program; the typed text then stays pending.
        if (!edited_ || !now)
            return;
        if (now == box_ || box_->isAncestorOf(now) || (completer_ && completer_->popup() && now == completer_->popup())
            || (box_->view() && (now == box_->view() || box_->view()->isAncestorOf(now))))
            return;
        settle();
    });
}

QCompleter* ComboCompletion::completer()
{
    // Made at the first typed letter: a window that is only looked at never pays for it.
    if (completer_)
        return completer_;
    auto* matches = new MatchModel(choosableRows_, this);
    matches->setSourceModel(box_->model());
    matches_ = matches;
    completer_ = new QCompleter(matches_, this);
    // The list is ours already; the completer shows it as it is.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(12);
    completer_->setWidget(box_->lineEdit());
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        // The completer's own model lies over ours.
        QModelIndex match = index;
        if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
            match = proxy->mapToSource(index);
        // This second step leads from the filtered list to the box's own rows. An entry shown
        // first but standing at row 5 of the box must reach choose() as 5, not 0.
        if (match.model() == matches_)
            match = matches_->mapToSource(match);
        if (match.isValid())
            choose(match.row());
    });
    return completer_;
}

void ComboCompletion::hidePopup()
{
    if (completer_ && completer_->popup())
        completer_->popup()->hide();
}

// The first entry starting with the text wins, even after one that merely holds it: with "TA-384"
// and "84X", the text "84" gives row 1. This is the popup's order too, so Return takes its top
// entry. Blank text or no match gives -1.
int ComboCompletion::bestMatch(const QAbstractItemModel& model, int rows, const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return -1;
    rows = std::min(rows, model.rowCount());
    int holding = -1;
    for (int row = 0; row < rows; ++row) {
        const QString entry = model.index(row, 0).data().toString();
        if (entry.startsWith(wanted, Qt::CaseInsensitive))
            return row;
        if (holding < 0 && entry.contains(wanted, Qt::CaseInsensitive))
            holding = row;
    }
    return holding;
}

void ComboCompletion::textEdited(const QString& text)
{
    edited_ = true;
    // Must come before matches_ is used, since the first call creates it.
    QCompleter* list = completer();
    static_cast<MatchModel*>(matches_)->setText(text);
    if (matches_->rowCount() > 0)
        list->complete();
    else
        hidePopup();
}

// Unlike Return, this accepts only a whole entry, ignoring case and outer spaces, so a half-typed
// name is put back instead of guessed at. Of equal entries the first is chosen.
void ComboCompletion::settle()
{
    if (!edited_)
        return;
    const QString text = box_->lineEdit()->text().trimmed();
    const int rows = std::min(choosableRows_(), box_->model()->rowCount());
    for (int row = 0; row < rows; ++row)
        if (box_->model()->index(row, 0).data().toString().compare(text, Qt::CaseInsensitive) == 0) {
            choose(row);
            return;
        }
    revert();
}

void ComboCompletion::choose(int row)
{
    // Cleared before the popup closes and the signal goes out, so that a focus change caused by
    // either finds nothing left to settle.
    edited_ = false;
    hidePopup();
    // The current index is not set here: that is up to the receiver. If it keeps the old index,
    // the line below restores the old entry's text.
    emit chosen(row);
    // Whatever the window made of the choice, the box shows its chosen entry.
    box_->setEditText(box_->itemText(box_->currentIndex()));
}

void ComboCompletion::revert()
{
    edited_ = false;
    hidePopup();
    // With no current entry the index is -1 and the field is emptied.
    box_->setEditText(box_->currentIndex() >= 0 ? box_->itemText(box_->currentIndex()) : QString());
}
