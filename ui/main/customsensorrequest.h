// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/password/password.h"

#include <memory>

class CCamera;
class QWidget;

// The way from the main window's custom-sensor entry to the calculator: the password
// dialog, then the calculator from its starting values. Owns both dialogs; the calculator
// is created here, without a parent, and its results window outlives each of its runs.
class CustomSensorRequest
{
public:
    // mainWindow stays disabled while either dialog runs; it may be nullptr.
    explicit CustomSensorRequest(QWidget* mainWindow);
    ~CustomSensorRequest();
    CustomSensorRequest(const CustomSensorRequest&) = delete;
    CustomSensorRequest& operator=(const CustomSensorRequest&) = delete;

    // Runs the password dialog with empty fields and, when it ends with OK, the calculator
    // with the starting values. How the calculator ends is not looked at.
    void run();

    CCamera& calculator() { return *customSensorDialog; }

private:
    QWidget* mainWindow;
    std::unique_ptr<CCamera> customSensorDialog;
    Password passwordDialog;
};
