// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/lumaroapplication.h"

// Lumaro takes no arguments: the catalogue is data.txt in the working directory.
int main(int argc, char** argv)
{
    LumaroApplication app(argc, argv);
    return app.InitInstance();
}
