// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/custom/crezultcamera.h"

#include "platform/desktop/dataexchange.h"
#include "resources/dialogs/dialogtemplates.h"

#include <QPushButton>

namespace {
// Builds a results window from dialog 137 and ties five result strings and a grid to its controls.
// A caller writes a string through resultText(), and exchangeData() connects the strings with
// their fields.
constexpr int kResultsDialog = 137;
constexpr int kCloseButton = 2;
constexpr int kResultGrid = 1011;
} // namespace

CRezultCamera::CRezultCamera()
    : TemplateDialog(DialogTemplates::get(kResultsDialog), nullptr)
{
    if (auto* close = controlAs<QPushButton>(kCloseButton))
        connect(close, &QPushButton::clicked, this, [this] { onCancel(); });
    // What the window's creation does once: empty fields, and the grid bound.
    updateData(false);
}

// The pointer leads to the member itself, so a write changes the stored text at once, but the
// field shows it only after updateData(false). Unknown ids give nullptr.
std::string* CRezultCamera::resultText(int controlId)
{
    switch (controlId) {
    case 1025:
        return &hfovText;
    case 1026:
        return &vfovText;
    case 1027:
        return &dfovText;
    case 1032:
        return &ifovHText;
    case 1033:
        return &ifovVText;
    default:
        return nullptr;
    }
}

void CRezultCamera::exchangeData(DataExchange& exchange)
{
    exchange.text(1027, dfovText);
    exchange.text(1025, hfovText);
    exchange.text(1026, vfovText);
    exchange.text(1032, ifovHText);
    exchange.text(1033, ifovVText);
    resultGrid.bind(*this, kResultGrid);
}

// Takes the same path as the Close button.
void CRezultCamera::onOk()
{
    onCancel();
}
