// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The results window of the catalogue calculation. The picture frame comes first so that it
// lies below every other control; the window paints the illustration into it.
DialogTemplate DialogTemplates::results()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = ResultsWindowControl;

    DialogTemplate dialog;
    dialog.id = kResultsWindowDialogId;
    dialog.caption = "Ergebnisse";
    dialog.width = 399;
    dialog.height = 345;
    dialog.fontFamily = "Arial";
    dialog.fontPointSize = 10;
    dialog.style = DialogTemplate::ScrollBars;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind           id                     x    y    w    h  text         style
        controlRow(K::Frame,      Id::PictureFrame,      7,   7, 331, 125, "",          C::Disabled),
        //      id                  x    y    w    h  rows  columns  fixed rows  fixed columns  style
        gridRow(Id::SetupGrid,      7, 135, 330,  39,    3,       2,          0,             1, C::TabStop),
        gridRow(Id::AngleGrid,      7, 180, 330,  57,    6,       2,          0,             1, C::TabStop),
        gridRow(Id::DistanceGrid,   7, 242, 339,  67,    7,       4,          1,             1, C::TabStop),
        //         kind           id                     x    y    w    h  text         style
        controlRow(K::PushButton, Id::PrintButton,     106, 316,  57,  14, "Print",     C::TabStop),
        controlRow(K::PushButton, Id::ClipboardButton, 170, 316,  58,  14, "Clipboard", C::TabStop),
        // Close; each calculation writes its caption.
        controlRow(K::PushButton, Id::CloseButton,     235, 316,  56,  14, "Exit",      C::TabStop),
    };
    // clang-format on
    return dialog;
}
