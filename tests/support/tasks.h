// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/measuringtask.h"
#include "calculation/planning/taskinput.h"

#include <optional>

// A stationary target of this size (mm) at this distance (m), with a detail (mm) or without.
inline MeasuringTask TargetTask(double width, double height, float distance, std::optional<double> detail = {})
{
    MeasuringTask task;
    task.targetWidth = width;
    task.targetHeight = height;
    task.distance = distance;
    task.detail = detail;
    return task;
}

// The task's main fields as typed.
inline TaskFieldTexts TaskTexts(const char* width, const char* height, const char* distance, const char* detail = "")
{
    TaskFieldTexts texts;
    texts.width = width;
    texts.height = height;
    texts.distance = distance;
    texts.detail = detail;
    return texts;
}
