// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 135, the password dialog. Plain constants without includes, like every dialog's ids.
inline constexpr int kPasswordDialogId = 135;

namespace PasswordControl {

inline constexpr int OkButton = 1;
inline constexpr int CancelButton = 2;
inline constexpr int NewPasswordButton = 1019;
inline constexpr int EnteredPasswordField = 1020;
inline constexpr int MessageLine1 = 1021;
inline constexpr int NewPasswordField = 1022;
inline constexpr int ConfirmPasswordField = 1023;
inline constexpr int NewPasswordLabel = 1024;
inline constexpr int ConfirmPasswordLabel = 1025;
inline constexpr int MessageLine2 = 1026;

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {
    OkButton,         CancelButton,         NewPasswordButton, EnteredPasswordField, MessageLine1,
    NewPasswordField, ConfirmPasswordField, NewPasswordLabel,  ConfirmPasswordLabel, MessageLine2,
};

} // namespace PasswordControl
