// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Keys and drops that no single window should have to think of, watched for the whole
// application (installed on it as an event filter):
// - Alt with a letter that no mnemonic or shortcut took never types into a text field: a
//   disabled button's Alt+C must not turn "5" into "5c".
// - F1 that no window's own shortcut took runs the help command (the About box) over the
//   window it was pressed in.
// - A text field takes only plain text dropped on it; a file's address is refused there, so
//   that the drop goes on to a window that takes files.
class InputGuard : public QObject
{
    Q_OBJECT

public:
    using HelpCommand = std::function<void(QWidget* window)>;

    explicit InputGuard(QObject* parent = nullptr);

    void setHelpCommand(HelpCommand command) { help_ = std::move(command); }

    // Whether a key press with these modifiers and this text would type a letter that the
    // user meant as a command.
    static bool isUnclaimedAltLetter(Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpCommand help_;
};
