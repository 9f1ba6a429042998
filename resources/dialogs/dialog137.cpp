// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog137ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The results window of the custom-sensor calculator: the illustration on top, the five
// angle fields with their labels on the left, the distance table beside them.
DialogTemplate DialogTemplates::customSensorResults()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = CustomSensorResultsControl;
    constexpr unsigned field = C::TabStop;

    DialogTemplate dialog;
    dialog.id = kCustomSensorResultsDialogId;
    dialog.caption = "Results";
    dialog.width = 416;
    dialog.height = 270;
    dialog.fontFamily = "Arial";
    dialog.fontPointSize = 10;
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         id    x    y    w    h  picture  style
        pictureRow(0,   17,  12, 345, 168,     141, C::Centered),
        //         kind           id                 x    y    w    h  text                  style
        controlRow(K::Label,      0,                 7, 194,  78,   8, "Horizontal FOV",     C::None),
        controlRow(K::Edit,       Id::HfovField,    88, 192,  39,  11, "",                   field),
        controlRow(K::Label,      0,                 7, 209,  78,   8, "Vertical FOV",       C::None),
        controlRow(K::Edit,       Id::VfovField,    88, 207,  39,  11, "",                   field),
        controlRow(K::Label,      0,                 7, 223,  78,   8, "Diagonal FOV",       C::None),
        controlRow(K::Edit,       Id::DfovField,    88, 221,  39,  11, "",                   field),
        controlRow(K::Label,      0,                 7, 238,  78,   8, "Instantenous HFOV ", C::None),
        controlRow(K::Edit,       Id::IfovHField,   88, 236,  39,  12, "",                   field),
        controlRow(K::Label,      0,                 7, 253,  78,   8, "Instantenous VFOV",  C::None),
        controlRow(K::Edit,       Id::IfovVField,   88, 251,  39,  12, "",                   field),
        //      id                x    y    w    h  rows  columns  fixed rows  fixed columns  style       font
        gridRow(Id::ResultGrid, 135, 192, 274,  52,    5,       6,          1,             1, C::TabStop, 8.25),
        //         kind           id                 x    y    w    h  text                  style
        controlRow(K::PushButton, Id::CloseButton, 346, 254,  50,  14, "Close",              C::TabStop | C::DefaultButton),
    };
    // clang-format on
    return dialog;
}
