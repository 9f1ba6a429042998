// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/custom/customsensorresultswindow.h"

#include "calculation/fov/illustrationtext.h"
#include "platform/desktop/dataexchange.h"
#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog137ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "resources/pictures/illustration.h"
#include "ui/grid/flexgridcontrol.h"

#include <QLabel>
#include <QPushButton>

namespace {
namespace Id = CustomSensorResultsControl;
} // namespace

// Shows the custom-sensor results that the calculator writes into this window. The calculator sets
// the strings through resultText(), fills the grid and calls updateData(false), which runs
// exchangeData() to bring the texts to the fields. The call here binds the grid before the
// calculator first fills it.
CustomSensorResultsWindow::CustomSensorResultsWindow()
    : TemplateDialog(DialogTemplates::get(kCustomSensorResultsDialogId), nullptr)
{
    if (auto* close = controlAs<QPushButton>(Id::CloseButton))
        connect(close, &QPushButton::clicked, this, [this] { cancelCommand(); });
    // What the window's creation does once: empty fields, and the grid bound.
    updateData(false);
}

// Gives the member itself, not a copy, so that the calculator can look up a field by its id and
// write in place. It must check for nullptr first.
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
    // What a screen reader reads of the grid and the picture, in the window's English.
    if (resultGrid.control())
        resultGrid.control()->setAccessibleName(QStringLiteral("Results by distance"));
    if (QLabel* picture = pictureLabel(Illustration::CustomSensor)) {
        picture->setAccessibleName(QStringLiteral("Illustration of the custom sensor"));
        // Set again at each exchange, after the texts above, so the description follows the
        // current angles. QString::fromStdString() expects UTF-8, hence the conversion.
        picture->setAccessibleDescription(
            QString::fromStdString(CodePage::toUtf8(CustomSensorIllustrationDescription(hfovText, vfovText))));
    }
}

// Ends the same way as the Close button.
void CustomSensorResultsWindow::okCommand()
{
    cancelCommand();
}
