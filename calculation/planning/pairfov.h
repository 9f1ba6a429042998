// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/fovinputs.h"
#include "calculation/fov/fovresult.h"
#include "calculation/planning/planrequest.h"

#include <cstdint>

// The one answer to "does a moving-target result apply?": the target moves at a speed above
// 0, as the results window decides it, whatever the camera. Area cameras blur as line
// cameras do; only the line-scan sampling figures are a line camera's alone.
bool MovingResultApplies(bool moving, float speed);

// The catalogue calculation's inputs for a pair and a target's motion, with the three
// distances given: the same for the plan, the finder and the planner's curves.
FovInputs PairFovInputs(const PlanSubject& subject, bool moving, float speed, std::int32_t averaging, float s1 = 1.0f,
                        float s2 = 2.0f, float s3 = 3.0f);

// The catalogue calculation of a pair for a plan's request (its angles and moving values).
FovResult PairFov(const PlanSubject& subject, const PlanRequest& request);
