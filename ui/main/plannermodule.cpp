// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/plannermodule.h"

#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"
#include "ui/planner/plannermoduleentry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

using Entry = Planner* (*)(const PlannerModuleContext*);

// The module beside a program in the build folder, or in its installed folder; both are
// given relative to the program's own folder, never taken from the environment.
QString modulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString fileName = QString::fromLatin1(kPlannerModuleFile);
    // The build folder comes first, so a module found there wins over an installed one.
    for (const char* folder : {LUMARO_MODULE_DIR_IN_BUILD, LUMARO_MODULE_DIR_INSTALLED}) {
        const QString path = programFolder + u'/' + QString::fromUtf8(folder) + u'/' + fileName;
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    // An empty path tells moduleEntry() that neither folder holds the file.
    return {};
}

Entry moduleEntry(std::string* error)
{
    // Kept across calls, so the module is loaded once. A failed load leaves it null, and the next
    // call searches again.
    static void* module = nullptr;
    if (!module) {
        const QString path = modulePath();
        if (path.isEmpty()) {
            *error = std::string(kPlannerModuleFile) + " is not installed";
            return nullptr;
        }
        // RTLD_NOW resolves the module's undefined functions here, so a missing one fails with a
        // message now and not at a later call. RTLD_LOCAL keeps its symbols out of the lookups of
        // libraries loaded afterwards.
        module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            *error = why ? why : path.toStdString();
            return nullptr;
        }
    }
    // Drops any older error text, so that what dlerror() gives after a failed dlsym() belongs to
    // this lookup.
    dlerror();
    auto entry = reinterpret_cast<Entry>(dlsym(module, kPlannerModuleEntry));
    if (!entry) {
        const char* why = dlerror();
        *error = why ? why : kPlannerModuleEntry;
    }
    return entry;
}

} // namespace

std::unique_ptr<Planner> PlannerModule::open(const Catalogue& catalogue, Language language, Planner::UsePair usePair,
                                             QWidget* parent, std::string* error)
{
    std::string why;
    const Entry entry = moduleEntry(&why);
    Planner* planner = nullptr;
    if (entry) {
        // The context and the usePair it points to live only until open() returns, so the planner
        // needs its own copy of whatever it keeps from them.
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
    // The reason is written only on failure, and a caller that does not want it may pass null.
    if (!planner && error)
        *error = why;
    // Ownership of the planner passes to the caller; after a failure the pointer is empty.
    return std::unique_ptr<Planner>(planner);
}
