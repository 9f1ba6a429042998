// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/printmoduleentry.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/qtprintdialogservice.h"
#include "platform/runtime/codepage.h"

extern "C" __attribute__((visibility("default"))) PrintDialogService*
lumaro_print_dialog_service(const PrintModuleContext* context)
{
    // The version is compared before any other field is read, since another version's context may
    // be laid out differently.
    if (!context || context->version != kPrintModuleVersion || !context->desktop)
        return nullptr;
    // Repeated at every call, so each print takes over the program's current services and code
    // page.
    Desktop::install(context->desktop);
    CodePage::setAnsi(context->codePage);
    static QtPrintDialogService service;
    return &service;
}
