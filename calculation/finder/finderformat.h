// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// How the lens finder writes its numbers, shared by its report and the planner's table so
// that both show the same digits.

// A number with the given decimals, as "%.Nf" writes it, or the marker where it has no
// finite value.
std::string FinderFixed(double value, int decimals);

// Sizes with one decimal, two for a close-up lens, as the results window shows them.
std::string FinderSize(double millimetres, bool closeUp);

// A bound of a distance range in metres, rounded inwards to the centimetre so that the range
// shown never promises a fit the pair does not give; a bound on the centimetre stays.
std::string FinderBound(double metres, bool upper);

// The format with each "%s" and "%d" replaced by the next value, in order.
std::string FinderFormatted(const std::string& format, std::initializer_list<std::string_view> values);
