// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialogtemplates.h"

// The custom-sensor calculator. The left box holds the sensor, the focal length and the
// distances, each label left of its field; the right box the four ways to describe a
// customized lens, each label right of its field. The two radio buttons that choose the box
// sit on the boxes' top edges and stand in for their captions.
DialogTemplate DialogTemplates::customSensor()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    constexpr unsigned field = C::TabStop;

    DialogTemplate dialog;
    dialog.id = 136;
    dialog.caption = "Camera";
    dialog.width = 353;
    dialog.height = 233;
    dialog.fontFamily = "Arial";
    dialog.fontPointSize = 10;
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind            id     x    y    w    h  text                          style
        controlRow(K::GroupBox,       0,   7,   7, 166, 198, "",                           C::None),
        controlRow(K::GroupBox,       0, 180,   7, 170, 173, "",                           C::None),
        controlRow(K::RadioButton, 1000,  41,  13,  69,  10, "Standard Lens",              C::GroupStart),
        controlRow(K::RadioButton, 1002, 220,  13,  73,  10, "Customized Lens",            C::None),

        controlRow(K::Label,          0,  13,  28, 115,   8, "Pixel Number hrizontal",     C::None),
        controlRow(K::Edit,        1004, 131,  26,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13,  43, 115,   8, "Pixel Number vertical",      C::None),
        controlRow(K::Edit,        1005, 131,  41,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13,  58, 115,   8, "Pixel Width µm",             C::None),
        controlRow(K::Edit,        1006, 131,  56,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13,  73, 115,   8, "Pixel Height µm",            C::None),
        controlRow(K::Edit,        1007, 131,  71,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13,  88, 115,   8, "Horizontal Pitch µm",        C::None),
        controlRow(K::Edit,        1008, 131,  86,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 103, 115,   8, "Vertical Pitch µm",          C::None),
        controlRow(K::Edit,        1009, 131, 101,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 118, 115,   8, "Focal Length mm",            C::None),
        controlRow(K::Edit,        1010, 131, 116,  30,  12, "",                           field),
        // Calculate follows the focal length in the tab order, though it stands below the box.
        controlRow(K::PushButton,  1012, 108, 214,  59,  16, "Calculate",                  C::TabStop),
        controlRow(K::Label,          0,  13, 133, 115,   8, "Distance S1 m",              C::None),
        controlRow(K::Edit,        1014, 131, 131,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 148, 115,   8, "Distance S2 m",              C::None),
        controlRow(K::Edit,        1015, 131, 146,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 163, 115,   8, "Distance S3 m",              C::None),
        controlRow(K::Edit,        1016, 131, 161,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 178, 115,   8, "Distance S4 m",              C::None),
        controlRow(K::Edit,        1017, 131, 176,  30,  12, "",                           field),
        controlRow(K::Label,          0,  13, 193, 115,   8, "Distance S5 m",              C::None),
        controlRow(K::Edit,        1018, 131, 191,  30,  12, "",                           field),

        controlRow(K::RadioButton, 1019, 185,  30, 115,  10, "1 - Longer Targetdimension", C::GroupStart),
        controlRow(K::Edit,        1023, 198,  45,  30,  12, "",                           field),
        controlRow(K::Label,          0, 235,  47, 110,   8, "Distance Camera - Target m", C::None),
        controlRow(K::Edit,        1024, 198,  60,  30,  12, "",                           field),
        controlRow(K::Label,          0, 235,  62, 110,   8, "Longer Targetdimension",     C::None),
        controlRow(K::RadioButton, 1020, 185,  80,  79,  10, "2 - Horizontal FOV",         C::None),
        controlRow(K::Edit,        1025, 198,  94,  30,  12, "",                           field),
        controlRow(K::Label,          0, 235,  96, 110,   8, "Horizontal FOV  deg",        C::None),
        controlRow(K::RadioButton, 1021, 185, 110,  73,  10, "3 - Vertical FOV",           C::None),
        controlRow(K::Edit,        1026, 198, 125,  30,  12, "",                           field),
        controlRow(K::Label,          0, 235, 127, 110,   8, "Vertical FOV deg",           C::None),
        controlRow(K::RadioButton, 1022, 185, 145,  85,  10, "4 - Diagonal FOV ",          C::None),
        controlRow(K::Edit,        1027, 198, 160,  30,  12, "",                           field),
        controlRow(K::Label,          0, 235, 162, 110,   8, "Diagonal FOV deg",           C::None),

        controlRow(K::PushButton,  1036, 180, 213,  53,  17, "Exit",                       C::TabStop),
    };
    // clang-format on
    return dialog;
}
