// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QFocusEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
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
const QColor kDetailColour(0xE6, 0x9F, 0x00);

// Compared pairs: a line style per size, in both modes. The marks have styles of their own,
// long dashes, so that no mark is taken for a size.
const Qt::PenStyle kSizeStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
const QList<qreal> kTargetWidthDashes{10, 3};
const QList<qreal> kTargetHeightDashes{10, 3, 1, 3};
const QList<qreal> kDetailDashes{10, 3, 1, 3, 1, 3};

constexpr double kLineWidth = 2.0;
// The distance axis has about this many ticks, at round steps.
constexpr int kDistanceTicks = 7;
// The readout moves a hundredth of the distance shown per arrow key, a tenth per page key.
constexpr int kReadoutSteps = 100;
constexpr int kReadoutPages = 10;
// A decade at an axis end stays labelled though the end lies a rounding error inside it.
constexpr double kAxisEndSlack = 1e-9;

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

QPen DashedPen(const QColor& colour, const QList<qreal>& dashes, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(dashes);
    return pen;
}

QColor Mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                            static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                            static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

// On a dark background the colours are lightened, so that they stand out as much as on white.
QColor ForBackground(const QColor& colour, bool dark)
{
    return dark ? colour.lighter(150) : colour;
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
    setMouseTracking(true);
    setMinimumSize(300, 220);
    setFocusPolicy(Qt::StrongFocus);
    resetChart();
}

bool PlannerChart::darkPalette() const
{
    return palette().color(QPalette::Base).lightness() < 128;
}

QColor PlannerChart::pairColour(int slot) const
{
    const std::size_t at = static_cast<std::size_t>(std::max(slot, 0)) % std::size(kPairColours);
    return ForBackground(kPairColours[at], darkPalette());
}

void PlannerChart::resetChart()
{
    // A new chart for curves of another shape: series and axes removed from a chart leave
    // items behind in its scene, and every answer would slow the next paint.
    auto* fresh = new QChart;
    fresh->legend()->setAlignment(Qt::AlignRight);
    fresh->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    fresh->setMargins(QMargins(4, 4, 4, 4));
    fresh->setBackgroundRoundness(0);
    fresh->setDropShadowEnabled(false);
    QChart* old = chart();
    markLabels_.clear();
    setChart(fresh);
    delete old;

    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    fresh->setBackgroundBrush(base);
    fresh->setBackgroundPen(Qt::NoPen);
    fresh->setPlotAreaBackgroundVisible(false);
    fresh->setTitleBrush(text);
    fresh->legend()->setLabelColor(text);

    distanceAxis_ = new QValueAxis;
    distanceAxis_->setLabelFormat(QStringLiteral("%.2f"));
    sizeAxis_ = new QLogValueAxis;
    sizeAxis_->setBase(10);
    sizeAxis_->setLabelFormat(QStringLiteral("%g"));
    sizeAxis_->setMinorTickCount(8);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(distanceAxis_), static_cast<QAbstractAxis*>(sizeAxis_)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(Mixed(text, base, 0.5));
        axis->setGridLineColor(Mixed(text, base, 0.8));
        // Solid: dashed grid lines cost more to draw than the curves.
        axis->setMinorGridLinePen(QPen(Mixed(text, base, 0.9), 1, Qt::SolidLine));
    }
    fresh->addAxis(distanceAxis_, Qt::AlignBottom);
    fresh->addAxis(sizeAxis_, Qt::AlignLeft);
    distanceAxis_->setVisible(false);
    sizeAxis_->setVisible(false);
    hoverLine_ = nullptr;
    hasCurves_ = false;
    built_ = false;
    sizeSeries_.clear();
    keySeries_.clear();
    bandSeries_.clear();
    unlisted_.clear();
    bandUpper_ = bandLower_ = nullptr;
    connect(fresh, &QChart::plotAreaChanged, this, [this] { placeMarkLabels(); });
}

namespace {

// A round number near a positive x: 1, 2 or 5 times a power of ten, the next at or above x
// (up), or the nearest.
double RoundNumber(double x, bool up)
{
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double leading = x / power;
    if (up)
        return power * (leading <= 1 ? 1 : leading <= 2 ? 2 : leading <= 5 ? 5 : 10);
    return power * (leading < 1.5 ? 1 : leading < 3 ? 2 : leading < 7 ? 5 : 10);
}

} // namespace

