// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The planner's help (F1): the README's planner section, in the planner's language, in a
// small window of its own beside the planner. Escape or Close closes it.
class PlannerHelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PlannerHelpWindow(Language language, QWidget* parent = nullptr);

    void applyLanguage(Language language);
    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
