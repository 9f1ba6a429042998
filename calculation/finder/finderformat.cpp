// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/finderformat.h"

#include "calculation/quantity/quantitytext.h"

namespace {

constexpr int kSizeDecimals = 1;
constexpr int kCloseUpSizeDecimals = 2;
constexpr int kDistanceDecimals = 2;

} // namespace

std::string MatchSizes(double first, double second, bool closeUp, UnitSystem units)
{
    // Both sizes are asked for with the same decimals, chosen by the kind of lens and not by the
    // size.
    const int decimals = closeUp ? kCloseUpSizeDecimals : kSizeDecimals;
    return QuantityNumber(QuantityKind::Length, first, units, decimals) + " x "
           + QuantityNumber(QuantityKind::Length, second, units, decimals);
}

std::string RangeBound(double metres, bool upper, UnitSystem units)
{
    // A lower end rounds up and an upper end down, which keeps both inside the range.
    return QuantityBound(QuantityKind::Distance, metres, units, kDistanceDecimals, upper);
}

std::string WorkingDistance(double metres, UnitSystem units)
{
    // A single distance has no inner side, so the directed rounding of a bound does not apply.
    return QuantityNumber(QuantityKind::Distance, metres, units, kDistanceDecimals);
}
