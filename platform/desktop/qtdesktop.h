// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/desktopservices.h"

// The real desktop, on Qt Widgets.
class QtDesktop : public DesktopServices
{
public:
    void messageBox(QWidget* parent, const std::string& text) override;
    int question(QWidget* parent, const std::string& text, const std::vector<std::string>& buttons,
                 int escapeButton) override;
    int runModal(QDialog& dialog) override;
    QSize screenSize() override;
    bool setClipboardText(const std::string& text) override;
    void exitProcess(int code) override;
};
