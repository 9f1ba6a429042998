// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/planning/measuringtask.h"
#include "catalogue/lensrecord.h"

#include <array>
#include <string>

// What the planner's "Use in main window" hands the main window: the pair and the whole
// task as the main window's fields take it, so that its Calculate shows the numbers the
// planner showed. The texts are what the fields' own data exchange would write (at most six
// significant digits), in metres and m/s whatever unit system the planner shows.
struct MainWindowHandover
{
    int camera = 0;
    int lens = 0; // catalogue lens number
    // The target moves at a speed above 0: the main window selects its moving target.
    bool moving = false;
    std::string speed;     // m/s; empty for a stationary target
    std::string averaging; // readings per value; empty for a stationary target
    // S1, S2, S3 in m: the near end of the fitting range, the task distance and the far end,
    // S1 <= S2 <= S3, none below the lens's minimum distance. The ends are the fitting
    // range's as the planner shows them, rounded inwards; an open range ends at twice the
    // task distance. A close-up lens: its working distance in all three.
    std::array<std::string, 3> distances;
};

MainWindowHandover MainWindowHandoverFor(const LensMatch& match, const LensRecord& lens, const MeasuringTask& task);
