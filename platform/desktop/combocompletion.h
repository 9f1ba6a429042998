// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QComboBox;
class QCompleter;
class QSortFilterProxyModel;

// Typing into an editable list box: the entries that hold the text (case-insensitively,
// those that start with it first, then those that hold it anywhere, each in list order) are
// offered in a completer list; choosing one, or Enter, chooses the best entry, and a text
// that names no entry goes back to the chosen entry's when the box loses the focus. The box
// never shows one entry while another is chosen: what the window does for a choice, it does
// through chosen(), as for a choice from the list.
class ComboCompletion : public QObject
{
    Q_OBJECT

public:
    // The first choosableRows() rows of the box's model are offered; rows after them (an
    // entry that is a command, not a choice) are never completed to.
    ComboCompletion(QComboBox* box, std::function<int()> choosableRows);

    // The row the text completes to: the first entry starting with it, else the first that
    // holds it, case-insensitively; -1 for none or an empty text.
    static int bestMatch(const QAbstractItemModel& model, int rows, const QString& text);

    // An edited text that names an entry chooses it; any other goes back to the chosen
    // entry's text. Nothing happens when the text was not edited.
    void settle();

    // The completer of the typed text, made when first needed.
    QCompleter* completer();

signals:
    // The user chose this row by typing; the box's current index is not yet set.
    void chosen(int row);

private:
    void textEdited(const QString& text);
    void choose(int row);
    void revert();
    void hidePopup();

    QComboBox* box_;
    std::function<int()> choosableRows_;
    QSortFilterProxyModel* matches_ = nullptr;
    QCompleter* completer_ = nullptr;
    bool edited_ = false;
};
