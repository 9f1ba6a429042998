// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/customsensorrequest.h"

#include "calculation/customsensorfieldvalues.h"
#include "platform/desktop/desktop.h"
#include "ui/custom/ccamera.h"

#include <QDialog>

CustomSensorRequest::CustomSensorRequest(QWidget* mainWindow)
    : mainWindow(mainWindow)
    , customSensorDialog(std::make_unique<CCamera>())
    , passwordDialog(mainWindow)
{
}

CustomSensorRequest::~CustomSensorRequest() = default;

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
    customSensorDialog->setFieldValues(kCustomSensorStartingValues);
    customSensorDialog->setOwnerWindow(mainWindow);
    Desktop::services().runModal(*customSensorDialog);
}
