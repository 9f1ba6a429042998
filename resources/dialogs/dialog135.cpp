// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The password dialog that guards the custom-sensor calculator.
DialogTemplate DialogTemplates::password()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = PasswordControl;
    constexpr unsigned secret = C::TabStop | C::Masked;

    DialogTemplate dialog;
    dialog.id = kPasswordDialogId;
    dialog.caption = "Password";
    dialog.width = 212;
    dialog.height = 95;
    dialog.fontFamily = "MS Sans Serif";
    dialog.fontPointSize = 8;
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind           id                          x    y    w    h  text                    style
        controlRow(K::PushButton, Id::OkButton,             152,   7,  50,  14, "OK",                   C::TabStop | C::DefaultButton),
        controlRow(K::PushButton, Id::CancelButton,         152,  24,  50,  14, "Cancel",               C::TabStop),
        controlRow(K::Label,      0,                         49,   7,  32,   8, "Password",             C::None),
        controlRow(K::PushButton, Id::NewPasswordButton,    149,  52,  56,  14, "New Password",         C::TabStop),
        controlRow(K::Edit,       Id::EnteredPasswordField,  89,   7,  52,  12, "",                     secret),
        // Message lines, written by the dialog.
        controlRow(K::Label,      Id::MessageLine1,          28,  25,  75,   8, "",                     C::None),
        controlRow(K::Label,      Id::NewPasswordLabel,      33,  44,  48,   8, "New Password",         C::None),
        controlRow(K::Label,      Id::ConfirmPasswordLabel,   7,  63,  74,   8, "Confirm New Password", C::None),
        controlRow(K::Edit,       Id::NewPasswordField,      89,  42,  52,  12, "",                     secret),
        controlRow(K::Edit,       Id::ConfirmPasswordField,  89,  61,  52,  12, "",                     secret),
        controlRow(K::Label,      Id::MessageLine2,          28,  79, 103,   8, "",                     C::None),
    };
    // clang-format on
    return dialog;
}
