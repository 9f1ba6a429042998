// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannercurve.h"

#include "calculation/finder/finderformat.h"
#include "calculation/fov/cataloguefov.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/measurementspot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFarthestShare = 10;
// Without a minimum distance the chart starts at this share of the task distance: at 0 every
// size is 0, which a logarithmic axis cannot show.
constexpr double kNearestShare = 0.05;
constexpr double kCloseUpMargin = 0.5;

FovResult Angles(const PlanSubject& subject, const PlanRequest& request)
{
    FovInputs inputs;
    inputs.camera = subject.camera;
    inputs.lens = subject.lens;
    inputs.fit = subject.fit;
    inputs.speed = request.speed;
    inputs.averaging = request.averaging;
    inputs.movingSelected = request.moving;
    return CalculateCatalogueFov(inputs);
}

PlanCurvePoint PointOf(const FovResult& fov, const DistanceResult& column, int mfov, double distanceM)
{
    const SpotSize spot = MeasurementSpot(fov, column, mfov);
    const MovingMinimumSize smallest =
        fov.moving ? MovingMinimumSizes(fov, spot.width, spot.height) : MovingMinimumSize{spot.width, spot.height};
    PlanCurvePoint point;
    point.distanceM = distanceM;
    point.areaWidth = column.targetWidth;
    point.areaHeight = column.targetHeight;
    point.pixel = std::max(column.pixelWidth, column.pixelHeight);
    point.spot = std::max(smallest.width, smallest.height);
    return point;
}

PlanCurvePoint PointAt(const PlanSubject& subject, const FovResult& fov, int mfov, double distanceM)
{
    if (fov.closeUp)
        return PointOf(fov, fov.columns[0], mfov, subject.lens.minDistance);
    const float metres = static_cast<float>(distanceM);
    return PointOf(fov, CatalogueDistanceColumn(fov, subject.camera, ColumnMillimetres(metres)), mfov, distanceM);
}

} // namespace

PlanCurveSpan PlanCurveSpanFor(const PlanSubject& subject, double taskDistanceM, double farthestM)
{
    const double minimum = subject.lens.minDistance;
    if (subject.fit == LensFit::CloseUp)
        return {minimum * (1 - kCloseUpMargin), minimum * (1 + kCloseUpMargin)};
    PlanCurveSpan span;
    span.fromM = minimum > 0 ? minimum : kNearestShare * taskDistanceM;
    span.toM = 2 * taskDistanceM;
    if (std::isfinite(farthestM) && farthestM > span.toM)
        span.toM = std::min(farthestM, kFarthestShare * taskDistanceM);
    if (!(span.toM > span.fromM))
        span.toM = 2 * span.fromM;
    return span;
}

std::vector<PlanCurvePoint> PlanCurve(const PlanSubject& subject, const PlanRequest& request, const PlanCurveSpan& span,
                                      int points)
{
    const FovResult fov = Angles(subject, request);
    if (fov.closeUp)
        return {PointAt(subject, fov, request.mfov, subject.lens.minDistance)};
    std::vector<PlanCurvePoint> curve;
    const int count = std::max(points, 2);
    curve.reserve(static_cast<std::size_t>(count));
    // Spread evenly on a logarithmic scale: the sizes bend most near the start, where a
    // logarithmic size axis magnifies them.
    const bool geometric = span.fromM > 0 && span.toM > span.fromM;
    for (int i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / (count - 1);
        const double distance = geometric ? span.fromM * std::pow(span.toM / span.fromM, share)
                                          : span.fromM + (span.toM - span.fromM) * share;
        curve.push_back(PointAt(subject, fov, request.mfov, distance));
    }
    return curve;
}

PlanCurvePoint PlanCurvePointAt(const PlanSubject& subject, const PlanRequest& request, double distanceM)
{
    return PointAt(subject, Angles(subject, request), request.mfov, distanceM);
}

std::string PlanCurvePointText(const PlanCurvePoint& point, bool closeUp, Language language)
{
    return FinderFormatted(PlannerTextOf(PlannerText::PointFormat, language),
                           {FinderFixed(point.distanceM, 2), FinderSize(point.areaWidth, closeUp),
                            FinderSize(point.areaHeight, closeUp), FinderFixed(point.pixel, closeUp ? 3 : 2),
                            FinderFixed(point.spot, closeUp ? 3 : 2)});
}

PlanChartTexts PlanChartTextsFor(const LensTask& task, Language language)
{
    const auto text = [language](PlannerText which) { return PlannerTextOf(which, language); };
    const std::string mfov = std::to_string(task.mfov);
    PlanChartTexts texts;
    texts.distanceAxis = text(PlannerText::DistanceAxis);
    texts.sizeAxis = text(PlannerText::SizeAxis);
    texts.areaWidth = text(PlannerText::AreaWidthSeries);
    texts.areaHeight = text(PlannerText::AreaHeightSeries);
    texts.pixel = text(PlannerText::PixelSeries);
    texts.spot = FinderFormatted(text(PlannerText::SpotSeries), {mfov, mfov});
    texts.taskDistance = FinderFormatted(text(PlannerText::TaskDistanceLine), {FinderFixed(task.distance, 2)});
    if (task.detail)
        texts.detail = FinderFormatted(text(PlannerText::DetailLine), {FinderFixed(*task.detail, 1)});
    texts.fitRange = text(PlannerText::FitRangeSeries);
    return texts;
}
