// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/main/programarguments.h"
#include "ui/main/programpictures.h"

#include "platform/desktop/inputguard.h"

#include <QApplication>

// The application: runs the main window modally; the program ends when it closes.
class LumaroApplication : public QApplication
{
    Q_OBJECT

public:
    LumaroApplication(int& argc, char** argv);
    ~LumaroApplication() override;

    // The program's whole run; returns its exit code.
    int InitInstance(const ProgramArguments& arguments = {});

private:
    ProgramPictures pictures_;
    InputGuard* inputGuard_ = nullptr;
};
