// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/templatedialog.h"

// The About box (dialog 100): the program's name and version. It changes nothing.
class AboutBox : public TemplateDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};
