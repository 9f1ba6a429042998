// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialogtemplates.h"

// The main window. Its captions and label texts are drafts: the language texts replace them
// during initialisation. The control order is the tab order; the grids come last in it.
DialogTemplate DialogTemplates::mainWindow()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    constexpr unsigned number = C::TabStop | C::RightAligned;

    DialogTemplate dialog;
    dialog.id = 102;
    dialog.caption = "Kameras";
    dialog.width = 378;
    dialog.height = 214;
    dialog.fontFamily = "Arial";
    dialog.fontPointSize = 10;
    dialog.style =
        DialogTemplate::Visible | DialogTemplate::MinimizeBox | DialogTemplate::MaximizeBox | DialogTemplate::Sizable;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind            id     x    y    w    h  text                         style
        controlRow(K::Label,       1001,   7,  15,  31,   8, "Kamera:",                   C::None),
        // The combo boxes' heights are their dropped-down lists.
        controlRow(K::ComboBox,    1000,  39,  13, 141, 150, "",                          C::TabStop),
        controlRow(K::Label,       1002,   7,  85,  31,   8, "Objektiv:",                 C::None),
        controlRow(K::ComboBox,    1003,  39,  85, 145, 170, "",                          C::TabStop),
        controlRow(K::GroupBox,    1031, 210,   7, 161, 164, "Optische Berechnung",       C::None),
        controlRow(K::RadioButton, 1033, 217,  25,  70,  10, "ruhendes Objekt",           C::GroupStart),
        controlRow(K::RadioButton, 1034, 295,  25,  70,  10, "bewegtes Objekt",           C::None),
        controlRow(K::Edit,        1006, 215,  53,  40,  12, "",                          number),
        controlRow(K::Label,       1009, 267,  55,  98,   8, "Messabstand S1 meters",     C::None),
        controlRow(K::Edit,        1007, 215,  71,  40,  12, "",                          number),
        controlRow(K::Label,       1010, 267,  73,  98,   8, "Messabstand S2 meters",     C::None),
        controlRow(K::Edit,        1008, 215,  89,  40,  12, "",                          number),
        controlRow(K::Label,       1011, 267,  91,  98,   8, "Messabstand S3 meters",     C::None),
        controlRow(K::Edit,        1015, 215, 107,  40,  12, "",                          number),
        controlRow(K::Label,       1017, 267, 109,  98,   8, "Objektgeschwindigkeit m/s", C::None),
        controlRow(K::Edit,        1016, 215, 125,  40,  12, "",                          number),
        controlRow(K::Label,       1018, 267, 127,  97,   8, "Akkumulationen",            C::None),
        controlRow(K::PushButton,  1012, 268, 150,  59,  16, "Ausrechnen",                C::TabStop),
        controlRow(K::PushButton,  1013, 202, 179,  59,  16, "English",                   C::TabStop),
        controlRow(K::PushButton,  1014, 295, 179,  59,  16, "Exit",                      C::TabStop),
        //      id     x    y    w    h  rows columns fixed rows, columns  style
        gridRow(1004,   7,  29, 175,  22,  2,   2,      0,   1,              C::TabStop),
        gridRow(1005,   7, 101, 190,  50,  5,   2,      0,   1,              C::TabStop),
    };
    // clang-format on
    return dialog;
}
