// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/templatedialog.h"
#include "ui/grid/cmsflexgrid.h"

#include <string>

// The results window of the custom-sensor calculator (dialog 137): the illustration, five
// result fields and the distance table. A modeless top-level window with no parent widget,
// so it stays usable beside the calculator and on the screen after it closed; Close, Escape
// and the close box only hide it. The calculator writes its members and shows it.
class CustomSensorResultsWindow : public TemplateDialog
{
    Q_OBJECT

public:
    CustomSensorResultsWindow();

    // The member behind one of the five result fields; nullptr for any other id.
    std::string* resultText(int controlId);

    std::string dfovText;
    std::string hfovText;
    std::string vfovText;
    std::string ifovHText;
    std::string ifovVText;
    CMSFlexGrid resultGrid;

protected:
    void exchangeData(DataExchange& exchange) override;
    // Enter goes to the default button, Close.
    void okCommand() override;
};
