// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/customsensorinputs.h"

// What the fields of the custom-sensor calculator hold: the calculation's inputs and the
// two pixel sizes, which the dialog shows and reads but no calculation uses.
struct CustomSensorFieldValues
{
    CustomSensorInputs inputs;
    double pixelWidthUm = 0;
    double pixelHeightUm = 0;
};

// The values the calculator opens with, every time; lumaro-calc custom takes them as its
// defaults.
inline constexpr CustomSensorFieldValues kCustomSensorStartingValues{
    .inputs =
        {
            .pixelsH = 384,
            .pixelsV = 288,
            .pitchH = 25,
            .pitchV = 25,
            .focalLength = 18,
            .distances = {1, 2, 3, 4, 5},
            .lensChoice = CustomSensorInputs::StandardLens,
            .mode = CustomSensorInputs::LongerTargetDimension,
            .targetDistance = 10,
            .longerDimension = 1,
            .hfovDeg = 40,
            .vfovDeg = 20,
            .dfovDeg = 50,
        },
    .pixelWidthUm = 25,
    .pixelHeightUm = 25,
};
