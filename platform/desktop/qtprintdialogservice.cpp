// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/qtprintdialogservice.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/qtprintdevice.h"

#include <QPrintDialog>
#include <QPrinter>

std::unique_ptr<PrintDevice> QtPrintDialogService::choosePrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrintRange(QPrinter::AllPages);
    {
        QPrintDialog dialog(printer.get(), parent);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                          | QAbstractPrintDialog::PrintCollateCopies);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        if (Desktop::services().runModal(dialog) != QDialog::Accepted)
            return nullptr;
    }
    if (!printer->isValid())
        return nullptr;
    return std::make_unique<QtPrintDevice>(std::move(printer));
}
