// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/planner/planner.h"

// Opens the planner from its module, lumaro-planner.so, found from the program's own folder
// (modules/ in the build folder, or the installed lib/…/lumaro). Qt Charts and the OpenGL
// libraries it pulls in are loaded then, not at every start. The module stays loaded.
class PlannerModule
{
public:
    static std::unique_ptr<Planner> open(const Catalogue& catalogue, Language language, Planner::UsePair usePair,
                                         QWidget* parent, std::string* error);
};
