// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/mainwindowhandover.h"

#include "calculation/finder/finderformat.h"
#include "calculation/planning/pairfov.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kFieldDigits = 6;

// As the main window's data exchange writes a single-precision field.
std::string FieldText(float value)
{
    return FormatText("%.*g", kFieldDigits, static_cast<double>(value));
}

float FieldValue(const std::string& text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The field's text of a value it must not fall below: a catalogue's minimum distance may
// hold more digits than the field writes, and rounded down it would be raised again.
std::string FieldTextAtLeast(float value)
{
    const std::string text = FieldText(value);
    if (!(FieldValue(text) < value) || !(value > 0))
        return text;
    const double step = std::pow(10.0, std::floor(std::log10(static_cast<double>(value))) - (kFieldDigits - 1));
    return FormatText("%.*g", kFieldDigits, std::ceil(static_cast<double>(value) / step) * step);
}

// A fitting range's end as the planner shows it in metres, rounded inwards.
float ShownBound(double metres, bool upper)
{
    const std::string text = RangeBound(metres, upper, UnitSystem::Metric);
    double value = metres;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

} // namespace

MainWindowHandover MainWindowHandoverFor(const LensMatch& match, const LensRecord& lens, const MeasuringTask& task)
{
    MainWindowHandover handover;
    handover.camera = match.camera;
    handover.lens = match.lens;
    handover.moving = MovingResultApplies(task.moving, task.speed);
    if (handover.moving) {
        handover.speed = FieldText(task.speed);
        handover.averaging = std::to_string(task.averaging);
    }
    if (match.closeUp()) {
        handover.distances.fill(FieldTextAtLeast(lens.minDistance));
        return handover;
    }
    const float distance = std::max(task.distance, lens.minDistance);
    // The lens's minimum distance is the lowest any field may hold: below it the main
    // window would raise the field and say so.
    float nearest = std::isfinite(match.nearestDistance) ? ShownBound(match.nearestDistance, false) : distance;
    nearest = std::min(std::max(nearest, lens.minDistance), distance);
    float farthest = std::isfinite(match.farthestDistance) ? ShownBound(match.farthestDistance, true) : 2 * distance;
    farthest = std::max(farthest, distance);
    const std::string middle = FieldTextAtLeast(distance);
    std::string near = FieldTextAtLeast(nearest);
    std::string far = FieldText(farthest);
    if (FieldValue(near) > FieldValue(middle))
        near = middle;
    if (FieldValue(far) < FieldValue(middle))
        far = middle;
    handover.distances = {near, middle, far};
    return handover;
}
