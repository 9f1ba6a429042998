// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdialogservice.h"

#include <QString>

// The desktop's print dialog (QPrintDialog), run through the desktop seam: all pages, the
// page-range, selection and current-page choices disabled; printing to a PDF file stays
// available, under a name of the program's choosing in the user's documents folder.
// Copies, collation and page order are left to the printer, so they are not offered for a
// PDF file. The dialog speaks the language asked for, with Qt's own translation.
class QtPrintDialogService : public PrintDialogService
{
public:
    std::unique_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintRequest& request) override;

    // The documents folder (the home folder when it does not exist) with the file name.
    static QString pdfFilePath(const QString& fileName);
    // Qt's own translations, installed with the toolkit's translation packages.
    static QString translationsFolder();
};
