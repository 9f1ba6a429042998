// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/plannermodule.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/programmodule.h"
#include "platform/runtime/codepage.h"
#include "ui/planner/plannermoduleentry.h"

namespace {
using Entry = Planner* (*)(const PlannerModuleContext*);
}

// Finds the module's entry function, calls it with all the planner needs and takes ownership of
// the raw pointer it returns. A null result means failure, and error, which may itself be null, is
// written only then.
std::unique_ptr<Planner> PlannerModule::open(const Catalogue& catalogue, Language language, Planner::UsePair usePair,
                                             QWidget* parent, std::string* error)
{
    std::string why;
    const auto entry = reinterpret_cast<Entry>(ProgramModule::entry(kPlannerModuleFile, kPlannerModuleEntry, &why));
    Planner* planner = nullptr;
    if (entry) {
        // The context lives on this stack frame and usePair points at a parameter of this call, so
        // the module must copy what it needs later and not keep either address.
        const PlannerModuleContext context{
            .version = kPlannerModuleVersion,
            .catalogue = &catalogue,
            .language = language,
            .usePair = &usePair,
            .parent = parent,
            .desktop = &Desktop::services(),
            .codePage = CodePage::ansi(),
        };
        planner = entry(&context);
        if (!planner)
            why = std::string(kPlannerModuleFile)
                  + " did not open the planner: it belongs to another version of Lumaro, or the planner "
                    "could not be built";
    }
    if (!planner && error)
        *error = why;
    return std::unique_ptr<Planner>(planner);
}
