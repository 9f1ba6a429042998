// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/dialogtemplate.h"

// A small dialog with every kind of field the windows exchange.
inline DialogTemplate exchangeTestTemplate()
{
    using K = ControlTemplate::Kind;
    using S = ControlTemplate::Style;
    // Places and sizes are in dialog units, not pixels. The dialog tests rely on these ids,
    // places, texts and styles, so a change here changes what they have to expect.
    DialogTemplate t;
    t.id = 900;
    t.caption = "Test";
    t.width = 200;
    t.height = 120;
    // The order of the list matters. The tab stops follow it, not the ids: 10, 11, 12, 13, 50.
    // Each GroupStart opens a radio group, so 20 and 21 form one and 30 and 31 the next; without
    // the mark on 30, nothing would part the two. Field 13 stands between the groups and belongs
    // to neither.
    t.controls = {
        {.id = 10, .kind = K::Edit, .x = 10, .y = 10, .width = 40, .height = 12, .style = S::TabStop | S::RightAligned},
        {.id = 11, .kind = K::Edit, .x = 10, .y = 25, .width = 40, .height = 12, .style = S::TabStop},
        {.id = 12, .kind = K::Edit, .x = 10, .y = 40, .width = 40, .height = 12, .style = S::TabStop},
        {.id = 20,
         .kind = K::RadioButton,
         .x = 60,
         .y = 10,
         .width = 50,
         .height = 10,
         .text = "One",
         .style = S::GroupStart},
        {.id = 21, .kind = K::RadioButton, .x = 60, .y = 25, .width = 50, .height = 10, .text = "Two"},
        {.id = 13, .kind = K::Edit, .x = 60, .y = 40, .width = 40, .height = 12, .style = S::TabStop},
        {.id = 30,
         .kind = K::RadioButton,
         .x = 120,
         .y = 10,
         .width = 50,
         .height = 10,
         .text = "Three",
         .style = S::GroupStart},
        {.id = 31, .kind = K::RadioButton, .x = 120, .y = 25, .width = 50, .height = 10, .text = "Four"},
        {.id = 40, .kind = K::Label, .x = 10, .y = 60, .width = 100, .height = 8, .text = "Label"},
        {.id = 50,
         .kind = K::PushButton,
         .x = 10,
         .y = 80,
         .width = 50,
         .height = 14,
         .text = "&Go",
         .style = S::TabStop},
    };
    return t;
}
