// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <optional>

// What stands between the camera and the target on site, beside the distance and the tilt.

// A protective or inspection window in front of the lens: a round clear aperture, or a
// rectangular one mounted with the camera (it turns with it).
struct ProtectiveWindow
{
    std::optional<double> diameter; // mm, a round window
    double width = 0;               // mm, a rectangular window's clear aperture
    double height = 0;
    double distance = 0;     // mm from the lens to the window
    double transmission = 1; // 0 to 1, as the camera's window setting takes it

    bool round() const { return diameter.has_value(); }
};

// The air between camera and target.
struct AirConditions
{
    double temperatureC = 20;
    double humidity = 0.5; // relative, 0 to 1
};

// A target wider than one field, covered by several cameras of the pair side by side on a
// mounting line across the view.
struct CamerasAcross
{
    double width = 0;              // mm, the target's whole width across the view
    std::optional<double> overlap; // mm between neighbouring fields; without it one spot
    std::optional<int> maxCameras; // the finder's limit
};

struct InstallationSite
{
    std::optional<ProtectiveWindow> window;
    AirConditions air;
    std::optional<CamerasAcross> across;
};
