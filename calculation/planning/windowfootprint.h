// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/installationsite.h"
#include "calculation/planning/measurementspot.h"

#include <optional>

// The beam of the lens on a protective window at a distance L in front of it: the entrance
// pupil f / N, widened by the field's spread over L, 2 L tan a each way with tan a the
// sensor's half side over f'. A round window must hold the diagonal Dp + 2 L sqrt(tan^2 aH +
// tan^2 aV), a rectangular one the width and the height, or it cuts the field's edges.
struct WindowFootprint
{
    double pupil = 0; // mm, f / N
    double width = 0; // mm on the window
    double height = 0;
    double diagonal = 0;
    bool clips = false;
    bool cornersOnly = false; // a round window that keeps the sides but cuts the corners
    // The largest distance from the lens without clipping, mm; empty where the pupil alone
    // is larger than the window.
    std::optional<double> largestDistance;
};

// Empty for a close-up lens, whose record gives no pupil.
std::optional<WindowFootprint> WindowFootprintOf(const PlanSubject& subject, const PairOptics& optics,
                                                 const ProtectiveWindow& window);
