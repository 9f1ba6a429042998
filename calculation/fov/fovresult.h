// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/camerashape.h"

#include <array>
#include <vector>

// The values of one distance column; all lengths in millimetres.
struct DistanceResult
{
    float distanceMm = 0;
    double targetWidth = 0;
    double targetHeight = 0;
    double pixelWidth = 0;
    double pixelHeight = 0;
    double minTargetWidth = 0;
    double minTargetHeight = 0;
    double movingMinTargetWidth = 0;
    double movingMinTargetHeight = 0;
};

// A distance that was below the lens's minimum and was raised to it.
struct DistanceCorrection
{
    int index = 0;         // 1, 2 or 3: which of S1, S2, S3
    float minDistance = 0; // m, the value written back
};

struct FovResult
{
    double sensorWidth = 0;  // mm
    double sensorHeight = 0; // mm
    double hfov = 0;         // radians
    double vfov = 0;
    double ifovH = 0;
    double ifovV = 0;
    double resolvableFovH = 0;
    double resolvableFovV = 0;
    bool closeUp = false;
    CameraShape shape = CameraShape::Line;
    std::array<DistanceResult, 3> columns{};     // a close-up result fills columns[0] only
    std::vector<DistanceCorrection> corrections; // in the order S1, S2, S3

    // Set only when moving; a stationary result keeps these and the columns' moving
    // minimum sizes at 0.
    bool moving = false;
    double integrationTime = 0;    // s
    double measuringFrequency = 0; // Hz
    double motionBlur = 0;         // mm

    int filledColumns() const { return closeUp ? 1 : 3; }
};