PlannerChart::AxisTicks PlannerChart::niceTicks(double from, double to, int count)
{
    // The span rounded up, a step that divides it into about count - 1, the ends on steps.
    const double step = RoundNumber(RoundNumber(to - from, true) / (count - 1), false);
    const double first = std::floor(from / step);
    const double last = std::ceil(to / step);
    return AxisTicks{first * step, last * step, static_cast<int>(last - first) + 1};
}

void PlannerChart::clearCurves(const QString& emptyText)
{
    curves_.clear();
    emptyText_ = emptyText;
    marked_.reset();
    draw();
}

void PlannerChart::showCurves(const std::vector<ChartCurve>& curves, const ChartMarks& marks, const ChartLabels& labels)
{
    curves_ = curves;
    marks_ = marks;
    labels_ = labels;
    emptyText_.clear();
    marked_.reset();
    draw();
}

void PlannerChart::draw()
{
    const bool dark = darkPalette();
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    if (curves_.empty()) {
        // The series built stay, hidden, for the next curves of the same shape, while the
        // palette is the one they were drawn in.
        if (built_ && shape_.base == base.rgba() && shape_.text == text.rgba()) {
            for (QAbstractSeries* series : chart()->series())
                series->setVisible(false);
            distanceAxis_->setVisible(false);
            sizeAxis_->setVisible(false);
            hasCurves_ = false;
            placeMarkLabels();
        } else {
            resetChart();
        }
        chart()->setTitle(emptyText_);
        return;
    }

    // The axes span every curve and the marks.
    double from = std::numeric_limits<double>::infinity();
    double to = -from;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = 0;
    auto takeSize = [&](double value) {
        if (value > 0 && std::isfinite(value)) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    };
    for (const ChartCurve& curve : curves_)
        for (const PlanCurvePoint& point : curve.points) {
            from = std::min(from, point.distanceM);
            to = std::max(to, point.distanceM);
            for (int size = 0; size < 4; ++size)
                takeSize(SizeOf(point, size));
        }
    if (!(from < to)) {
        // A close-up lens alone: its one point in the middle.
        const double centre = std::isfinite(from) ? from : marks_.taskDistance;
        from = centre * 0.5;
        to = centre * 1.5;
    }
    from = std::min(from, marks_.taskDistance);
    to = std::max(to, marks_.taskDistance);
    takeSize(marks_.targetWidth);
    takeSize(marks_.targetHeight);
    if (marks_.detail)
        takeSize(*marks_.detail);
    if (!(highest > 0)) {
        lowest = 0.1;
        highest = 1000;
    }
    lowest_ = std::pow(10.0, std::floor(std::log10(lowest)));
    highest_ = std::pow(10.0, std::ceil(std::log10(highest)));
    if (!(highest_ > lowest_))
        highest_ = lowest_ * 10;
    from_ = from;
    to_ = to;

    const bool compare = std::any_of(curves_.begin(), curves_.end(),
                                     [](const ChartCurve& curve) { return curve.colourSlot.has_value(); });
    // The shading lies beneath the curves, in the colour of the pair whose range it is.
    const auto shaded = std::find_if(curves_.begin(), curves_.end(),
                                     [](const ChartCurve& curve) { return curve.fitRange.has_value(); });
    std::optional<std::pair<double, double>> band;
    if (shaded != curves_.end()) {
        const double nearM = std::max(shaded->fitRange->first, from);
        const double farM = std::min(shaded->fitRange->second, to);
        if (farM >= nearM)
            band = std::make_pair(nearM, farM);
    }
    const auto edge = [](double x0, double x1, double y) { return QList<QPointF>{QPointF(x0, y), QPointF(x1, y)}; };
    const auto sizePoints = [](const ChartCurve& curve, int size) {
        QList<QPointF> points;
        for (const PlanCurvePoint& point : curve.points) {
            const double value = SizeOf(point, size);
            if (value > 0 && std::isfinite(value))
                points.append(QPointF(point.distanceM, value));
        }
        return points;
    };
    // The marks' lines in the order of their labels: the task distance, the target's width
    // and height, the detail, each where it exists.
    const QList<QPointF> taskPoints{QPointF(marks_.taskDistance, lowest_), QPointF(marks_.taskDistance, highest_)};
    const double levels[] = {marks_.targetWidth, marks_.targetHeight, marks_.detail.value_or(0)};
    const auto levelShown = [&](int level) {
        return level == 2 ? marks_.detail && *marks_.detail > 0 : levels[level] > 0 && std::isfinite(levels[level]);
    };

    Shape shape;
    for (const ChartCurve& curve : curves_)
        shape.curves.emplace_back(curve.name, curve.colourSlot, curve.points.size() == 1);
    shape.band = band.has_value();
    shape.bandSlot = shaded != curves_.end() ? shaded->colourSlot : std::nullopt;
    for (int level = 0; level < 3; ++level)
        shape.levels[static_cast<std::size_t>(level)] = levelShown(level);
    shape.base = base.rgba();
    shape.text = text.rgba();
    // The same chart with other numbers: its series take the new points, which costs a
    // fraction of building the chart anew.
    const bool rebuild = !built_ || !(shape == shape_);
    if (rebuild)
        resetChart();
    QChart* chart = this->chart();
    // An axis shown again measures its labels anew, as the axis of a chart built anew does;
    // one that stays shown keeps the width of its old labels.
    distanceAxis_->setVisible(false);
    sizeAxis_->setVisible(false);
    if (!rebuild && !hasCurves_) {
        // Shown again after an empty chart: a series shown brings back its legend entry.
        for (QAbstractSeries* series : chart->series())
            series->setVisible(series != hoverLine_);
        for (QAbstractSeries* series : unlisted_)
            HideFromLegend(chart, series);
        hasCurves_ = true;
    }
    chart->setTitle(QString());

    // Set once: a range set and then widened lays the axis out twice, and a tick count that
    // changes makes its lines and labels anew.
    const AxisTicks ticks = niceTicks(from, to, kDistanceTicks);
    distanceAxis_->setRange(ticks.from, ticks.to);
    distanceAxis_->setTickCount(ticks.count);
    distanceAxis_->setTitleText(labels_.distanceAxis);
    // The axis labels its decades from the first power of ten at or above its low end, which
    // a rounding error may lift past the lowest decade drawn: the ends lie a hair outside.
    sizeAxis_->setRange(lowest_ * (1 - kAxisEndSlack), highest_ * (1 + kAxisEndSlack));
    sizeAxis_->setTitleText(labels_.sizeAxis);
    distanceAxis_->setVisible(true);
    sizeAxis_->setVisible(true);

    const QString sizeNames[] = {labels_.areaWidth, labels_.areaHeight, labels_.pixel, labels_.spot};
    const QString levelNames[] = {labels_.targetWidth, labels_.targetHeight, labels_.detail};
    if (!rebuild) {
        std::size_t at = 0;
        for (const ChartCurve& curve : curves_)
            for (int size = 0; size < 4; ++size) {
                sizeSeries_[at]->replace(sizePoints(curve, size));
                sizeSeries_[at++]->setName(compare ? curve.name : sizeNames[size]);
            }
        for (std::size_t size = 0; size < keySeries_.size(); ++size)
            keySeries_[size]->setName(sizeNames[size]);
        for (QAbstractSeries* series : bandSeries_)
            series->setName(labels_.fitRange);
        if (band) {
            bandUpper_->replace(edge(band->first, band->second, highest_));
            bandLower_->replace(edge(band->first, band->second, lowest_));
        }
        std::size_t mark = 0;
        markLabels_[mark].line->replace(taskPoints);
        setMarkText(markLabels_[mark++], labels_.taskDistance);
        for (int level = 0; level < 3; ++level)
            if (levelShown(level)) {
                markLabels_[mark].line->replace(edge(from, to, levels[level]));
                setMarkText(markLabels_[mark++], levelNames[level]);
            }
        hoverLine_->setVisible(false);
        placeMarkLabels();
        return;
    }
    shape_ = shape;
    built_ = true;

    auto attach = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(distanceAxis_);
        series->attachAxis(sizeAxis_);
    };
    auto unlist = [&](QAbstractSeries* series) {
        HideFromLegend(chart, series);
        unlisted_.push_back(series);
    };
    auto line = [](const QList<QPointF>& points) {
        auto* series = new QLineSeries;
        series->append(points);
        return series;
    };

    if (band) {
        bandUpper_ = line(edge(band->first, band->second, highest_));
        bandLower_ = line(edge(band->first, band->second, lowest_));
        auto* area = new QAreaSeries(bandUpper_, bandLower_);
        const QColor colour =
            shaded->colourSlot ? pairColour(*shaded->colourSlot) : ForBackground(kSizeColours[0], dark);
        QColor fill = colour;
        fill.setAlpha(dark ? 56 : 36);
        area->setBrush(fill);
        area->setPen(Qt::NoPen);
        area->setName(labels_.fitRange);
        attach(area);
        bandSeries_.push_back(area);
        // The area series leaves its two edges to whoever made them: it takes them along.
        bandUpper_->setParent(area);
        bandLower_->setParent(area);
        // The legend names the band by a broad stroke of its colour: the band's own box
        // would be as faint as the band.
        unlist(area);
        auto* key = new QLineSeries;
        QColor stroke = colour;
        stroke.setAlpha(dark ? 140 : 110);
        key->setPen(QPen(stroke, 8));
        key->setName(labels_.fitRange);
        attach(key);
        bandSeries_.push_back(key);
    }

    for (const ChartCurve& curve : curves_) {
        const bool single = curve.points.size() == 1;
        for (int size = 0; size < 4; ++size) {
            auto* series = line(sizePoints(curve, size));
            const QColor colour =
                compare ? pairColour(curve.colourSlot.value_or(0)) : ForBackground(kSizeColours[size], dark);
            series->setPen(LinePen(colour, compare ? kSizeStyles[size] : Qt::SolidLine, size == 3 ? 2.5 : kLineWidth));
            // A close-up lens works at one distance: a point, not a line.
            series->setPointsVisible(single);
            series->setMarkerSize(9);
            series->setName(compare ? curve.name : sizeNames[size]);
            attach(series);
            if (compare && size > 0)
                unlist(series);
            sizeSeries_.push_back(series);
        }
    }
    // With compared pairs the legend names the pairs by colour and the sizes by line style.
    if (compare)
        for (int size = 0; size < 4; ++size) {
            auto* key = new QLineSeries;
            key->setPen(LinePen(Mixed(text, base, 0.25), kSizeStyles[size]));
            key->setName(sizeNames[size]);
            attach(key);
            keySeries_.push_back(key);
        }

    // The marks, labelled in the plot rather than in the legend.
    const QColor markColour = Mixed(text, base, 0.3);
    auto* task = line(taskPoints);
    task->setPen(LinePen(Mixed(text, base, 0.15), Qt::DashDotDotLine, 1.5));
    task->setName(labels_.taskDistance);
    attach(task);
    unlist(task);
    addMarkLabel(task, labels_.taskDistance, Mixed(text, base, 0.15), true);
    const QList<qreal>* levelDashes[] = {&kTargetWidthDashes, &kTargetHeightDashes, &kDetailDashes};
    for (int level = 0; level < 3; ++level) {
        if (!levelShown(level))
            continue;
        const bool detail = level == 2;
        const QColor colour = detail ? ForBackground(kDetailColour, dark) : markColour;
        auto* mark = line(edge(from, to, levels[level]));
        mark->setPen(DashedPen(colour, *levelDashes[level], detail ? 2 : 1.5));
        mark->setName(levelNames[level]);
        attach(mark);
        unlist(mark);
        addMarkLabel(mark, levelNames[level], colour, false);
    }

    hoverLine_ = new QLineSeries;
    hoverLine_->setPen(LinePen(Mixed(text, base, 0.5), Qt::SolidLine, 1));
    attach(hoverLine_);
    unlist(hoverLine_);
    hoverLine_->setVisible(false);
    hasCurves_ = true;
    placeMarkLabels();
}

