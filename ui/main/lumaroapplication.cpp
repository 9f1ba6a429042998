// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/lumaroapplication.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/templatedialog.h"
#include "resources/pictures/windowicon.h"
#include "ui/main/codepagesetting.h"
#include "ui/main/mainwindow.h"

LumaroApplication::LumaroApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Every window of the program carries the application icon.
    setWindowIcon(WindowIcon::icon());
    // The dialogs draw the program's pictures and icon, each when it is first needed.
    TemplateDialog::setPictureProvider(&pictures_);
}

LumaroApplication::~LumaroApplication()
{
    TemplateDialog::setPictureProvider(nullptr);
}

int LumaroApplication::InitInstance()
{
    ReportUnknownCodePageSetting();
    MainWindow mainWindow;
    // A catalogue that cannot be loaded ends the process inside the initialisation; the
    // exit code here only covers a desktop that did not end it.
    if (!mainWindow.OnInitDialog())
        return 1;
    // How the window ended is not looked at: every ending is a normal end.
    Desktop::services().runModal(mainWindow);
    return 0;
}
