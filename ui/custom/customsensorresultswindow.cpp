// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/custom/customsensorresultswindow.h"

#include "platform/desktop/dataexchange.h"
#include "resources/dialogs/dialog137ids.h"
#include "resources/dialogs/dialogtemplates.h"

#include <QPushButton>

namespace {
namespace Id = CustomSensorResultsControl;
} // namespace

CustomSensorResultsWindow::CustomSensorResultsWindow()
    : TemplateDialog(DialogTemplates::get(kCustomSensorResultsDialogId), nullptr)
{
    if (auto* close = controlAs<QPushButton>(Id::CloseButton))
        connect(close, &QPushButton::clicked, this, [this] { cancelCommand(); });
    // What the window's creation does once: empty fields, and the grid bound.
    updateData(false);
}

std::string* CustomSensorResultsWindow::resultText(int controlId)
{
    switch (controlId) {
    case Id::HfovField:
        return &hfovText;
    case Id::VfovField:
        return &vfovText;
    case Id::DfovField:
        return &dfovText;
    case Id::IfovHField:
        return &ifovHText;
    case Id::IfovVField:
        return &ifovVText;
    default:
        return nullptr;
    }
}

void CustomSensorResultsWindow::exchangeData(DataExchange& exchange)
{
    exchange.text(Id::DfovField, dfovText);
    exchange.text(Id::HfovField, hfovText);
    exchange.text(Id::VfovField, vfovText);
    exchange.text(Id::IfovHField, ifovHText);
    exchange.text(Id::IfovVField, ifovVText);
    resultGrid.bind(*this, Id::ResultGrid);
}

void CustomSensorResultsWindow::okCommand()
{
    cancelCommand();
}
