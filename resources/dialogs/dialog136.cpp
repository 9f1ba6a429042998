// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/controlrow.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialogtemplates.h"

// The custom-sensor calculator. The left box holds the sensor, the focal length and the
// distances, each label left of its field; the right box the four ways to describe a
// customized lens, each label right of its field. The two radio buttons that choose the box
// sit on the boxes' top edges and stand in for their captions.
DialogTemplate DialogTemplates::customSensor()
{
    using C = ControlTemplate;
    using K = ControlTemplate::Kind;
    namespace Id = CustomSensorControl;
    // Shared by the seventeen entry fields, so one change here reaches them all. Unlike the number
    // style of the main window, it carries no RightAligned flag. Radio buttons don't use it:
    // GroupStart on the first lens choice and again on mode 1 splits them into a pair and a set of
    // four. Without the second GroupStart the modes would run on from the lens pair as one group.
    constexpr unsigned field = C::TabStop;

    // Filled locally and returned by value; DialogTemplates::get keeps the one lasting copy. The
    // order of the rows below matters as well as their coordinates, because it sets the tab order:
    // moving a row changes the keyboard path even when the control stays where it is on screen.
    DialogTemplate dialog;
    // Must be the id that DialogTemplates::get maps to this builder. Control ids mean something
    // only together with it, since the dialogs reuse numbers: 1015 is the S2 distance here, the
    // speed field in dialog 102 and a grid in dialog 130. Rows with id 0 are captions and the two
    // boxes; they share that number, so it cannot single one out, and AllIds leaves them out.
    dialog.id = kCustomSensorDialogId;
    dialog.caption = "Camera";
    // The right box sets the width: it starts at 180 and is 170 wide, so it ends at 350 and leaves
    // a margin of 3. The left box ends at 7 + 166 = 173, which leaves a gap of 7 between the two.
    dialog.width = 353;
    // The bottom buttons set the height: Calculate ends at 214 + 16 = 230 and Exit at 213 + 17 =
    // 230, again leaving 3. The left box ends at 205, and its twelve fields step by 15 from 26 to
    // 191, the last ending at 203. A thirteenth row would start at 206, so it needs a taller box,
    // lower buttons and a larger height here.
    dialog.height = 233;
    // The label widths are fixed numbers in the rows, so a wider font has little room to grow.
    // Left labels run from 13 to 128, just short of the fields at 131; right labels run from 235
    // to 345, inside the box edge at 350. Each label sits 2 lower than its field, as 28 against
    // 26, to line up the 8-high text with the 12-high field.
    dialog.fontFamily = "Arial";
    dialog.fontPointSize = 10;
    // Asks for none of the flags the main window combines, Visible among them, nor for the scroll
    // bars of dialog 130. The layout therefore has to fit the width and height given above.
    dialog.style = DialogTemplate::None;
    // The control tables keep their columns, as in a resource script.
    // clang-format off
    dialog.controls = {
        //         kind            id                              x    y    w    h  text                          style
        controlRow(K::GroupBox,    0,                              7,   7, 166, 198, "",                           C::None),
        controlRow(K::GroupBox,    0,                            180,   7, 170, 173, "",                           C::None),
        controlRow(K::RadioButton, Id::StandardLensRadio,         41,  13,  69,  10, "Standard Lens",              C::GroupStart),
        controlRow(K::RadioButton, Id::CustomizedLensRadio,      220,  13,  73,  10, "Customized Lens",            C::None),

        controlRow(K::Label,       0,                             13,  28, 115,   8, "Pixel Number hrizontal",     C::None),
        controlRow(K::Edit,        Id::PixelsHField,             131,  26,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13,  43, 115,   8, "Pixel Number vertical",      C::None),
        controlRow(K::Edit,        Id::PixelsVField,             131,  41,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13,  58, 115,   8, "Pixel Width µm",             C::None),
        controlRow(K::Edit,        Id::PixelWidthField,          131,  56,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13,  73, 115,   8, "Pixel Height µm",            C::None),
        controlRow(K::Edit,        Id::PixelHeightField,         131,  71,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13,  88, 115,   8, "Horizontal Pitch µm",        C::None),
        controlRow(K::Edit,        Id::PitchHField,              131,  86,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 103, 115,   8, "Vertical Pitch µm",          C::None),
        controlRow(K::Edit,        Id::PitchVField,              131, 101,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 118, 115,   8, "Focal Length mm",            C::None),
        controlRow(K::Edit,        Id::FocalLengthField,         131, 116,  30,  12, "",                           field),
        // Calculate follows the focal length in the tab order, though it stands below the box.
        controlRow(K::PushButton,  Id::CalculateButton,          108, 214,  59,  16, "Calculate",                  C::TabStop),
        controlRow(K::Label,       0,                             13, 133, 115,   8, "Distance S1 m",              C::None),
        controlRow(K::Edit,        Id::DistanceS1Field,          131, 131,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 148, 115,   8, "Distance S2 m",              C::None),
        controlRow(K::Edit,        Id::DistanceS2Field,          131, 146,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 163, 115,   8, "Distance S3 m",              C::None),
        controlRow(K::Edit,        Id::DistanceS3Field,          131, 161,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 178, 115,   8, "Distance S4 m",              C::None),
        controlRow(K::Edit,        Id::DistanceS4Field,          131, 176,  30,  12, "",                           field),
        controlRow(K::Label,       0,                             13, 193, 115,   8, "Distance S5 m",              C::None),
        controlRow(K::Edit,        Id::DistanceS5Field,          131, 191,  30,  12, "",                           field),

        controlRow(K::RadioButton, Id::LongerDimensionModeRadio, 185,  30, 115,  10, "1 - Longer Targetdimension", C::GroupStart),
        controlRow(K::Edit,        Id::TargetDistanceField,      198,  45,  30,  12, "",                           field),
        controlRow(K::Label,       0,                            235,  47, 110,   8, "Distance Camera - Target m", C::None),
        controlRow(K::Edit,        Id::LongerDimensionField,     198,  60,  30,  12, "",                           field),
        controlRow(K::Label,       0,                            235,  62, 110,   8, "Longer Targetdimension",     C::None),
        controlRow(K::RadioButton, Id::HorizontalFovModeRadio,   185,  80,  79,  10, "2 - Horizontal FOV",         C::None),
        controlRow(K::Edit,        Id::HfovField,                198,  94,  30,  12, "",                           field),
        controlRow(K::Label,       0,                            235,  96, 110,   8, "Horizontal FOV  deg",        C::None),
        controlRow(K::RadioButton, Id::VerticalFovModeRadio,     185, 110,  73,  10, "3 - Vertical FOV",           C::None),
        controlRow(K::Edit,        Id::VfovField,                198, 125,  30,  12, "",                           field),
        controlRow(K::Label,       0,                            235, 127, 110,   8, "Vertical FOV deg",           C::None),
        controlRow(K::RadioButton, Id::DiagonalFovModeRadio,     185, 145,  85,  10, "4 - Diagonal FOV ",          C::None),
        controlRow(K::Edit,        Id::DfovField,                198, 160,  30,  12, "",                           field),
        controlRow(K::Label,       0,                            235, 162, 110,   8, "Diagonal FOV deg",           C::None),

        controlRow(K::PushButton,  Id::ExitButton,               180, 213,  53,  17, "Exit",                       C::TabStop),
    };
    // clang-format on
    return dialog;
}
