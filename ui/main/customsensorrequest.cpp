// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/customsensorrequest.h"

#include "calculation/customsensorinputs.h"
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

void CustomSensorRequest::writeStartingValues(CCamera& calculator)
{
    calculator.pixelsH = 384;
    calculator.pixelsV = 288;
    calculator.pixelWidthUm = 25.0;
    calculator.pixelHeightUm = 25.0;
    calculator.pitchH = 25.0;
    calculator.pitchV = 25.0;
    calculator.focalLength = 18.0;
    calculator.distances = {1.0, 2.0, 3.0, 4.0, 5.0};
    calculator.lensChoice = CustomSensorInputs::StandardLens;
    calculator.mode = CustomSensorInputs::LongerTargetDimension;
    calculator.targetDistance = 10.0;
    calculator.longerDimension = 1.0;
    calculator.hfovDeg = 40.0;
    calculator.vfovDeg = 20.0;
    calculator.dfovDeg = 50.0;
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

    writeStartingValues(*customSensorDialog);
    customSensorDialog->setOwnerWindow(mainWindow);
    Desktop::services().runModal(*customSensorDialog);
}
