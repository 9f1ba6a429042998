// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/dialogtemplates.h"

#include <stdexcept>
#include <string>

const DialogTemplate& DialogTemplates::get(int id)
{
    switch (id) {
    case 100: {
        static const DialogTemplate dialog = aboutBox();
        return dialog;
    }
    case 102: {
        static const DialogTemplate dialog = mainWindow();
        return dialog;
    }
    case 130: {
        static const DialogTemplate dialog = results();
        return dialog;
    }
    case 135: {
        static const DialogTemplate dialog = password();
        return dialog;
    }
    case 136: {
        static const DialogTemplate dialog = customSensor();
        return dialog;
    }
    case 137: {
        static const DialogTemplate dialog = customSensorResults();
        return dialog;
    }
    }
    throw std::out_of_range("no dialog template " + std::to_string(id));
}
