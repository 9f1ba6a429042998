// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/dialogtemplate.h"

// Builders for the rows of the dialog tables, so that each template reads like the lines of
// a resource script: kind, id, rectangle in dialog units, text, style.

inline ControlTemplate controlRow(ControlTemplate::Kind kind, int id, int x, int y, int width, int height,
                                  const char* text, unsigned style)
{
    ControlTemplate control;
    control.id = id;
    control.kind = kind;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.text = text;
    control.style = style;
    return control;
}

inline ControlTemplate gridRow(int id, int x, int y, int width, int height, int rows, int columns, int fixedRows,
                               int fixedColumns, unsigned style, double fontPointSize = 0)
{
    ControlTemplate control = controlRow(ControlTemplate::Kind::Grid, id, x, y, width, height, "", style);
    control.rows = rows;
    control.columns = columns;
    control.fixedRows = fixedRows;
    control.fixedColumns = fixedColumns;
    control.gridFontPointSize = fontPointSize;
    return control;
}

inline ControlTemplate pictureRow(int id, int x, int y, int width, int height, int pictureId, unsigned style)
{
    ControlTemplate control = controlRow(ControlTemplate::Kind::Picture, id, x, y, width, height, "", style);
    control.pictureId = pictureId;
    return control;
}
