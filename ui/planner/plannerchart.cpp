// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Colours told apart also by colour-blind readers.
const QColor kPairColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73),
                               QColor(0xCC, 0x79, 0xA7)};
// One pair: a colour per size.
const QColor kSizeColours[] = {QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73),
                               QColor(0xD5, 0x5E, 0x00)};
// Compared pairs: a line style per size.
const Qt::PenStyle kSizeStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
const QColor kKeyColour(0x40, 0x40, 0x40);
const QColor kTaskColour(0x30, 0x30, 0x30);
const QColor kDetailColour(0xE6, 0x9F, 0x00);

constexpr double kLineWidth = 2.0;

// The numbers 0 to 3 also index kSizeColours, kSizeStyles and the sizeNames in showCurves(), so
// their order must change together.
double SizeOf(const PlanCurvePoint& point, int size)
{
    switch (size) {
    case 0:
        return point.areaWidth;
    case 1:
        return point.areaHeight;
    case 2:
        return point.pixel;
    default:
        return point.spot;
    }
}

// Flat caps keep dashes and gaps at their set lengths; QPen's default square cap would lengthen
// each dash by half the pen width at both ends.
QPen LinePen(const QColor& colour, Qt::PenStyle style, double width = kLineWidth)
{
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Markers exist only for series already in the chart, so this has to follow addSeries().
void HideFromLegend(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

PlannerChart::PlannerChart(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // report nothing.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    resetChart();
}

QColor PlannerChart::pairColour(int index)
{
    // Indexes past the palette wrap round: index 4 gets the colour of index 0.
    return kPairColours[static_cast<std::size_t>(index) % std::size(kPairColours)];
}

void PlannerChart::resetChart()
{
    // A new chart for every answer: series and axes removed from a chart leave items behind
    // in its scene, and every answer would slow the next paint.
    auto* fresh = new QChart;
    fresh->legend()->setAlignment(Qt::AlignRight);
    fresh->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    fresh->setMargins(QMargins(4, 4, 4, 4));
    fresh->setBackgroundRoundness(0);
    fresh->setDropShadowEnabled(false);
    QChart* old = chart();
    // setChart() hands the previous chart back to the caller, so it is deleted here. Its series
    // and axes go with it, which is why the axis and hover pointers must all be set anew below.
    setChart(fresh);
    delete old;

    distanceAxis_ = new QValueAxis;
    distanceAxis_->setLabelFormat(QStringLiteral("%.2f"));
    sizeAxis_ = new QLogValueAxis;
    sizeAxis_->setBase(10);
    sizeAxis_->setLabelFormat(QStringLiteral("%g"));
    sizeAxis_->setMinorTickCount(8);
    // Solid: dashed grid lines cost more to draw than the curves.
    sizeAxis_->setMinorGridLinePen(QPen(QColor(0xEE, 0xEE, 0xEE), 1, Qt::SolidLine));
    fresh->addAxis(distanceAxis_, Qt::AlignBottom);
    fresh->addAxis(sizeAxis_, Qt::AlignLeft);
    distanceAxis_->setVisible(false);
    sizeAxis_->setVisible(false);
    // The old line is gone with its chart; null keeps markDistance() and mouseMoveEvent() away
    // from it until showCurves() makes another.
    hoverLine_ = nullptr;
    hasCurves_ = false;
}

void PlannerChart::clearCurves(const QString& emptyText)
{
    resetChart();
    chart()->setTitle(emptyText);
}

// Works out the ranges first, because the shading, the marks and the hover line are drawn from
// edge to edge of them. Series are then added from back to front: shading, curves, legend keys,
// marks, hover line.
void PlannerChart::showCurves(const std::vector<ChartCurve>& curves, double taskDistanceM,
                              std::optional<double> detailMm, const ChartLabels& labels)
{
    resetChart();
    chart()->setTitle(QString());
    // Fetched only after resetChart(), which has deleted the previous chart.
    QChart* chart = this->chart();

    // The axes span every curve and the marks.
    double from = std::numeric_limits<double>::infinity();
    double to = -from;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = 0;
    for (const ChartCurve& curve : curves)
        for (const PlanCurvePoint& point : curve.points) {
            from = std::min(from, point.distanceM);
            to = std::max(to, point.distanceM);
            for (int size = 0; size < 4; ++size) {
                const double value = SizeOf(point, size);
                // A logarithmic axis has no place for zero or negative values, and an infinite one
                // would ruin the range.
                if (value > 0 && std::isfinite(value)) {
                    lowest = std::min(lowest, value);
                    highest = std::max(highest, value);
                }
            }
        }
    if (!(from < to)) {
        // A close-up lens alone: its one point in the middle.
        const double centre = std::isfinite(from) ? from : taskDistanceM;
        // A lone point at 0.3 m gives an axis from 0.15 to 0.45 m. With no points at all, the task
        // distance is the centre.
        from = centre * 0.5;
        to = centre * 1.5;
    }
    // Widened after the fallback above, so that the task line lies within the range in either
    // case.
    from = std::min(from, taskDistanceM);
    to = std::max(to, taskDistanceM);
    if (detailMm && *detailMm > 0) {
        lowest = std::min(lowest, *detailMm);
        highest = std::max(highest, *detailMm);
    }
    // Still 0 when no curve has a drawable value and no detail is given; the logarithms below need
    // positive limits.
    if (!(highest > 0)) {
        lowest = 0.1;
        highest = 1000;
    }
    // Rounds outwards to whole decades: sizes from 0.04 to 350 give an axis from 0.01 to 1000.
    lowest_ = std::pow(10.0, std::floor(std::log10(lowest)));
    highest_ = std::pow(10.0, std::ceil(std::log10(highest)));
    // If all sizes are the same power of ten, say 100, both limits come out as 100, and the top
    // moves up to 1000.
    if (!(highest_ > lowest_))
        highest_ = lowest_ * 10;
    // Kept before applyNiceNumbers() rounds the axis, so hovering is clamped to the real span, not
    // to the rounded one.
    fromM_ = from;
    toM_ = to;

    distanceAxis_->setTickCount(7);
    distanceAxis_->setRange(from, to);
    distanceAxis_->applyNiceNumbers();
    distanceAxis_->setTitleText(labels.distanceAxis);
    sizeAxis_->setRange(lowest_, highest_);
    sizeAxis_->setTitleText(labels.sizeAxis);
    distanceAxis_->setVisible(true);
    sizeAxis_->setVisible(true);

    // The series must be in the chart before it can be attached to the chart's axes.
    auto attach = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(distanceAxis_);
        series->attachAxis(sizeAxis_);
    };
    auto line = [](double x0, double y0, double x1, double y1) {
        auto* series = new QLineSeries;
        series->append(x0, y0);
        series->append(x1, y1);
        return series;
    };

    // The shading lies beneath the curves.
    if (!curves.empty() && curves.front().fitRange) {
        // Cut to the drawn span, as the far end may be infinite: a fit from 0.5 m to infinity on a
        // span of 0.3 to 10 m is shaded from 0.5 to 10 m.
        const double nearM = std::max(curves.front().fitRange->first, from);
        const double farM = std::min(curves.front().fitRange->second, to);
        // False when the whole fitting range lies outside the span; then nothing is shaded.
        if (farM >= nearM) {
            auto* upper = line(nearM, highest_, farM, highest_);
            auto* lower = line(nearM, lowest_, farM, lowest_);
            auto* area = new QAreaSeries(upper, lower);
            QColor fill = curves.size() > 1 ? pairColour(0) : kSizeColours[0];
            fill.setAlpha(36);
            area->setBrush(fill);
            area->setPen(Qt::NoPen);
            area->setName(labels.fitRange);
            attach(area);
            // The area series leaves its two edges to whoever made them: it takes them along.
            upper->setParent(area);
            lower->setParent(area);
        }
    }

    const QString sizeNames[] = {labels.areaWidth, labels.areaHeight, labels.pixel, labels.spot};
    const bool compare = curves.size() > 1;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const ChartCurve& curve = curves[c];
        const bool single = curve.points.size() == 1;
        for (int size = 0; size < 4; ++size) {
            auto* series = new QLineSeries;
            for (const PlanCurvePoint& point : curve.points) {
                const double value = SizeOf(point, size);
                // Skipped points leave no gap: the line joins the neighbours on either side.
                if (value > 0 && std::isfinite(value))
                    series->append(point.distanceM, value);
            }
            const QColor colour = compare ? pairColour(static_cast<int>(c)) : kSizeColours[size];
            series->setPen(LinePen(colour, compare ? kSizeStyles[size] : Qt::SolidLine, size == 3 ? 2.5 : kLineWidth));
            // A close-up lens works at one distance: a point, not a line.
            series->setPointsVisible(single);
            series->setMarkerSize(9);
            series->setName(compare ? curve.name : sizeNames[size]);
            attach(series);
            // Only the first size keeps its legend entry, so each pair is named once: 3 pairs draw
            // 12 curves but get 3 entries, followed by the 4 style keys.
            if (compare && size > 0)
                HideFromLegend(chart, series);
        }
    }
    // With compared pairs the legend names the pairs by colour and the sizes by line style.
    if (compare)
        for (int size = 0; size < 4; ++size) {
            // Has no points and draws nothing; it exists for its legend entry.
            auto* key = new QLineSeries;
            key->setPen(LinePen(kKeyColour, kSizeStyles[size]));
            key->setName(sizeNames[size]);
            attach(key);
        }

    auto* task = line(taskDistanceM, lowest_, taskDistanceM, highest_);
    task->setPen(LinePen(kTaskColour, Qt::DashLine, 1.5));
    task->setName(labels.taskDistance);
    attach(task);
    if (detailMm && *detailMm > 0) {
        auto* detail = line(from, *detailMm, to, *detailMm);
        detail->setPen(LinePen(kDetailColour, Qt::DashLine, 2));
        detail->setName(labels.detail);
        attach(detail);
    }

    // Created empty and hidden, and filled by markDistance(). mouseMoveEvent() also needs it as
    // the series whose axes turn a position into a distance.
    hoverLine_ = new QLineSeries;
    hoverLine_->setPen(LinePen(QColor(0x80, 0x80, 0x80), Qt::SolidLine, 1));
    attach(hoverLine_);
    HideFromLegend(chart, hoverLine_);
    hoverLine_->setVisible(false);
    hasCurves_ = true;
}

