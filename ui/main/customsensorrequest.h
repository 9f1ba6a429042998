// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/deferredwindow.h"
#include "ui/custom/ccamera.h"
#include "ui/password/password.h"

class QWidget;

// The way from the main window's custom-sensor entry to the calculator: the password
// dialog, then the calculator from its starting values. Owns both dialogs; the calculator
// is created here, without a parent, and its results window outlives each of its runs.
// The calculator's widgets and its results window are built by buildCalculator() or when
// first needed; the password dialog, a child of the main window, is built at once.
class CustomSensorRequest
{
public:
    // mainWindow stays disabled while either dialog runs; it may be nullptr.
    explicit CustomSensorRequest(QWidget* mainWindow);
    CustomSensorRequest(const CustomSensorRequest&) = delete;
    CustomSensorRequest& operator=(const CustomSensorRequest&) = delete;

    // Runs the password dialog with empty fields and, when it ends with OK, the calculator
    // with the starting values. How the calculator ends is not looked at.
    void run();

    // Builds the calculator now unless it exists.
    void buildCalculator();

    CCamera& calculator() { return customSensorDialog.get(); }

private:
    QWidget* mainWindow_;
    DeferredWindow<CCamera> customSensorDialog;
    Password passwordDialog;
};
