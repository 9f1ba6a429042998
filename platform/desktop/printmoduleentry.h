// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/printmoduleversion.h"

class DesktopServices;
class PrintDialogService;

// The one entry point of the print module (lumaro-print.so), which holds the print dialog
// and the printer device on Qt PrintSupport, and what the program hands it at every print.
// The module carries its own copies of the desktop layer and the runtime, so the state they
// read, the desktop services and the code page, is passed in here.
struct PrintModuleContext
{
    // The program's kPrintModuleVersion, a digest of the headers of this context and of the
    // interfaces it hands back (made by the build); a module of another version refuses.
    int version;
    DesktopServices* desktop;
    int codePage;
};

inline constexpr char kPrintModuleFile[] = "lumaro-print.so";
inline constexpr char kPrintModuleEntry[] = "lumaro_print_dialog_service";

// The module's print dialog, set up with the context, or nullptr when the context is not
// this module's. The module owns it.
extern "C" PrintDialogService* lumaro_print_dialog_service(const PrintModuleContext* context);
