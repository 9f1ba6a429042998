// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdialogservice.h"

// The process's print dialog: the real one, from the print module, unless a test installed
// its own.
class PrintDialogs
{
public:
    static PrintDialogService& service();
    // Installs a replacement (not owned); nullptr restores the real dialog.
    static void install(PrintDialogService* service);
};