void PlannerChart::addMarkLabel(QLineSeries* line, const QString& text, const QColor& colour, bool vertical)
{
    // On a ground of the chart's own colour, so that a curve crossing it does not hide it.
    QColor ground = palette().color(QPalette::Base);
    ground.setAlpha(200);
    auto* box = new QGraphicsRectItem(chart());
    box->setBrush(ground);
    box->setPen(Qt::NoPen);
    box->setZValue(20);
    auto* item = new QGraphicsSimpleTextItem(box);
    item->setBrush(colour);
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    item->setFont(font);
    item->setPos(2, 0);
    markLabels_.push_back(MarkLabel{box, item, line, vertical});
    setMarkText(markLabels_.back(), text);
}

void PlannerChart::setMarkText(const MarkLabel& label, const QString& text)
{
    label.line->setName(text);
    if (label.item->text() == text && !label.box->rect().isEmpty())
        return;
    label.item->setText(text);
    const QRectF bounds = label.item->boundingRect();
    label.box->setRect(QRectF(0, 0, bounds.width() + 4, bounds.height()));
}

void PlannerChart::placeMarkLabels()
{
    if (!hasCurves_) {
        for (const MarkLabel& label : markLabels_)
            label.box->setVisible(false);
        return;
    }
    const QRectF plot = chart()->plotArea();
    // Above its line at the plot's left edge; a label that would cover another already placed
    // moves to its right.
    std::vector<QRectF> placed;
    for (const MarkLabel& label : markLabels_) {
        const QList<QPointF> points = label.line->points();
        if (points.size() < 2 || plot.isEmpty())
            continue;
        const QRectF bounds = label.box->rect();
        const QPointF at = chart()->mapToPosition(points.front(), label.line);
        QPointF position;
        if (label.vertical) {
            position = QPointF(std::min(at.x() + 3, plot.right() - bounds.width()), plot.top() + 2);
        } else {
            double y = at.y() - bounds.height() - 1;
            if (y < plot.top())
                y = at.y() + 1;
            position = QPointF(plot.left() + 4, y);
            for (const QRectF& other : placed) {
                const QRectF here(position, bounds.size());
                if (here.intersects(other))
                    position.setX(other.right() + bounds.height());
            }
            // No room to the right within the plot: beneath the line at its left end.
            if (position.x() + bounds.width() > plot.right())
                position = QPointF(plot.left() + 4, std::min(at.y() + 1, plot.bottom() - bounds.height()));
        }
        label.box->setPos(position);
        placed.emplace_back(position, bounds.size());
        label.box->setVisible(plot.contains(QPointF(plot.center().x(), position.y() + 1)));
    }
}

