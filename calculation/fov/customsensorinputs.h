// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <array>
#include <cstdint>

// What the custom-sensor dialog hands to the calculation. Zero by default; the values the
// calculator opens with are kCustomSensorStartingValues (customsensorfieldvalues.h).
struct CustomSensorInputs
{
    enum LensChoice { StandardLens = 0, CustomizedLens = 1 };
    enum Mode { LongerTargetDimension = 0, HorizontalFov = 1, VerticalFov = 2, DiagonalFov = 3 };

    std::int32_t pixelsH = 0;
    std::int32_t pixelsV = 0;
    double pitchH = 0;                 // µm
    double pitchV = 0;                 // µm
    double focalLength = 0;            // mm, standard lens only
    std::array<double, 5> distances{}; // m
    int lensChoice = StandardLens;
    int mode = LongerTargetDimension;
    double targetDistance = 0;  // m
    double longerDimension = 0; // m
    double hfovDeg = 0;
    double vfovDeg = 0;
    double dfovDeg = 0;
};