void PlannerChart::markDistance(std::optional<double> distanceM)
{
    if (!hoverLine_)
        return;
    if (!distanceM) {
        hoverLine_->setVisible(false);
        return;
    }
    hoverLine_->replace(QList<QPointF>{QPointF(*distanceM, lowest_), QPointF(*distanceM, highest_)});
    hoverLine_->setVisible(true);
    // Legend markers follow the visibility of their series, so showing the line brings its entry
    // back and it has to be hidden again.
    HideFromLegend(chart(), hoverLine_);
}

// Turns the mouse position from view to scene to chart coordinates and then into axis values. It
// only reports the distance; the line moves when markDistance() is called.
void PlannerChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    if (!hasCurves_ || !hoverLine_)
        return;
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    const QPointF chartPoint = chart()->mapFromScene(scenePoint);
    if (!chart()->plotArea().contains(chartPoint)) {
        // Sent at every move outside the plot area, so receivers must cope with repeats.
        emit hoverLeft();
        return;
    }
    const QPointF value = chart()->mapToValue(chartPoint, hoverLine_);
    // The rounded axis can reach beyond the curves; the clamp keeps the reported distance within
    // distanceRange().
    emit hovered(std::clamp(value.x(), fromM_, toM_));
}

void PlannerChart::leaveEvent(QEvent* event)
{
    QChartView::leaveEvent(event);
    // A quick exit can skip any move event outside the plot area, so leaving the widget reports it
    // as well.
    emit hoverLeft();
}
