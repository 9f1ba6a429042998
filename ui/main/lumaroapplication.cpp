// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/lumaroapplication.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/programsettings.h"
#include "platform/desktop/templatedialog.h"
#include "resources/pictures/windowicon.h"
#include "ui/main/aboutbox.h"
#include "ui/main/cataloguereadahead.h"
#include "ui/main/codepagesetting.h"
#include "ui/main/mainwindow.h"

#include <QTimer>

LumaroApplication::LumaroApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Every window of the program carries the application icon.
    setWindowIcon(WindowIcon::icon());
    // The dialogs draw the program's pictures and icon, each when it is first needed.
    TemplateDialog::setPictureProvider(&pictures_);
    // The desktop entry's name: the Wayland app id and the X window class that desktops
    // match to the entry.
    setDesktopFileName(QStringLiteral("lumaro"));
    // Keys and drops every window shares: F1 is the About box wherever it is pressed.
    inputGuard_ = new InputGuard(this);
    inputGuard_->setHelpCommand([](QWidget* window) {
        if (qobject_cast<AboutBox*>(window))
            return;
        AboutBox about(window);
        Desktop::services().runModal(about);
    });
    installEventFilter(inputGuard_);
}

LumaroApplication::~LumaroApplication()
{
    TemplateDialog::setPictureProvider(nullptr);
}

int LumaroApplication::InitInstance(const ProgramArguments& arguments, CatalogueReadAhead* catalogue)
{
    // Forgotten before anything reads them: the start is a first start.
    if (arguments.resetSettings)
        ProgramSettings::reset();
    ReportUnknownCodePageSetting();
    MainWindow mainWindow;
    if (catalogue)
        mainWindow.setCatalogueLoader([catalogue] { return catalogue->take(); });
    // A catalogue that cannot be loaded ends the process inside the initialisation; the
    // exit code here only covers a desktop that did not end it.
    if (!mainWindow.OnInitDialog())
        return 1;
    mainWindow.restoreSettings();
    if (arguments.taskFile) {
        const QString path = QString::fromLocal8Bit(arguments.taskFile->c_str());
        // Once the main window stands, the planner opens beside it with the task.
        QTimer::singleShot(0, &mainWindow, [&mainWindow, path] { mainWindow.openPlannerTask(path); });
    }
    // How the window ended is not looked at: every ending is a normal end.
    Desktop::services().runModal(mainWindow);
    mainWindow.saveSettings();
    return 0;
}
