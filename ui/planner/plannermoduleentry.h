// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "ui/planner/planner.h"
#include "ui/planner/plannermoduleversion.h"

class Catalogue;
class DesktopServices;
class QWidget;

// The one entry point of the planner module (lumaro-planner.so) and what the program hands
// it. The module carries its own copies of the core and the desktop layer, so the state the
// planner reads from them, the desktop services and the code page, is passed in here.
struct PlannerModuleContext
{
    // The program's kPlannerModuleVersion, a digest of the headers of this context and of
    // the records it points to (made by the build); a module of another version refuses to open.
    int version;
    const Catalogue* catalogue;
    Language language;
    const Planner::UsePair* usePair;
    QWidget* parent;
    DesktopServices* desktop;
    int codePage;
};

inline constexpr char kPlannerModuleFile[] = "lumaro-planner.so";
inline constexpr char kPlannerModuleEntry[] = "lumaro_open_planner";

// The planner window, or nullptr when the context is not this module's; the caller owns it.
extern "C" Planner* lumaro_open_planner(const PlannerModuleContext* context);
