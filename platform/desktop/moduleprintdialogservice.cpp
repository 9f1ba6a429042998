// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/moduleprintdialogservice.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/printmoduleentry.h"
#include "platform/desktop/programmodule.h"
#include "platform/desktop/qttranslation.h"
#include "platform/runtime/codepage.h"

namespace {

using Entry = PrintDialogService* (*)(const PrintModuleContext*);

// The message when printing cannot start; the reason follows on its own line.
std::string unavailableMessage(const QString& language, const std::string& why)
{
    const char* text =
        language == QLatin1String("de") ? "Das Drucken kann nicht gestartet werden:" : "Printing cannot be started:";
    return CodePage::fromUtf8(text) + "\n" + CodePage::fromUtf8(why);
}

} // namespace

std::unique_ptr<PrintDevice> ModulePrintDialogService::choosePrinter(QWidget* parent, const PrintRequest& request)
{
    std::string why;
    const auto entry = reinterpret_cast<Entry>(ProgramModule::entry(kPrintModuleFile, kPrintModuleEntry, &why));
    const PrintModuleContext context{
        .version = kPrintModuleVersion,
        .desktop = &Desktop::services(),
        .codePage = CodePage::ansi(),
    };
    PrintDialogService* service = entry ? entry(&context) : nullptr;
    if (!service) {
        if (entry)
            why = std::string(kPrintModuleFile) + " belongs to another version of Lumaro";
        Desktop::services().messageBox(parent, unavailableMessage(request.language, why));
        return nullptr;
    }
    // The program's own Qt translation, installed in the one application object, serves the
    // module's dialog too; the module keeps no record of it, so it is told to add none.
    PrintRequest forwarded = request;
    if (!request.language.isEmpty() && QtTranslation::installed() == request.language)
        forwarded.language.clear();
    return service->choosePrinter(parent, forwarded);
}
