// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <optional>
#include <string>
#include <vector>

// The window program's command line: lumaro [--reset-settings] [TASKFILE], --help, --version.
struct ProgramArguments
{
    bool help = false;
    bool version = false;
    bool resetSettings = false;
    std::optional<std::string> taskFile;
    // Set when the line cannot be used: what is wrong, for standard error.
    std::optional<std::string> error;
};

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments);

// The usage, ending in a line end.
std::string ProgramUsageText();
// "lumaro 1.19.0".
std::string ProgramVersionText();

// Why no window can be shown, from the environment as Qt will read it (QT_QPA_PLATFORM,
// DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE, XDG_RUNTIME_DIR) and the platform plugins
// found in pluginFolders; empty when a platform can start. A Wayland session without an X
// display gets QT_QPA_PLATFORM=wayland set here when the plugin is there (Qt would try X).
std::optional<std::string> CheckDisplay(const std::vector<std::string>& pluginFolders);
