// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/qtdesktop.h"

#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

// Answers the program's desktop requests with Qt Widgets and keeps no state between calls.
// Message, caption and clipboard texts pass through CodePage::toUtf8() on their way to a QString.
// The boxes and dialogs block in exec() until the user has answered.
void QtDesktop::messageBox(QWidget* parent, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, Desktop::applicationTitle(), QString::fromStdString(CodePage::toUtf8(text)),
                    QMessageBox::Ok, parent);
    // The text can be selected and copied, as a message box's text can on Windows with
    // Ctrl+C: a file path in a message is then pasted, not typed over.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

int QtDesktop::question(QWidget* parent, const std::string& text, const std::vector<std::string>& buttons,
                        int escapeButton)
{
    QMessageBox box(QMessageBox::Question, Desktop::applicationTitle(), QString::fromStdString(CodePage::toUtf8(text)),
                    QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> added;
    // The buttons share one role, so only their position tells them apart; the vector keeps the
    // order of the captions for the search below.
    for (const std::string& caption : buttons)
        added.push_back(box.addButton(QString::fromStdString(CodePage::toUtf8(caption)), QMessageBox::AcceptRole));
    if (!added.empty())
        box.setDefaultButton(qobject_cast<QPushButton*>(added.front()));
    // An index outside the list, such as -1, names no button and leaves the choice of an escape
    // button to Qt.
    if (escapeButton >= 0 && escapeButton < static_cast<int>(added.size()))
        box.setEscapeButton(added[static_cast<std::size_t>(escapeButton)]);
    box.exec();
    // With the captions Yes, No and Cancel a click on No returns 1. When no added button was
    // clicked, escapeButton comes back as it was passed, even if out of range.
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i])
            return static_cast<int>(i);
    return escapeButton;
}

int QtDesktop::runModal(QDialog& dialog)
{
    return dialog.exec();
}

QSize QtDesktop::screenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The full screen, including what panels cover; the fixed size serves when there is no screen.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

bool QtDesktop::setClipboardText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QString::fromStdString(CodePage::toUtf8(text)));
    return true;
}

void QtDesktop::exitProcess(int code)
{
    // Does not return. Static objects are destroyed, but objects on the callers' stacks are not.
    std::exit(code);
}
