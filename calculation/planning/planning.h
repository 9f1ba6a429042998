// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planrequest.h"
#include "calculation/planning/planresult.h"

#include <optional>

// The planning figures of one camera and lens-list entry: the n x n measurement spot, both
// distance-to-spot ratios, the tilted target at its edges, depth of field with diffraction,
// moving-target sampling and recognition ranges, with notes on what limits the installation.
// Area and pixel are the catalogue calculation's own values; every other figure uses the
// same effective focal length (the focal length stretched by the field factor, as the area
// does) and the full-precision pi. Nothing is checked: figures that cannot exist stay empty;
// PlanDistanceProblemAt() says which distances a plan must refuse.
PlanResult CalculatePlan(const PlanSubject& subject, const PlanRequest& request);

// One distance column of the plan, for as many distances as a curve needs. A close-up lens
// gives its one column at the working distance whatever the distance.
PlanColumn CalculatePlanColumn(const PlanSubject& subject, const PlanRequest& request, float distanceM);

// A lens images nothing at or inside its focal length: such a distance has no plan.
struct PlanDistanceProblem
{
    float distanceM = 0;
    double focalLengthMm = 0;
};
std::optional<PlanDistanceProblem> PlanDistanceProblemAt(const PlanSubject& subject, float distanceM);