QStringList PlannerChart::markLabels() const
{
    QStringList texts;
    if (!hasCurves_)
        return texts;
    for (const MarkLabel& label : markLabels_)
        texts << label.item->text();
    return texts;
}

void PlannerChart::markDistance(std::optional<double> distance)
{
    marked_ = distance;
    if (!hoverLine_ || !hasCurves_)
        return;
    if (!distance) {
        hoverLine_->setVisible(false);
        return;
    }
    hoverLine_->replace(QList<QPointF>{QPointF(*distance, lowest_), QPointF(*distance, highest_)});
    hoverLine_->setVisible(true);
    HideFromLegend(chart(), hoverLine_);
}

void PlannerChart::moveReadout(double to)
{
    emit hovered(std::clamp(to, from_, to_));
}

void PlannerChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    if (!hasCurves_ || !hoverLine_)
        return;
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    const QPointF chartPoint = chart()->mapFromScene(scenePoint);
    if (!chart()->plotArea().contains(chartPoint)) {
        if (!hasFocus())
            emit hoverLeft();
        return;
    }
    const QPointF value = chart()->mapToValue(chartPoint, hoverLine_);
    moveReadout(value.x());
}

void PlannerChart::leaveEvent(QEvent* event)
{
    QChartView::leaveEvent(event);
    // The keyboard's readout stays while the chart has the focus.
    if (!hasFocus())
        emit hoverLeft();
}

