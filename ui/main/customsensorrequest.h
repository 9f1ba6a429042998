// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/deferredwindow.h"
#include "ui/custom/customsensorwindow.h"
#include "ui/password/passworddialog.h"

#include <functional>

class QWidget;

// The way from the main window's custom-sensor entry to the calculator: the password
// dialog, then the calculator from its starting values. Owns both dialogs: the password
// dialog is a child of the main window, the calculator has no parent, and its results
// window outlives each of its runs. Both are built by buildDialogs() or when first needed.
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

    // Builds the password dialog and the calculator now unless they exist.
    void buildDialogs();

    // Run when password.txt cannot be written, before the process ends (see PasswordDialog).
    void setBeforeProcessEnds(std::function<void()> hook);

    CustomSensorWindow& calculator() { return customSensorDialog.get(); }

private:
    QWidget* mainWindow_;
    DeferredWindow<CustomSensorWindow> customSensorDialog;
    DeferredWindow<PasswordDialog> passwordDialog;
};
