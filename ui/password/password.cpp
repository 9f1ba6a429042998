// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/password.h"

#include "platform/desktop/dataexchange.h"
#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "ui/password/passwordcheck.h"
#include "ui/password/passwordstore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <sodium.h>

namespace {

namespace Id = PasswordControl;

constexpr const char* kWrongPassword = "Fehlerhaft Kennword";
constexpr const char* kPasswordsDiffer = "Unterschiedlich Kennword";
constexpr const char* kCannotWrite = "Greshen path";

// Overwrites the characters before clearing, because clear() alone resets the length and can leave
// them in memory. sodium_memzero() is used since a plain memset() before the clear could be
// optimised away.
void wipe(std::string& secret)
{
    if (!secret.empty())
        sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace

Password::Password(QWidget* parent)
    : TemplateDialog(DialogTemplates::get(kPasswordDialogId), parent)
{
    if (auto* ok = controlAs<QPushButton>(Id::OkButton))
        connect(ok, &QPushButton::clicked, this, &Password::OnOK);
    if (auto* cancel = controlAs<QPushButton>(Id::CancelButton))
        connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });
    if (auto* newPassword = controlAs<QPushButton>(Id::NewPasswordButton))
        connect(newPassword, &QPushButton::clicked, this, &Password::OnNewPassword);
}

bool Password::IsAccepted(std::string_view password)
{
    // Built at each check, so the setting and the file are those of this moment.
    return PasswordCheck().isAccepted(password);
}

// Ties the five strings to their controls for both directions: updateData(true) reads the fields
// into them, updateData(false) writes them out.
void Password::exchangeData(DataExchange& exchange)
{
    exchange.text(Id::ConfirmPasswordField, confirmPassword);
    exchange.text(Id::NewPasswordField, newPassword);
    exchange.text(Id::MessageLine1, messageLine1);
    exchange.text(Id::MessageLine2, messageLine2);
    exchange.text(Id::EnteredPasswordField, enteredPassword);
}

void Password::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        updateData(false);
        // The user opened the dialog to type a password: the field has the focus, though
        // the tab order starts at OK.
        if (QWidget* field = control(Id::EnteredPasswordField))
            field->setFocus(Qt::OtherFocusReason);
    }
    TemplateDialog::showEvent(event);
}

void Password::okCommand()
{
    OnOK();
}

void Password::OnOK()
{
    updateData(true);
    if (IsAccepted(enteredPassword)) {
        endWithOk();
        return;
    }
    messageLine1 = kWrongPassword;
    updateData(false);
}

void Password::OnNewPassword()
{
    updateData(true);
    if (!IsAccepted(enteredPassword)) {
        messageLine1 = kWrongPassword;
        messageLine2.clear();
        updateData(false);
        return;
    }
    if (newPassword.empty() || newPassword != confirmPassword || !newPasswordTypedWhole()) {
        messageLine1.clear();
        messageLine2 = kPasswordsDiffer;
        updateData(false);
        return;
    }
    // Stored whole, as a hash, replacing the old file in one step: a failed write keeps the
    // old password, and the process still ends as it always has on this failure.
    if (!PasswordStore().store(newPassword)) {
        Desktop::services().messageBox(this, kCannotWrite);
        Desktop::services().exitProcess(1);
        return;
    }
    endWithOk();
}

bool Password::newPasswordTypedWhole() const
{
    // The members hold the fields in the code page, where each character it lacks is a '?':
    // two different passwords would pass as the same, and neither be stored as typed.
    auto* typed = controlAs<QLineEdit>(Id::NewPasswordField);
    auto* confirmation = controlAs<QLineEdit>(Id::ConfirmPasswordField);
    if (!typed || !confirmation || typed->text() != confirmation->text())
        return false;
    std::string shown = CodePage::toUtf8(newPassword);
    const bool whole = QString::fromStdString(shown) == typed->text();
    wipe(shown);
    return whole;
}

void Password::done(int result)
{
    // Runs for OK and Cancel alike, so the passwords are forgotten whichever way the dialog ends.
    TemplateDialog::done(result);
    forgetPasswords();
}

void Password::forgetPasswords()
{
    wipe(enteredPassword);
    wipe(newPassword);
    wipe(confirmPassword);
    // The edit fields hold their own copies of the text, which wiping the members does not touch.
    for (int field : {Id::EnteredPasswordField, Id::NewPasswordField, Id::ConfirmPasswordField})
        if (auto* edit = controlAs<QLineEdit>(field))
            edit->clear();
}
