// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/dialogtemplate.h"

// The program's dialog templates by resource id. Each is built on first use and kept for
// the whole run, so the references stay valid.
class DialogTemplates
{
public:
    // 100, 102, 130, 135, 136 and 137; throws std::out_of_range for any other id.
    static const DialogTemplate& get(int id);

private:
    // One source file each, dialog<id>.cpp.
    static DialogTemplate aboutBox();            // 100
    static DialogTemplate mainWindow();          // 102
    static DialogTemplate results();             // 130
    static DialogTemplate password();            // 135
    static DialogTemplate customSensor();        // 136
    static DialogTemplate customSensorResults(); // 137
};
