// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The main window. Its captions and label texts are drafts: the language texts replace them
// during initialisation. The control order is the tab order; the grids come last in it, and
// after them the planner's button, which came later than the rest.
DialogTemplate DialogTemplates::mainWindow()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = MainWindowControl;
    constexpr unsigned number = C::TabStop | C::RightAligned;

    DialogTemplate dialog;
    dialog.id = kMainWindowDialogId;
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
        //         kind            id                      x    y    w    h  text                         style
        controlRow(K::Label,       Id::CameraLabel,        7,  15,  31,   8, "Kamera:",                   C::None),
        // The combo boxes' heights are their dropped-down lists.
        controlRow(K::ComboBox,    Id::CameraList,        39,  13, 141, 150, "",                          C::TabStop),
        controlRow(K::Label,       Id::LensLabel,          7,  85,  31,   8, "Objektiv:",                 C::None),
        controlRow(K::ComboBox,    Id::LensList,          39,  85, 145, 170, "",                          C::TabStop),
        controlRow(K::GroupBox,    Id::CalculationGroup, 210,   7, 161, 164, "Optische Berechnung",       C::None),
        controlRow(K::RadioButton, Id::StationaryRadio,  217,  25,  70,  10, "ruhendes Objekt",           C::GroupStart),
        controlRow(K::RadioButton, Id::MovingRadio,      295,  25,  70,  10, "bewegtes Objekt",           C::None),
        controlRow(K::Edit,        Id::DistanceS1Field,  215,  53,  40,  12, "",                          number),
        controlRow(K::Label,       Id::DistanceS1Label,  267,  55,  98,   8, "Messabstand S1 meters",     C::None),
        controlRow(K::Edit,        Id::DistanceS2Field,  215,  71,  40,  12, "",                          number),
        controlRow(K::Label,       Id::DistanceS2Label,  267,  73,  98,   8, "Messabstand S2 meters",     C::None),
        controlRow(K::Edit,        Id::DistanceS3Field,  215,  89,  40,  12, "",                          number),
        controlRow(K::Label,       Id::DistanceS3Label,  267,  91,  98,   8, "Messabstand S3 meters",     C::None),
        controlRow(K::Edit,        Id::SpeedField,       215, 107,  40,  12, "",                          number),
        controlRow(K::Label,       Id::SpeedLabel,       267, 109,  98,   8, "Objektgeschwindigkeit m/s", C::None),
        controlRow(K::Edit,        Id::AveragingField,   215, 125,  40,  12, "",                          number),
        controlRow(K::Label,       Id::AveragingLabel,   267, 127,  97,   8, "Akkumulationen",            C::None),
        controlRow(K::PushButton,  Id::CalculateButton,  268, 150,  59,  16, "Ausrechnen",                C::TabStop),
        controlRow(K::PushButton,  Id::LanguageButton,   202, 179,  59,  16, "English",                   C::TabStop),
        controlRow(K::PushButton,  Id::ExitButton,       295, 179,  59,  16, "Exit",                      C::TabStop),
        //      id               x    y    w    h  rows  columns  fixed rows  fixed columns  style
        gridRow(Id::PixelGrid,   7,  29, 175,  22,    2,       2,          0,             1, C::TabStop),
        gridRow(Id::LensGrid,    7, 101, 190,  50,    5,       2,          0,             1, C::TabStop),
        // The planner's button fills the empty lower left, level with Language and Exit.
        //         kind            id                      x    y    w    h  text                         style
        controlRow(K::PushButton,  Id::PlannerButton,      7, 179,  59,  16, "Planer...",                 C::TabStop),
    };
    // clang-format on
    return dialog;
}
