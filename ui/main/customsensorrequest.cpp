// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/customsensorrequest.h"

#include "calculation/customsensorfieldvalues.h"
#include "platform/desktop/desktop.h"

#include <QDialog>

#include <memory>

CustomSensorRequest::CustomSensorRequest(QWidget* mainWindow)
    : mainWindow_(mainWindow)
    , customSensorDialog([] { return std::make_unique<CCamera>(); })
    , passwordDialog(mainWindow)
{
}

void CustomSensorRequest::buildCalculator()
{
    customSensorDialog.build();
}

void CustomSensorRequest::run()
{
    passwordDialog.enteredPassword.clear();
    passwordDialog.newPassword.clear();
    passwordDialog.confirmPassword.clear();
    passwordDialog.messageLine1.clear();
    passwordDialog.messageLine2.clear();
    if (Desktop::services().runModal(passwordDialog) != QDialog::Accepted)
        return;

    // The calculator starts from the same values at every opening.
    CCamera& calculator = customSensorDialog.get();
    calculator.setFieldValues(kCustomSensorStartingValues);
    calculator.setOwnerWindow(mainWindow_);
    Desktop::services().runModal(calculator);
}
