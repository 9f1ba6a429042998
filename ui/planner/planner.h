// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <functional>
#include <memory>
#include <string>

class Catalogue;
class QWidget;

// What the main window knows of the planner. The program opens the planner from a module at
// its first use (PlannerModule), so this is all it may call.
class Planner
{
public:
    // The main window's side of "Use in main window": the camera, the catalogue lens and the
    // distance field's text.
    using UsePair = std::function<void(int camera, int lens, const std::string& distanceText)>;

    virtual ~Planner() = default;

    virtual QWidget* widget() = 0;
    virtual void applyLanguage(Language language) = 0;
    // Shows the window in front with the focus in the target width.
    virtual void present() = 0;
};

// Makes the planner over a catalogue, or says in error why it cannot.
using PlannerOpener = std::function<std::unique_ptr<Planner>(
    const Catalogue& catalogue, Language language, Planner::UsePair usePair, QWidget* parent, std::string* error)>;
