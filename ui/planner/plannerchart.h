// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/plannerview/plannercurve.h"

#include <QChartView>
#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <tuple>
#include <vector>

class QAbstractSeries;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// One pair's curves as the chart draws them.
struct ChartCurve
{
    QString name;
    std::vector<PlanCurvePoint> points;
    // The pair's colour while pairs are compared (its place among the chart's pair colours,
    // which it keeps as long as it is compared); without one the sizes have a colour each.
    std::optional<int> colourSlot;
    // The distances between which the pair fits (shown units; the far one may be infinite),
    // shaded. One curve at most has it.
    std::optional<std::pair<double, double>> fitRange;
};

// The task's marks, in the units the chart draws: the task distance as a vertical line, the
// target's width and height and the detail as horizontal ones.
struct ChartMarks
{
    double taskDistance = 0;
    double targetWidth = 0;
    double targetHeight = 0;
    std::optional<double> detail;
};

// The chart's names, in the window's language.
struct ChartLabels
{
    QString distanceAxis;
    QString sizeAxis;
    QString areaWidth;
    QString areaHeight;
    QString pixel;
    QString spot;
    QString taskDistance;
    QString detail;
    QString targetWidth;
    QString targetHeight;
    QString fitRange;
};

// Area width and height, pixel and spot of up to four pairs against the distance, on a
// logarithmic size axis so that a 500 mm area and a 1 mm pixel both stay readable, labelled
// down to the smallest size drawn. The task distance, the target's width and height and the
// detail are lines of their own dash styles, labelled where they are drawn, so that one
// sees where the area reaches the target and the spot outgrows the detail; the fitting
// range of one pair is shaded and named in the legend. One pair shows its four sizes in four
// colours; compared pairs have a colour each and the sizes a line style each. The colours
// follow the palette: a dark desktop gets a dark chart.
//
// The readout: the mouse, or with the chart focused Left and Right (Home, End, Page Up,
// Page Down), move a thin line along the distance, and hovered() says where it stands.
class PlannerChart : public QChartView
{
    Q_OBJECT

public:
    explicit PlannerChart(QWidget* parent = nullptr);

    void showCurves(const std::vector<ChartCurve>& curves, const ChartMarks& marks, const ChartLabels& labels);
    void clearCurves(const QString& emptyText);
    // The distance of the readout, marked by a thin line; empty hides it.
    void markDistance(std::optional<double> distance);
    std::optional<double> markedDistance() const { return marked_; }

    // The colour of a compared pair's slot, for the palette shown.
    QColor pairColour(int slot) const;
    bool hasCurves() const { return hasCurves_; }
    std::pair<double, double> distanceRange() const { return {from_, to_}; }
    // The lowest and highest sizes the size axis shows.
    std::pair<double, double> sizeRange() const { return {lowest_, highest_}; }
    // The marks' labels drawn in the plot, for the tests.
    QStringList markLabels() const;

    // A linear axis's range widened to round ends and its ticks at round steps, as Qt's own
    // nice numbers give them, worked out without the axis laying its labels out once for
    // the range asked and again for the range widened.
    struct AxisTicks
    {
        double from = 0;
        double to = 1;
        int count = 2;
    };
    static AxisTicks niceTicks(double from, double to, int count);

signals:
    void hovered(double distance);
    void hoverLeft();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct MarkLabel
    {
        QGraphicsRectItem* box = nullptr; // the label's ground, which it stands on
        QGraphicsSimpleTextItem* item = nullptr;
        QLineSeries* line = nullptr;
        bool vertical = false;
    };

    // What a chart is built of besides its numbers: a chart of the same shape takes new
    // numbers into the series it has.
    struct Shape
    {
        std::vector<std::tuple<QString, std::optional<int>, bool>> curves; // name, colour slot, one point
        bool band = false;
        std::optional<int> bandSlot;
        std::array<bool, 3> levels{}; // the target's width and height and the detail drawn
        QRgb base = 0;
        QRgb text = 0;

        bool operator==(const Shape&) const = default;
    };

    void resetChart();
    void draw();
    void placeMarkLabels();
    void addMarkLabel(QLineSeries* line, const QString& text, const QColor& colour, bool vertical);
    // The label's text and the mark's name.
    void setMarkText(const MarkLabel& label, const QString& text);
    void moveReadout(double to);
    bool darkPalette() const;

    // What was last shown, drawn again when the palette changes.
    std::vector<ChartCurve> curves_;
    ChartMarks marks_;
    ChartLabels labels_;
    QString emptyText_;

    QValueAxis* distanceAxis_ = nullptr;
    QLogValueAxis* sizeAxis_ = nullptr;
    QLineSeries* hoverLine_ = nullptr;
    std::vector<MarkLabel> markLabels_;
    Shape shape_;
    // The series of shape_ are in the chart, shown or (without curves) hidden.
    bool built_ = false;
    // The series kept out of the legend.
    std::vector<QAbstractSeries*> unlisted_;
    // Four a curve, in the curves' order; the legend's keys to the sizes of compared pairs;
    // the shaded band and its key.
    std::vector<QLineSeries*> sizeSeries_;
    std::vector<QLineSeries*> keySeries_;
    std::vector<QAbstractSeries*> bandSeries_;
    // The shaded band's edges, where there is one.
    QLineSeries* bandUpper_ = nullptr;
    QLineSeries* bandLower_ = nullptr;
    std::optional<double> marked_;
    bool hasCurves_ = false;
    double from_ = 0;
    double to_ = 1;
    double lowest_ = 0.1;
    double highest_ = 1000;
};
