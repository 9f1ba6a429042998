// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/main/programarguments.h"
#include "ui/main/programpictures.h"

#include "platform/desktop/inputguard.h"

#include <QApplication>

class CatalogueReadAhead;

// The application: runs the main window modally; the program ends when it closes.
class LumaroApplication : public QApplication
{
    Q_OBJECT

public:
    LumaroApplication(int& argc, char** argv);
    ~LumaroApplication() override;

    // The program's whole run; returns its exit code. The catalogue comes from the read
    // started ahead when there is one (not owned), else it is read when the window needs it.
    int InitInstance(const ProgramArguments& arguments = {}, CatalogueReadAhead* catalogue = nullptr);

private:
    ProgramPictures pictures_;
    InputGuard* inputGuard_ = nullptr;
};
