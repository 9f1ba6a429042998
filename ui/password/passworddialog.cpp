// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/passworddialog.h"

#include "calculation/fov/resultlabels.h"
#include "platform/desktop/dataexchange.h"
#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "ui/password/passwordcheck.h"
#include "ui/password/passwordstore.h"
#include "ui/password/secretbytes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace Id = PasswordControl;

// The dialog's margin, in dialog units, kept right of and below a long message line 2.
constexpr int kDialogMargin = 7;
constexpr const char* kWrongPassword = "Fehlerhaft Kennword";
constexpr const char* kPasswordsDiffer = "Unterschiedlich Kennword";
constexpr const char* kCannotWrite = "Greshen path";
// Without a master password and a stored one nothing opens; only an administrator helps.
constexpr const char* kNoPasswordSet = "Kein Kennwort gesetzt: ein Administrator setzt es mit lumaro-master-password";
constexpr const char* kCannotStore = "Das Kennwort hat ein Zeichen, das nicht gespeichert werden kann";

// The path made absolute against the working folder, which the user may not know, in the
// code page the message box takes (file names are UTF-8).
std::string FullPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return CodePage::fromUtf8(error ? path : full.lexically_normal().string());
}

void wipe(std::string& secret)
{
    if (!secret.empty())
        SecretBytes::wipe(secret.data(), secret.size());
    secret.clear();
}

} // namespace

PasswordDialog::PasswordDialog(QWidget* parent)
    : TemplateDialog(DialogTemplates::get(kPasswordDialogId), parent)
{
    if (auto* ok = controlAs<QPushButton>(Id::OkButton))
        connect(ok, &QPushButton::clicked, this, &PasswordDialog::OnOK);
    if (auto* cancel = controlAs<QPushButton>(Id::CancelButton))
        connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });
    if (auto* newPassword = controlAs<QPushButton>(Id::NewPasswordButton))
        connect(newPassword, &QPushButton::clicked, this, &PasswordDialog::OnNewPassword);
}

bool PasswordDialog::IsAccepted(std::string_view password)
{
    // Built at each check, so the setting and the file are those of this moment.
    return PasswordCheck().isAccepted(password);
}

void PasswordDialog::exchangeData(DataExchange& exchange)
{
    exchange.text(Id::ConfirmPasswordField, confirmPassword);
    exchange.text(Id::NewPasswordField, newPassword);
    exchange.text(Id::MessageLine1, messageLine1);
    exchange.text(Id::MessageLine2, messageLine2);
    exchange.text(Id::EnteredPasswordField, enteredPassword);
}

void PasswordDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        writeTexts();
        // The user opened the dialog to type a password: the field has the focus, though
        // the tab order starts at OK.
        if (QWidget* field = control(Id::EnteredPasswordField))
            field->setFocus(Qt::OtherFocusReason);
    }
    TemplateDialog::showEvent(event);
}

void PasswordDialog::okCommand()
{
    OnOK();
}

void PasswordDialog::OnOK()
{
    updateData(true);
    if (IsAccepted(enteredPassword)) {
        endWithOk();
        return;
    }
    showWrongPassword(false);
}

void PasswordDialog::showWrongPassword(bool clearLine2)
{
    messageLine1 = kWrongPassword;
    if (!PasswordCheck().anyPasswordSet())
        messageLine2 = kNoPasswordSet;
    else if (clearLine2)
        messageLine2.clear();
    writeTexts();
}

void PasswordDialog::OnNewPassword()
{
    updateData(true);
    if (!IsAccepted(enteredPassword)) {
        showWrongPassword(true);
        return;
    }
    const bool confirmed = !newPassword.empty() && confirmationTypedAlike();
    if (!confirmed || !newPasswordStorable()) {
        messageLine1.clear();
        messageLine2 = confirmed ? kCannotStore : kPasswordsDiffer;
        writeTexts();
        return;
    }
    // Stored whole, as a hash, replacing the old file in one step: a failed write keeps the
    // old password, and the process still ends as it always has on this failure. The second
    // line says which file and why; before the end, what else would be lost may be saved.
    const PasswordStore store;
    if (const FileWriteResult stored = store.store(newPassword); !stored) {
        Desktop::services().messageBox(this, std::string(kCannotWrite) + "\n" + FullPath(store.path()) + ": "
                                                 + FileWriteReason(stored, Language::German));
        if (beforeProcessEnds_)
            beforeProcessEnds_();
        Desktop::services().exitProcess(1);
        return;
    }
    endWithOk();
}

bool PasswordDialog::confirmationTypedAlike() const
{
    auto* typed = controlAs<QLineEdit>(Id::NewPasswordField);
    auto* confirmation = controlAs<QLineEdit>(Id::ConfirmPasswordField);
    return typed && confirmation && typed->text() == confirmation->text() && newPassword == confirmPassword;
}

bool PasswordDialog::newPasswordStorable() const
{
    auto* typed = controlAs<QLineEdit>(Id::NewPasswordField);
    if (!typed)
        return false;
    std::string shown = CodePage::toUtf8(newPassword);
    const bool whole = QString::fromStdString(shown) == typed->text();
    wipe(shown);
    return whole;
}

void PasswordDialog::writeTexts()
{
    updateData(false);
    fitMessageLine2();
}

void PasswordDialog::fitMessageLine2()
{
    auto* label = controlAs<QLabel>(Id::MessageLine2);
    const ControlTemplate* line = controlTemplate(Id::MessageLine2);
    if (!label || !line)
        return;
    const DialogTemplate& dialog = dialogTemplate();
    const QSize templateSize = toPixels(0, 0, dialog.width, dialog.height).size();
    const QRect lineRect = toPixels(line->x, line->y, line->width, line->height);
    const int available = toPixels(0, 0, dialog.width - kDialogMargin, 0).width() - lineRect.x();
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const bool wraps = needed > available;
    label->setWordWrap(wraps);
    int height = templateSize.height();
    if (wraps) {
        const int textHeight = label->heightForWidth(available);
        label->setGeometry(lineRect.x(), lineRect.y(), available, textHeight);
        height = std::max(height, lineRect.y() + textHeight + toPixels(0, 0, 0, kDialogMargin).height());
    } else {
        label->setGeometry(lineRect.x(), lineRect.y(), std::max(lineRect.width(), needed), lineRect.height());
    }
    setFixedSize(templateSize.width(), height);
}

void PasswordDialog::done(int result)
{
    TemplateDialog::done(result);
    forgetPasswords();
}

void PasswordDialog::forgetPasswords()
{
    wipe(enteredPassword);
    wipe(newPassword);
    wipe(confirmPassword);
    for (int field : {Id::EnteredPasswordField, Id::NewPasswordField, Id::ConfirmPasswordField})
        if (auto* edit = controlAs<QLineEdit>(field))
            edit->clear();
}
