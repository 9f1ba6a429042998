// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/aboutbox.h"

#include "resources/dialogs/dialog100ids.h"
#include "resources/dialogs/dialogtemplates.h"

#include <QPushButton>

// Builds the dialog from its template, connects the OK button to okCommand and gives it the focus;
// without such a button both steps are skipped.
AboutBox::AboutBox(QWidget* parent)
    : TemplateDialog(DialogTemplates::get(kAboutBoxDialogId), parent)
{
    if (auto* ok = controlAs<QPushButton>(AboutBoxControl::OkButton)) {
        connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
        ok->setFocus(Qt::OtherFocusReason);
    }
}
