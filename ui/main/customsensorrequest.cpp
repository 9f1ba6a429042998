// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/customsensorrequest.h"

#include "calculation/fov/customsensorfieldvalues.h"
#include "platform/desktop/desktop.h"

#include <QDialog>

#include <memory>

// Runs two modal dialogs in turn, the calculator only after the password dialog is accepted. Each
// sits in a holder with its factory, and run() uses the same holders that buildDialogs() fills, so
// building them early is optional.
CustomSensorRequest::CustomSensorRequest(QWidget* mainWindow)
    : mainWindow_(mainWindow)
    , customSensorDialog([] { return std::make_unique<CustomSensorWindow>(); })
    , passwordDialog([mainWindow] { return std::make_unique<PasswordDialog>(mainWindow); })
{
}

void CustomSensorRequest::buildDialogs()
{
    passwordDialog.build();
    customSensorDialog.build();
}

void CustomSensorRequest::setBeforeProcessEnds(std::function<void()> hook)
{
    passwordDialog.whenBuilt([hook = std::move(hook)](PasswordDialog& dialog) { dialog.setBeforeProcessEnds(hook); });
}

void CustomSensorRequest::run()
{
    PasswordDialog& password = passwordDialog.get();
    // The dialog object is kept between runs, so the last entries and messages are cleared before
    // it opens again.
    password.enteredPassword.clear();
    password.newPassword.clear();
    password.confirmPassword.clear();
    password.messageLine1.clear();
    password.messageLine2.clear();
    if (Desktop::services().runModal(password) != QDialog::Accepted)
        return;

    // The calculator starts from the same values at every opening.
    CustomSensorWindow& calculator = customSensorDialog.get();
    // Restores the starting values over whatever the previous run left in the members, before the
    // dialog opens.
    calculator.setFieldValues(kCustomSensorStartingValues);
    calculator.setOwnerWindow(mainWindow_);
    Desktop::services().runModal(calculator);
}
