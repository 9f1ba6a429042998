// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// printf-style formatting that always writes a point as decimal separator, whatever the
// user's locale: a German desktop must not turn 0.3 into 0,3.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats one double with a format holding exactly one floating-point conversion
// ("%.1f mm    ", "%8.2f m"). A value that cannot be shown as a plain number (infinite,
// not a number, or of a magnitude no measurement reaches) is written as the marker
// instead, padded to the conversion's field width, so units and blanks stay in place.
std::string FormatMeasure(const char* format, double value);

// The text shown in place of a number that has no finite value.
inline constexpr const char* kNoValueMarker = "---";

// Magnitudes from here on are treated as "no value" (they come from divisions by zero
// or tangents of right angles, never from a real installation).
inline constexpr double kLargestShownMagnitude = 1e12;
