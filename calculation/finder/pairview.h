// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/fovresult.h"
#include "calculation/planning/camerasacrossfit.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/measuringtask.h"

#include <optional>

// How a target looks to one pair mounted one way at one distance: whether the field holds it
// and how the measurement spot compares at the worst place of the target. The target lies on
// its surface centred on the optical axis, its height along the tilt; a moving target travels
// along its height. The rule every fit answer of the finder and the planner rests on.

// Normal: the camera's width B lies along the target's width; rotated by 90 degrees, its
// height H does.
enum class CameraOrientation {
    Normal,
    Rotated,
};

struct PairGeometry
{
    PairOptics optics;
    MeasuringTask task;
    double maxFrequency = 0; // Hz, the camera's highest scan frequency
    // The catalogue calculation's motion: an area camera's blur 2 N v / f (mm) when moving.
    bool moving = false;
    double motionBlur = 0;
    bool closeUp = false;
    // A close-up lens's footprint of one pixel at its working distance (mm).
    double closeUpPixelWidth = 0;
    double closeUpPixelHeight = 0;
    double closeUpAreaWidth = 0;
    double closeUpAreaHeight = 0;

    // A line camera watching a moving target needs its line across the width only: the
    // motion sweeps the target's height past it.
    bool sweeps() const { return moving && optics.lineCamera(); }
};

PairGeometry GeometryOf(const PlanSubject& subject, const FovResult& fov, const MeasuringTask& task);

struct PairView
{
    bool covers = false;
    // Room the field has beyond the target on its tighter side, as a share of the target:
    // negative where it does not cover it; and on each side (along the target's height it is
    // infinite where the motion sweeps the height past a line).
    double coverMargin = 0;
    double alongShare = 0;
    double acrossShare = 0;
    // The spot at the worst place of the target (the far end of a tilted one), widened by the
    // motion when the target moves; laid along the target's width and height (mm).
    double spotAlongWidth = 0;
    double spotAlongHeight = 0;
    // Along the height without the motion's part: the spot, or a line's footprint.
    double staticAlongHeight = 0;
    bool spotFits = false;
    // The spot's larger side over what it must meet: the detail, or without one the target.
    double spotRatio = 0;
    // Several cameras across a wide target: how many the field's narrowest width needs, and
    // whether that many are allowed; their spacing and overlap. Empty without a width across.
    std::optional<CamerasAcrossFit> cameras;
};

PairView ViewPair(const PairGeometry& geometry, CameraOrientation orientation, double distanceMm);

// Whether the spot meets the detail when the target moves as geometry says, given the view
// ViewPair() gave for the same pair, orientation and distance at another speed: only the
// motion's part of the spot changes with the speed, so this is ViewPair(geometry, ...)
// .spotFits to the last bit without the view's trigonometry.
bool SpotFitsWithMotion(const PairGeometry& geometry, const PairView& view);

// The distances (mm) between which the pair, mounted this way, holds the target and meets
// the detail: from where the field holds the target on (never below the lens's minimum nor
// at its focal length) to where the spot outgrows the detail (infinite where it never does).
// Empty where no distance does both. A close-up lens: its working distance only.
struct DistanceRange
{
    double nearest = 0;
    double farthest = 0;
};
std::optional<DistanceRange> FittingRange(const PairGeometry& geometry, CameraOrientation orientation,
                                          double lensMinimumMm);

// The catalogue holds single-precision numbers (0.012 is 0.0120000001), good to about seven
// digits: a target exactly as wide as the area, a detail exactly the smallest target, or
// 500 pixels that come out as 499.999996 must still count as what they are.
inline constexpr double kFitTolerance = 1e-6;
bool AtMost(double value, double limit);
