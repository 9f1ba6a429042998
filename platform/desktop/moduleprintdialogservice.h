// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdialogservice.h"

// The desktop's print dialog as the program reaches it: from the print module,
// lumaro-print.so, opened at the first print, so that Qt PrintSupport is loaded then and not
// at every start. A module that cannot be opened is told in a message box, and nothing is
// printed.
class ModulePrintDialogService : public PrintDialogService
{
public:
    std::unique_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintRequest& request) override;
};
