// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <vector>

// A dialog described as data: caption, size in dialog units, font, and its controls at
// absolute positions. The order of the controls is the tab order, as in the older desktop
// toolkit the windows were first laid out for.
struct ControlTemplate
{
    enum class Kind {
        Label,    // static text
        Edit,     // single-line edit field
        ComboBox, // drop-down list with an edit field
        PushButton,
        RadioButton, // automatic radio button
        GroupBox,
        Grid,    // a grid control; rows, columns and fixed cells below
        Frame,   // a black frame
        Icon,    // the application icon
        Picture, // an illustration, by resource id in pictureId
    };

    enum Style : unsigned {
        None = 0,
        TabStop = 1u << 0,
        GroupStart = 1u << 1, // first radio button of a group
        DefaultButton = 1u << 2,
        RightAligned = 1u << 3,
        Masked = 1u << 4, // password input
        Disabled = 1u << 5,
        Hidden = 1u << 6,
        NoPrefix = 1u << 7, // ampersands shown as they are
        Centered = 1u << 8, // picture centred in its frame
    };

    int id = 0; // 0 for controls that no code addresses
    Kind kind = Kind::Label;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const char* text = ""; // UTF-8
    unsigned style = None;

    // Grids only.
    int rows = 0;
    int columns = 0;
    int fixedRows = 0;
    int fixedColumns = 0;
    double gridFontPointSize = 0; // 0: the dialog's font

    // Pictures only.
    int pictureId = 0;
};

struct DialogTemplate
{
    enum Style : unsigned {
        None = 0,
        Visible = 1u << 0,
        MinimizeBox = 1u << 1,
        MaximizeBox = 1u << 2,
        Sizable = 1u << 3,
        ScrollBars = 1u << 4, // both scroll bars, initially hidden
    };

    int id = 0;
    const char* caption = ""; // UTF-8
    int width = 0;            // dialog units
    int height = 0;
    const char* fontFamily = "Arial";
    double fontPointSize = 10;
    unsigned style = None;
    std::vector<ControlTemplate> controls;
};
