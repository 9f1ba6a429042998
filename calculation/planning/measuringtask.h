// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planningmodels.h"
#include "calculation/planning/planrequest.h"

#include <cstdint>
#include <optional>

// A measuring task: a target of a given size at a given distance, the finest detail that
// must still be measured and, for a target moving past the camera, its speed. A moving
// target travels along its height, so a line camera must lay its line across the width.
// The optics measure reliably on a spot of mfov x mfov pixels. Held in the base units
// whatever unit system the task was typed in.
struct MeasuringTask
{
    double targetWidth = 0;       // mm
    double targetHeight = 0;      // mm
    float distance = 0;           // m
    std::optional<double> detail; // mm; without it the spot must fit on the target
    int mfov = 3;                 // n of the n x n measurement spot
    double tiltDeg = 0;           // between the line of sight and the target's normal
    bool moving = false;
    float speed = 0;            // m/s
    std::int32_t averaging = 1; // readings per measured value
    SamplingModel sampling = SamplingModel::AveragedScans;
    std::optional<double> targetSizeM; // the critical dimension for the recognition ranges
    RecognitionCriteria criteria;
    InstallationSite site; // a window the finder must see through, several cameras across
};

// The planning figures' questions for the task: its one distance and the rest of it.
PlanRequest PlanRequestFor(const MeasuringTask& task);
