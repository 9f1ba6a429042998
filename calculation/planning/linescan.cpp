// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/linescan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// A count that is whole but for rounding stays whole: the catalogue holds single-precision
// numbers, good to about seven digits.
constexpr double kEdgeTolerance = 1e-6;

double WholeBelow(double count)
{
    return std::floor(count * (1 + kEdgeTolerance));
}

} // namespace

LineScanSampling SampleLineScan(const LineScanInputs& inputs)
{
    LineScanSampling sampling;
    const double perScan = inputs.speed / inputs.maxFrequency;
    const double n = inputs.averaging;
    const bool averaged = inputs.model == SamplingModel::AveragedScans;
    sampling.advance = averaged ? perScan : n * perScan;
    sampling.gap = std::max(0.0, sampling.advance - inputs.footprint);
    sampling.coverage = std::min(1.0, inputs.footprint / sampling.advance);
    sampling.smear = averaged ? (n - 1) * perScan + inputs.footprint : inputs.footprint;
    sampling.smallestTarget = sampling.smear + sampling.gap;
    sampling.requiredFrequency = inputs.speed / inputs.footprint;
    sampling.maxAveragingWithoutGaps =
        averaged ? kNoValue : WholeBelow(inputs.maxFrequency / sampling.requiredFrequency);
    sampling.maxAveragingForDetail = kNoValue;
    // (N - 1) v / f + footprint + gap within the detail; the gap does not grow with N.
    const double oneScan = inputs.footprint + sampling.gap;
    if (averaged && inputs.detail)
        sampling.maxAveragingForDetail =
            *inputs.detail < oneScan * (1 - kEdgeTolerance) ? 0 : WholeBelow((*inputs.detail - oneScan) / perScan) + 1;
    return sampling;
}
