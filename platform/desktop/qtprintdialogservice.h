// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdialogservice.h"

// The desktop's print dialog (QPrintDialog), run through the desktop seam: all pages, no
// page range, selection or current page; printing to a PDF file stays available, and
// copies are left to the printer.
class QtPrintDialogService : public PrintDialogService
{
public:
    std::unique_ptr<PrintDevice> choosePrinter(QWidget* parent) override;
};
