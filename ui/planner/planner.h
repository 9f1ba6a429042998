// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/plannerview/mainwindowhandover.h"

#include <functional>
#include <memory>
#include <string>

class Catalogue;
class QString;
class QWidget;

// What the main window knows of the planner. The program opens the planner from a module at
// its first use (PlannerModule), so this is all it may call.
class Planner
{
public:
    // The main window's side of "Use in main window": the pair and the whole task as the
    // main window's fields take it (calculation/plannerview/mainwindowhandover.h).
    using UsePair = std::function<void(const MainWindowHandover& handover)>;

    virtual ~Planner() = default;

    // What the user chose when asked whether to save the task.
    enum class SaveChoice { Save, Discard, Cancel };

    virtual QWidget* widget() = 0;
    virtual void applyLanguage(Language language) = 0;
    // Shows the window in front with the focus in the target width.
    virtual void present() = 0;
    // The catalogue's file as the report and the exported table name it (ANSI bytes).
    virtual void setCatalogueFile(const std::string& path) = 0;

    // The task or the compared pairs differ from what was last saved or opened. A task never
    // typed into counts as unchanged.
    virtual bool hasUnsavedTask() const = 0;
    // Asks "Save the planner's task?" in the planner's language, through the desktop, with
    // Save and Discard, and Cancel when offerCancel. Save runs the planner's save, the file
    // chooser and then the write; whether it succeeded, hasUnsavedTask() says afterwards.
    // The main window asks it before the program ends by any road (Exit, Escape, the close
    // box) while hasUnsavedTask().
    virtual SaveChoice askToSaveTask(bool offerCancel) = 0;

    // Opens a task file (from the command line or a drop) and shows the planner: a changed
    // task gets the save question first, and Cancel keeps it. False when it was not opened.
    virtual bool openTaskFile(const QString& path) = 0;
};

// Makes the planner over a catalogue, or says in error why it cannot.
using PlannerOpener = std::function<std::unique_ptr<Planner>(
    const Catalogue& catalogue, Language language, Planner::UsePair usePair, QWidget* parent, std::string* error)>;
