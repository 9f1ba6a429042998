// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/printdialogs.h"

#include "platform/desktop/moduleprintdialogservice.h"

namespace {
PrintDialogService* installed = nullptr;
}

PrintDialogService& PrintDialogs::service()
{
    static ModulePrintDialogService real;
    // Looked up at each call, so a reference taken before install() goes on naming the earlier
    // service; fetch it afresh.
    return installed ? *installed : real;
}

void PrintDialogs::install(PrintDialogService* service)
{
    installed = service;
}
