// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannermoduleentry.h"

#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"
#include "ui/planner/plannerwindow.h"

#include <exception>

// Checks the program's context, sets up this module's desktop services and code page from it, and
// returns a new planner window with its settings restored, or null if the context does not fit or
// a standard exception is thrown.
extern "C" __attribute__((visibility("default"))) Planner* lumaro_open_planner(const PlannerModuleContext* context)
{
    if (!context || context->version != kPlannerModuleVersion || !context->catalogue || !context->usePair
        || !context->desktop)
        return nullptr;
    try {
        // Both come before the window, whose texts are decoded through the code page.
        Desktop::install(context->desktop);
        CodePage::setAnsi(context->codePage);
        auto* planner = new PlannerWindow(*context->catalogue, context->language, *context->usePair, context->parent);
        // The program's planner remembers its state between runs.
        planner->restoreSettings();
        return planner;
    } catch (const std::exception&) {
        return nullptr;
    }
}
