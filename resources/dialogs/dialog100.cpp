// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog100ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The About box, opened from the main window's system menu.
DialogTemplate DialogTemplates::aboutBox()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = AboutBoxControl;

    DialogTemplate dialog;
    dialog.id = kAboutBoxDialogId;
    dialog.caption = "Info";
    dialog.width = 235;
    dialog.height = 55;
    dialog.fontFamily = "MS Sans Serif";
    dialog.fontPointSize = 8;
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind           id              x    y    w    h  text                           style
        controlRow(K::Icon,       0,              7,   7,  20,  20, "",                            C::None),
        // The version line shows any ampersand as it stands, not as a mnemonic.
        controlRow(K::Label,      0,             40,  10, 119,   8, "Lumaro  Version 1.19",        C::NoPrefix),
        controlRow(K::Label,      0,             40,  25, 119,   8, "IR field-of-view calculator", C::None),
        controlRow(K::PushButton, Id::OkButton, 178,   7,  50,  14, "OK",                          C::TabStop | C::GroupStart | C::DefaultButton),
    };
    // clang-format on
    return dialog;
}
