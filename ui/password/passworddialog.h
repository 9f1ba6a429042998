// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/templatedialog.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class QShowEvent;

// The password dialog (dialog 135) that guards the custom-sensor calculator. It ends with
// OK when the entered password is accepted, or when a new password has been set with it.
// The caller empties the texts before each opening; the opening shows them.
//
// No password is kept here beyond the dialog's run: both passwords that open it are checked
// against their stored hashes, read afresh at every check (see PasswordCheck).
class PasswordDialog : public TemplateDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    // True for the installation's master password and for the password last stored with
    // "New Password"; exact, every byte counts, never for an empty one.
    static bool IsAccepted(std::string_view password);

    // Bytes in the ANSI code page, as the controls hold them.
    std::string confirmPassword;
    std::string newPassword;
    std::string messageLine1;
    std::string messageLine2;
    std::string enteredPassword;

    void done(int result) override;

    // Run when password.txt cannot be written, after the message and before the process ends
    // with exit code 1: the main window offers to save what would be lost.
    void setBeforeProcessEnds(std::function<void()> hook) { beforeProcessEnds_ = std::move(hook); }

protected:
    void exchangeData(DataExchange& exchange) override;
    void okCommand() override;
    void showEvent(QShowEvent* event) override;

private:
    void OnOK();
    void OnNewPassword();
    // The new password and its confirmation are the same as typed, not only as code-page
    // bytes (where each character the code page lacks is a '?').
    bool confirmationTypedAlike() const;
    // The new password holds no character that the code page lacks.
    bool newPasswordStorable() const;
    // "Fehlerhaft Kennword" on line 1; when no password exists at all, line 2 says who sets one.
    void showWrongPassword(bool clearLine2);
    // Writes the texts into the controls and shows message line 2 whole.
    void writeTexts();
    // A message longer than its label wraps below it and the dialog grows to hold it.
    void fitMessageLine2();
    void forgetPasswords();

    std::function<void()> beforeProcessEnds_;
};
