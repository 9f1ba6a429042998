// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <numbers>

// The factors between the units the planning inputs come in (degrees, metres) and those the
// geometry works in (radians, millimetres), for every room that works out planning geometry.

inline constexpr double kMillimetresPerMetre = 1000;

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}
