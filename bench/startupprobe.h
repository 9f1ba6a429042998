// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <memory>
#include <string>
#include <vector>

// Starts a program on the X display of DISPLAY and watches it from outside, as a user's
// desktop would: when its first top-level window is mapped and when that window first
// receives drawing (X Damage). The program carries no hooks of its own for this.
class StartupProbe
{
public:
    struct Run
    {
        bool ok = false;
        std::string failure;
        double mappedMs = 0;  // process start to the window mapped
        double paintedMs = 0; // process start to the first drawing into it
        double cpuMs = 0;     // user and system time of the whole run
        long peakRssKb = 0;   // maximum resident set size of the whole run
    };

    // Throws std::runtime_error when there is no display or it lacks the Damage extension.
    StartupProbe();
    ~StartupProbe();
    StartupProbe(const StartupProbe&) = delete;
    StartupProbe& operator=(const StartupProbe&) = delete;

    // Runs the program in the current folder, waits for its window's first drawing, lets it
    // settle for settleMs and ends it with SIGTERM.
    Run run(const std::vector<std::string>& command, int settleMs, int timeoutMs);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};
