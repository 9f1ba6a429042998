// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/codepagesetting.h"

#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"

// Asks CodePage for a setting it does not know and shows the matching message, converted from
// UTF-8, when there is one.
void ReportUnknownCodePageSetting(QWidget* parent)
{
    if (const std::optional<std::string> setting = CodePage::unknownSetting())
        Desktop::services().messageBox(parent, CodePage::fromUtf8(CodePage::unknownSettingMessage(*setting)));
}
