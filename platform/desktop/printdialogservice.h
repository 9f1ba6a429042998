// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdevice.h"

#include <memory>

class QWidget;

// The print dialog: asks the user for a printer and hands back its device. A test puts
// its own in place to print onto a recording device, or to cancel.
class PrintDialogService
{
public:
    virtual ~PrintDialogService() = default;

    // The chosen printer, ready for a document; nullptr when the dialog was cancelled,
    // closed or could not be shown. The caller owns the device.
    virtual std::unique_ptr<PrintDevice> choosePrinter(QWidget* parent) = 0;
};
