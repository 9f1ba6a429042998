// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/quantity/quantitykind.h"
#include "calculation/quantity/unitsystem.h"

#include <initializer_list>
#include <string>
#include <string_view>

// How every planning number is written: in its unit of the chosen system, with a point, and
// with at least the given decimals but never fewer than three significant figures, so that
// a 0.014 mm gap reads "14.0 µm" and not "0.0 mm". Ratios, counts, frequencies and
// percentages keep their own forms. Texts are ANSI bytes; a value that does not exist shows
// the marker "---" with its unit.

// A number with the given decimals, as "%.Nf" writes it, or the marker where it has no
// finite value.
std::string FixedText(double value, int decimals);

// The format with each "%s" and "%d" replaced by the next value, in order.
std::string FillTemplate(const std::string& format, std::initializer_list<std::string_view> values);

// A base value (mm, m, m/s, ...) in the main unit of the kind in the system, and back.
double ShownValue(QuantityKind kind, double base, UnitSystem system);
double BaseValue(QuantityKind kind, double shown, UnitSystem system);

// The main unit's symbol: "mm", "in", "m", "ft", "m/s", "ft/s", "°", "mrad", "Hz", "%";
// empty for the kinds without a unit.
std::string UnitSymbol(QuantityKind kind, UnitSystem system);

// The decimals a kind shows at the least in a system, from what it shows in metric: a
// length in inches one more than in millimetres.
int LeastDecimals(QuantityKind kind, UnitSystem system, int metricDecimals);

// The number alone, in the main unit, for a column whose header carries the unit.
std::string QuantityNumber(QuantityKind kind, double base, UnitSystem system, int metricDecimals);

// The number and its unit: "435.2 mm", "13.9 µm", "0.0315 in" -> "31.5 mil", "417:1".
std::string QuantityText(QuantityKind kind, double base, UnitSystem system, int metricDecimals);

// One end of a range of distances or sizes, rounded inwards at the last digit shown, so that
// a range never promises more than it holds: the lower end up, the upper end down. A bound
// within a rounding error of that digit stays on it.
std::string QuantityBound(QuantityKind kind, double base, UnitSystem system, int metricDecimals, bool upper);
