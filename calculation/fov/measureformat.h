// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <initializer_list>
#include <string>

// Formats a text holding several numeric conversions ("%.1f - %.1f micron",
// " %.1f Hz (%.1f Hz at %d Averaging Rate)   "), one value per conversion in order.
// Each floating-point value without a finite number shows the marker of FormatMeasure at its
// conversion's width, so the rest of the text stays in place; "%d" takes the value as an int.
std::string FormatMeasures(const char* format, std::initializer_list<double> values);
