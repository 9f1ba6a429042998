// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannercurvetable.h"

#include "calculation/plannerview/plannertexts.h"
#include "calculation/quantity/quantitytext.h"

#include <set>

// Turns each pair's curve into a handful of text rows below six headers, with the unit's symbol
// offered to the five quantity headers. The points are thinned by index, not by distance, so the
// rows keep the spacing the curve was given. Pairs follow one another in input order, and each row
// repeats its pair's name, since nothing else marks where a pair begins.
PlanCurveTable PlanCurveTableFor(const std::vector<PlanCurveTableInput>& curves, int rowsPerPair, UnitSystem units,
                                 Language language)
{
    const auto header = [&](PlannerText text, QuantityKind kind) {
        return FillTemplate(PlannerTextOf(text, language), {UnitSymbol(kind, units)});
    };
    PlanCurveTable table;
    table.headers = {PlannerTextOf(PlannerText::ChartPairHeader, language),
                     header(PlannerText::ChartDistanceHeader, QuantityKind::Distance),
                     header(PlannerText::ChartAreaWidthHeader, QuantityKind::Length),
                     header(PlannerText::ChartAreaHeightHeader, QuantityKind::Length),
                     header(PlannerText::ChartPixelHeader, QuantityKind::Length),
                     header(PlannerText::ChartSpotHeader, QuantityKind::Length)};
    for (const PlanCurveTableInput& curve : curves) {
        const std::size_t count = curve.points.size();
        // Both tests must come before the arithmetic below: count - 1 is unsigned and would wrap
        // at zero, and a negative rowsPerPair would become huge in the cast.
        if (count == 0 || rowsPerPair < 1)
            continue;
        // Evenly over the points, first and last always.
        std::set<std::size_t> chosen;
        const std::size_t wanted = std::min(count, static_cast<std::size_t>(rowsPerPair));
        // With 5 points and 4 rows the indices are 0, 1, 2 and 4. A single row takes index 0, as
        // wanted - 1 would divide by zero.
        for (std::size_t i = 0; i < wanted; ++i)
            chosen.insert(wanted == 1 ? 0 : i * (count - 1) / (wanted - 1));
        const int small = curve.closeUp ? 3 : 2;
        // The set yields its indices in ascending order, so rows follow the points.
        for (std::size_t index : chosen) {
            const PlanCurvePoint& point = curve.points[index];
            table.rows.push_back({curve.pairName, QuantityNumber(QuantityKind::Distance, point.distanceM, units, 2),
                                  QuantityNumber(QuantityKind::Length, point.areaWidth, units, 1),
                                  QuantityNumber(QuantityKind::Length, point.areaHeight, units, 1),
                                  QuantityNumber(QuantityKind::Length, point.pixel, units, small),
                                  QuantityNumber(QuantityKind::Length, point.spot, units, small)});
        }
    }
    return table;
}
