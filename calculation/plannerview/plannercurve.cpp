// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannercurve.h"

#include "calculation/finder/finderformat.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/pairfov.h"
#include "calculation/planning/planning.h"
#include "calculation/quantity/quantitytext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Samples a pair's area, pixel and spot sizes over a range of distances and words them for the
// planner's chart. PlanCurveSpanFor() chooses the range, PlanCurve() walks it, and the points of
// both the curve and a single queried distance come from the same plan column calculation, so they
// agree. Points are held in metres and millimetres; conversion to the shown unit system is a
// separate last step, and the texts are made from the unconverted points. A close-up lens has one
// working distance, so its curve shrinks to one point. The constant here caps the range at ten
// times the task distance.
constexpr double kFarthestShare = 10;
// Without a minimum distance the chart starts at this share of the task distance: at 0 every
// size is 0, which a logarithmic axis cannot show.
constexpr double kNearestShare = 0.05;
// A close-up lens has a single distance, so the axis gets half of it on either side: 0.1 m is
// shown from 0.05 to 0.15 m.
constexpr double kCloseUpMargin = 0.5;
// Keeps the start a tenth beyond the focal length: a 50 mm lens starts no nearer than 0.055 m.
constexpr double kBeyondFocalLength = 1.1;
// Marks a spot the plan has no value for; NaN cannot be mistaken for a real size as 0 could.
constexpr double kNoSize = std::numeric_limits<double>::quiet_NaN();

// The sizes at one distance: the plan's own column, so that the chart shows the figures'
// spot (widened by the motion for a moving target, by the one moving rule).
PlanCurvePoint PointOf(const PlanColumn& column, double distanceM)
{
    PlanCurvePoint point;
    point.distanceM = distanceM;
    point.areaWidth = column.areaWidth;
    point.areaHeight = column.areaHeight;
    // One curve stands for both sides, so the larger counts: 3 by 4 mm gives 4.
    point.pixel = std::max(column.pixelWidth, column.pixelHeight);
    // Needs both moving sizes; with only one present the point falls back to the stationary pair,
    // so the two kinds are never mixed in one spot.
    const bool moving = column.movingMinTargetWidth && column.movingMinTargetHeight;
    const double width = moving ? *column.movingMinTargetWidth : column.mfovWidth.value_or(kNoSize);
    const double height = moving ? *column.movingMinTargetHeight : column.mfovHeight.value_or(kNoSize);
    point.spot = std::max(width, height);
    point.moving = moving;
    return point;
}

PlanCurvePoint PointAt(const PlanSubject& subject, const PlanRequest& request, double distanceM)
{
    // The requested distance is ignored for a close-up lens, and the point reports the minimum
    // distance it was really calculated for.
    if (subject.fit == LensFit::CloseUp)
        return PointOf(CalculatePlanColumn(subject, request, subject.lens.minDistance), subject.lens.minDistance);
    return PointOf(CalculatePlanColumn(subject, request, static_cast<float>(distanceM)), distanceM);
}

} // namespace

// Takes and returns metres. With a task at 2 m, no minimum distance and a 25 mm lens, the start is
// the larger of 0.1 and 0.0275 m, so 0.1 m, and the end is 4 m. A farthest fitting distance of 30
// m moves the end to the cap of 20 m; an infinite one leaves it at 4 m.
PlanCurveSpan PlanCurveSpanFor(const PlanSubject& subject, double taskDistanceM, double farthestM)
{
    const double minimum = subject.lens.minDistance;
    if (subject.fit == LensFit::CloseUp)
        return {minimum * (1 - kCloseUpMargin), minimum * (1 + kCloseUpMargin)};
    PlanCurveSpan span;
    span.fromM = minimum > 0 ? minimum : kNearestShare * taskDistanceM;
    // No lens images at or inside its focal length.
    span.fromM = std::max(span.fromM, subject.lens.focalLength / 1000.0 * kBeyondFocalLength);
    // Twice the task distance is the least the end starts from; farthestM can only lengthen it,
    // never shorten it.
    span.toM = 2 * taskDistanceM;
    if (std::isfinite(farthestM) && farthestM > span.toM)
        span.toM = std::min(farthestM, kFarthestShare * taskDistanceM);
    // A minimum distance beyond the end would turn the range round: a 5 m minimum with a task at 2
    // m gives 5 to 4 m, which becomes 5 to 10 m.
    if (!(span.toM > span.fromM))
        span.toM = 2 * span.fromM;
    return span;
}

