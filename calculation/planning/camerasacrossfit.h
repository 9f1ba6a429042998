// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <optional>

// Cameras side by side on a mounting line across a target of width W, each seeing a field
// w wide, neighbours overlapping by at least o: n = 1 where w covers W, otherwise the
// smallest n with n w - (n - 1) o >= W, that is ceil((W - o) / (w - o)). Spread evenly with
// the outer fields on the target's edges, they stand (W - w) / (n - 1) apart and overlap by
// w minus that. No number of cameras covers W where w does not exceed o.
struct CamerasAcrossFit
{
    int cameras = 1;
    std::optional<double> spacing; // mm between neighbours; empty for one camera
    std::optional<double> overlap; // mm obtained between neighbours
};

std::optional<CamerasAcrossFit> FitCamerasAcross(double targetWidth, double fieldWidth, double overlap);
