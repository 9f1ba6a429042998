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
#include <QScreen>

#include <cstdlib>

void QtDesktop::messageBox(QWidget* parent, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, Desktop::applicationTitle(), QString::fromStdString(CodePage::toUtf8(text)),
                    QMessageBox::Ok, parent);
    // The text can be selected and copied, as a message box's text can on Windows with
    // Ctrl+C: a file path in a message is then pasted, not typed over.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

int QtDesktop::runModal(QDialog& dialog)
{
    return dialog.exec();
}

QSize QtDesktop::screenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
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
    std::exit(code);
}