std::vector<PlanCurvePoint> PlanCurve(const PlanSubject& subject, const PlanRequest& request, const PlanCurveSpan& span,
                                      int points)
{
    if (subject.fit == LensFit::CloseUp)
        return {PointAt(subject, request, subject.lens.minDistance)};
    std::vector<PlanCurvePoint> curve;
    // At least two points, because the share below divides by count - 1.
    const int count = std::max(points, 2);
    curve.reserve(static_cast<std::size_t>(count));
    // Spread evenly on a logarithmic scale: the sizes bend most near the start, where a
    // logarithmic size axis magnifies them.
    const bool geometric = span.fromM > 0 && span.toM > span.fromM;
    for (int i = 0; i < count; ++i) {
        // Runs from exactly 0 to exactly 1, so both ends of the span are sampled.
        const double share = static_cast<double>(i) / (count - 1);
        // Equal steps in share are equal factors in distance: 0.1 to 10 m in three points gives
        // 0.1, 1 and 10 m. The even spacing serves a span that starts at 0 or has no length, where
        // the ratio would be undefined or useless.
        const double distance = geometric ? span.fromM * std::pow(span.toM / span.fromM, share)
                                          : span.fromM + (span.toM - span.fromM) * share;
        curve.push_back(PointAt(subject, request, distance));
    }
    return curve;
}

PlanCurvePoint PlanCurvePointAt(const PlanSubject& subject, const PlanRequest& request, double distanceM)
{
    return PointAt(subject, request, distanceM);
}

// Expects a point in metres and millimetres as PlanCurve() gives it; one from
// PlanCurvePointShown() is already converted and would be converted again.
std::string PlanCurvePointText(const PlanCurvePoint& point, bool closeUp, UnitSystem units, Language language)
{
    const int small = closeUp ? 3 : 2;
    // Both templates are filled from one list, so each must take distance, area, pixel and spot in
    // this order.
    return FillTemplate(
        PlannerTextOf(point.moving ? PlannerText::PointMovingFormat : PlannerText::PointFormat, language),
        {QuantityText(QuantityKind::Distance, point.distanceM, units, 2),
         MatchSizes(point.areaWidth, point.areaHeight, closeUp, units) + " " + UnitSymbol(QuantityKind::Length, units),
         QuantityText(QuantityKind::Length, point.pixel, units, small),
         QuantityText(QuantityKind::Length, point.spot, units, small)});
}

// Works from the task alone, without a calculated curve. The detail and fitting range texts keep
// their defaults when the task has no detail or the pair name is empty.
PlanChartTexts PlanChartTextsFor(const MeasuringTask& task, const std::string& shadedPairName, UnitSystem units,
                                 Language language)
{
    const auto text = [language](PlannerText which) { return PlannerTextOf(which, language); };
    const std::string mfov = std::to_string(task.mfov);
    PlanChartTexts texts;
    texts.distanceAxis = FillTemplate(text(PlannerText::DistanceAxis), {UnitSymbol(QuantityKind::Distance, units)});
    texts.sizeAxis = FillTemplate(text(PlannerText::SizeAxis), {UnitSymbol(QuantityKind::Length, units)});
    texts.areaWidth = text(PlannerText::AreaWidthSeries);
    texts.areaHeight = text(PlannerText::AreaHeightSeries);
    texts.pixel = text(PlannerText::PixelSeries);
    // The series name follows the task, while a point's moving flag follows its column; the two
    // have to agree for the name to fit the curve.
    texts.spot = MovingResultApplies(task.moving, task.speed)
                     ? text(PlannerText::MovingSpotSeries)
                     : FillTemplate(text(PlannerText::SpotSeries), {mfov, mfov});
    texts.taskDistance = FillTemplate(text(PlannerText::TaskDistanceLine),
                                      {QuantityText(QuantityKind::Distance, task.distance, units, 2)});
    if (task.detail)
        texts.detail =
            FillTemplate(text(PlannerText::DetailLine), {QuantityText(QuantityKind::Length, *task.detail, units, 1)});
    texts.targetWidth = FillTemplate(text(PlannerText::TargetWidthLine),
                                     {QuantityText(QuantityKind::Length, task.targetWidth, units, 1)});
    texts.targetHeight = FillTemplate(text(PlannerText::TargetHeightLine),
                                      {QuantityText(QuantityKind::Length, task.targetHeight, units, 1)});
    if (!shadedPairName.empty())
        texts.fitRange = FillTemplate(text(PlannerText::FitRangeSeries), {shadedPairName});
    return texts;
}

// The result reuses the same type, but its distanceM and sizes are now in the shown units, so it
// suits plotting and not further calculation.
PlanCurvePoint PlanCurvePointShown(const PlanCurvePoint& point, UnitSystem units)
{
    PlanCurvePoint shown;
    shown.distanceM = PlanChartDistance(point.distanceM, units);
    shown.areaWidth = PlanChartSize(point.areaWidth, units);
    shown.areaHeight = PlanChartSize(point.areaHeight, units);
    shown.pixel = PlanChartSize(point.pixel, units);
    shown.spot = PlanChartSize(point.spot, units);
    shown.moving = point.moving;
    return shown;
}

// The inverse of PlanChartDistance(): a position read off the chart's axis must pass through here
// before PlanCurvePointAt(), which takes metres.
double PlanChartDistanceInMetres(double shown, UnitSystem units)
{
    return BaseValue(QuantityKind::Distance, shown, units);
}

double PlanChartSize(double millimetres, UnitSystem units)
{
    return ShownValue(QuantityKind::Length, millimetres, units);
}

double PlanChartDistance(double metres, UnitSystem units)
{
    return ShownValue(QuantityKind::Distance, metres, units);
}
