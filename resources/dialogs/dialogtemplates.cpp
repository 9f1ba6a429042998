// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/dialogtemplates.h"

#include "resources/dialogs/dialog100ids.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialog137ids.h"

#include <stdexcept>
#include <string>

// Each case owns a function-local static, so asking for one dialog builds no other. The language
// makes that first construction thread-safe, and if a builder throws, the next call for the id
// tries again. A new dialog needs its own case here besides its builder.
const DialogTemplate& DialogTemplates::get(int id)
{
    switch (id) {
    case kAboutBoxDialogId: {
        static const DialogTemplate dialog = aboutBox();
        return dialog;
    }
    case kMainWindowDialogId: {
        static const DialogTemplate dialog = mainWindow();
        return dialog;
    }
    case kResultsWindowDialogId: {
        static const DialogTemplate dialog = results();
        return dialog;
    }
    case kPasswordDialogId: {
        static const DialogTemplate dialog = password();
        return dialog;
    }
    case kCustomSensorDialogId: {
        static const DialogTemplate dialog = customSensor();
        return dialog;
    }
    case kCustomSensorResultsDialogId: {
        static const DialogTemplate dialog = customSensorResults();
        return dialog;
    }
    }
    // Reached only when no case matched, since every case returns; id 101, for example, gives "no
    // dialog template 101".
    throw std::out_of_range("no dialog template " + std::to_string(id));
}
