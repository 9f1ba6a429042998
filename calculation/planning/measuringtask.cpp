// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/measuringtask.h"

// Copies a measuring task into a plan request, value by value and without converting units; the
// target's width and height are not carried over.
PlanRequest PlanRequestFor(const MeasuringTask& task)
{
    PlanRequest request;
    // The request holds a list of distances, so the task's one becomes a list of one.
    request.distances = std::vector<float>{task.distance};
    request.mfov = task.mfov;
    request.tiltDeg = task.tiltDeg;
    request.moving = task.moving;
    request.speed = task.speed;
    request.averaging = task.averaging;
    request.sampling = task.sampling;
    request.targetSizeM = task.targetSizeM;
    request.criteria = task.criteria;
    request.detail = task.detail;
    request.site = task.site;
    return request;
}
