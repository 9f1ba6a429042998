// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialogtemplates.h"

// The password dialog that guards the custom-sensor calculator.
DialogTemplate DialogTemplates::password()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    constexpr unsigned secret = C::TabStop | C::Masked;

    DialogTemplate dialog;
    dialog.id = 135;
    dialog.caption = "Password";
    dialog.width = 212;
    dialog.height = 95;
    dialog.fontFamily = "MS Sans Serif";
    dialog.fontPointSize = 8;
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind           id     x    y    w    h  text                    style
        controlRow(K::PushButton,    1, 152,   7,  50,  14, "OK",                   C::TabStop | C::DefaultButton),
        controlRow(K::PushButton,    2, 152,  24,  50,  14, "Cancel",               C::TabStop),
        controlRow(K::Label,         0,  49,   7,  32,   8, "Password",             C::None),
        controlRow(K::PushButton, 1019, 149,  52,  56,  14, "New Password",         C::TabStop),
        controlRow(K::Edit,       1020,  89,   7,  52,  12, "",                     secret),
        // Message lines, written by the dialog.
        controlRow(K::Label,      1021,  28,  25,  75,   8, "",                     C::None),
        controlRow(K::Label,      1024,  33,  44,  48,   8, "New Password",         C::None),
        controlRow(K::Label,      1025,   7,  63,  74,   8, "Confirm New Password", C::None),
        controlRow(K::Edit,       1022,  89,  42,  52,  12, "",                     secret),
        controlRow(K::Edit,       1023,  89,  61,  52,  12, "",                     secret),
        controlRow(K::Label,      1026,  28,  79, 103,   8, "",                     C::None),
    };
    // clang-format on
    return dialog;
}
