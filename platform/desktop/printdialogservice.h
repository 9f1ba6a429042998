// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdevice.h"

#include <QString>

#include <memory>

class QWidget;

// What the program tells the print dialog about the print at hand.
struct PrintRequest
{
    // The language the dialog speaks, as a language code ("de"); empty or "en": Qt's own
    // English texts.
    QString language;
    // The file name offered for printing to a PDF file, without a folder; the dialog puts
    // it in the user's documents folder. Empty: the dialog's own default.
    QString pdfFileName;
};

// The print dialog: asks the user for a printer and hands back its device. A test puts
// its own in place to print onto a recording device, or to cancel.
class PrintDialogService
{
public:
    virtual ~PrintDialogService() = default;

    // The chosen printer, ready for a document; nullptr when the dialog was cancelled,
    // closed or could not be shown. The caller owns the device.
    virtual std::unique_ptr<PrintDevice> choosePrinter(QWidget* parent, const PrintRequest& request) = 0;
};