void PlannerChart::keyPressEvent(QKeyEvent* event)
{
    if (!hasCurves_) {
        QChartView::keyPressEvent(event);
        return;
    }
    const double span = to_ - from_;
    const double at = marked_.value_or(marks_.taskDistance);
    switch (event->key()) {
    case Qt::Key_Left:
        moveReadout(at - span / kReadoutSteps);
        break;
    case Qt::Key_Right:
        moveReadout(at + span / kReadoutSteps);
        break;
    case Qt::Key_PageUp:
        moveReadout(at - span / kReadoutPages);
        break;
    case Qt::Key_PageDown:
        moveReadout(at + span / kReadoutPages);
        break;
    case Qt::Key_Home:
        moveReadout(from_);
        break;
    case Qt::Key_End:
        moveReadout(to_);
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlannerChart::focusInEvent(QFocusEvent* event)
{
    QChartView::focusInEvent(event);
    // The keyboard's readout starts at the task distance.
    if (hasCurves_ && !marked_ && event->reason() != Qt::MouseFocusReason)
        moveReadout(marks_.taskDistance);
    viewport()->update();
}

void PlannerChart::focusOutEvent(QFocusEvent* event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void PlannerChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        const std::optional<double> marked = marked_;
        draw();
        markDistance(marked);
    }
}

void PlannerChart::paintEvent(QPaintEvent* event)
{
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = viewport()->rect().adjusted(1, 1, -2, -2);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
