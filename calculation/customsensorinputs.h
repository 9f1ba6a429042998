// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <array>
#include <cstdint>

// What the custom-sensor dialog hands to the calculation.
struct CustomSensorInputs
{
    enum LensChoice { StandardLens = 0, CustomizedLens = 1 };
    enum Mode { LongerTargetDimension = 0, HorizontalFov = 1, VerticalFov = 2, DiagonalFov = 3 };

    std::int32_t pixelsH = 384;
    std::int32_t pixelsV = 288;
    double pitchH = 25;                             // µm
    double pitchV = 25;                             // µm
    double focalLength = 18;                        // mm, standard lens only
    std::array<double, 5> distances{1, 2, 3, 4, 5}; // m
    int lensChoice = StandardLens;
    int mode = LongerTargetDimension;
    double targetDistance = 10; // m
    double longerDimension = 1; // m
    double hfovDeg = 40;
    double vfovDeg = 20;
    double dfovDeg = 50;
};
