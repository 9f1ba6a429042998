// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planningmodels.h"

#include <optional>

// How a line camera samples a target moving across its line at v, with its highest scan
// frequency f, the averaging N and the pixel's footprint across the line.
//
// Averaged scans (the default): the camera scans at f and averages N consecutive scans. A
// scan falls every v / f; the scans leave gaps only where that exceeds the footprint; one
// measured value spans (N - 1) v / f + footprint along the motion (its smear).
//
// Snapshot: a value every N / f, each a single scan: the target advances N v / f between two
// values, and one value spans a footprint.
//
// The smallest target along the motion is a value's smear and, where the samples leave
// gaps, the gap: a shorter target could fall between two samples and go unmeasured.
struct LineScanInputs
{
    SamplingModel model = SamplingModel::AveragedScans;
    double speed = 0;        // mm/s
    double maxFrequency = 0; // Hz, the highest scan frequency
    int averaging = 1;
    double footprint = 0;         // mm, a pixel across the line, the tilt included
    std::optional<double> detail; // mm
};

struct LineScanSampling
{
    double advance = 0;           // mm between two samples: scans, or values for a snapshot
    double gap = 0;               // mm left unmeasured between two samples
    double coverage = 0;          // share of the path that is measured, 0 to 1
    double smear = 0;             // mm one measured value spans along the motion
    double smallestTarget = 0;    // mm along the motion: the smear and the gap
    double requiredFrequency = 0; // Hz, the sampling frequency without gaps: v / footprint
    // Snapshot: the most averaging without gaps, f footprint / v rounded down (0: gaps even at
    // the camera's highest frequency); averaged scans never leave gaps by averaging: NaN.
    double maxAveragingWithoutGaps = 0;
    // Averaged scans with a detail: the most averaging whose smallest target stays within it
    // (0: not even one scan); NaN otherwise.
    double maxAveragingForDetail = 0;
};

LineScanSampling SampleLineScan(const LineScanInputs& inputs);
