// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/inputguard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

bool isTextField(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object)
           || qobject_cast<const QComboBox*>(object) || qobject_cast<const QTextEdit*>(object)
           || qobject_cast<const QPlainTextEdit*>(object);
}

bool isPlainTextDrop(const QMimeData* data)
{
    return data && data->hasText() && !data->hasUrls();
}

} // namespace

InputGuard::InputGuard(QObject* parent)
    : QObject(parent)
{
}

bool InputGuard::isUnclaimedAltLetter(Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Ctrl+Alt is AltGr on some desktops, which types @, { and the like on German keyboards.
    return (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !text.isEmpty()
           && text.at(0).isPrint();
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Shortcuts and mnemonics have had their turn: what arrives here was claimed by none.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isTextField(watched) && isUnclaimedAltLetter(key->modifiers(), key->text()))
            return true;
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && help_) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                help_(widget->window());
                return true;
            }
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (isTextField(watched)) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!isPlainTextDrop(drop->mimeData())) {
                // Ignored, the drop goes on to the window around the field.
                drop->ignore();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
