// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/pairfov.h"

#include "calculation/fov/cataloguefov.h"

// Prepares and runs the catalogue calculation for a camera and lens pair. PairFov builds its
// inputs through PairFovInputs, which asks MovingResultApplies; a NaN speed counts as not moving.
bool MovingResultApplies(bool moving, float speed)
{
    return moving && speed > 0;
}

FovInputs PairFovInputs(const PlanSubject& subject, bool moving, float speed, std::int32_t averaging, float s1,
                        float s2, float s3)
{
    FovInputs inputs;
    inputs.camera = subject.camera;
    inputs.lens = subject.lens;
    inputs.fit = subject.fit;
    inputs.s1 = s1;
    inputs.s2 = s2;
    inputs.s3 = s3;
    inputs.speed = speed;
    inputs.averaging = averaging;
    inputs.movingSelected = MovingResultApplies(moving, speed);
    return inputs;
}

FovResult PairFov(const PlanSubject& subject, const PlanRequest& request)
{
    // The three distances are left to their defaults, 1, 2 and 3; the request's own distances are
    // not used here.
    return CalculateCatalogueFov(PairFovInputs(subject, request.moving, request.speed, request.averaging));
}
