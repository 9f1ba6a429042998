// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printdialogs.h"
#include "platform/desktop/recordingprintdevice.h"

#include <functional>
#include <memory>

// A print dialog for window tests: accepted, it hands out a recording printer of the
// chosen settings (or the device a test makes); cancelled, nothing.
class FakePrintDialog : public PrintDialogService
{
public:
    FakePrintDialog() { PrintDialogs::install(this); }
    ~FakePrintDialog() override { PrintDialogs::install(nullptr); }
    FakePrintDialog(const FakePrintDialog&) = delete;
    FakePrintDialog& operator=(const FakePrintDialog&) = delete;

    std::unique_ptr<PrintDevice> choosePrinter(QWidget*, const PrintRequest& request) override
    {
        ++runs;
        lastRequest = request;
        if (!accept)
            return nullptr;
        if (makeDevice)
            return makeDevice();
        return std::make_unique<RecordingPrintDevice>(settings, log);
    }

    bool accept = true;
    RecordingPrintDevice::Settings settings;
    std::shared_ptr<RecordingPrintDevice::Log> log = std::make_shared<RecordingPrintDevice::Log>();
    std::function<std::unique_ptr<PrintDevice>()> makeDevice;
    int runs = 0;
    PrintRequest lastRequest;
};
