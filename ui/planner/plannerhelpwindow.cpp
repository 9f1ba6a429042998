// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerhelpwindow.h"

#include "calculation/plannerview/plannerhelp.h"
#include "ui/planner/plannerdecoding.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// Builds a separate window with a text browser above a Close button, and closes it from the
// button, an Escape shortcut or a key press that reaches the window itself. The constructor ends
// with applyLanguage(), which needs both widgets to exist and can be called again to change the
// language in place.
PlannerHelpWindow::PlannerHelpWindow(Language language, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("plannerHelp"));
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    // The browser follows no link by itself; a click only emits its signal.
    browser_->setOpenLinks(false);
    layout->addWidget(browser_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    closeButton_ = new QPushButton(this);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // A column of text a reader takes in at a glance.
    const QFontMetrics metrics = fontMetrics();
    // Room for about 90 average characters by 36 lines, so the size follows the font.
    resize(metrics.averageCharWidth() * 90, metrics.height() * 36);
    applyLanguage(language);
}

void PlannerHelpWindow::applyLanguage(Language language)
{
    setWindowTitle(PlannerString(PlannerText::HelpTitle, language));
    closeButton_->setText(PlannerString(PlannerText::HelpClose, language));
    // Read as UTF-8 directly, unlike the title and button texts, which are decoded from the ANSI
    // code page.
    browser_->setMarkdown(QString::fromStdString(PlannerHelpMarkdown(language)));
    // Takes the title set above, so it must come after it.
    browser_->setAccessibleName(windowTitle());
}

void PlannerHelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the help also where the window is not the active one.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
