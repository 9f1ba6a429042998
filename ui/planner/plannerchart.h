// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/plannerview/plannercurve.h"

#include <QChartView>
#include <QString>

#include <optional>
#include <vector>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// One pair's curves as the chart draws them.
struct ChartCurve
{
    QString name;
    std::vector<PlanCurvePoint> points;
    // The distances between which the pair fits (m; the far one may be infinite), shaded.
    std::optional<std::pair<double, double>> fitRange;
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
    QString fitRange;
};

// Area width and height, pixel and spot of up to four pairs against the distance, on a
// logarithmic size axis so that a 500 mm area and a 1 mm pixel both stay readable; the task
// distance as a vertical line, the detail as a horizontal one, the first pair's fitting range
// shaded. One pair shows its four sizes in four colours; compared pairs have a colour each
// and the sizes a line style each, named in the legend.
class PlannerChart : public QChartView
{
    Q_OBJECT

public:
    explicit PlannerChart(QWidget* parent = nullptr);

    void showCurves(const std::vector<ChartCurve>& curves, double taskDistanceM, std::optional<double> detailMm,
                    const ChartLabels& labels);
    void clearCurves(const QString& emptyText);
    // The distance under the mouse, marked by a thin line; empty hides it.
    void markDistance(std::optional<double> distanceM);

    // The colour of a compared pair.
    static QColor pairColour(int index);
    bool hasCurves() const { return hasCurves_; }
    std::pair<double, double> distanceRange() const { return {fromM_, toM_}; }

signals:
    void hovered(double distanceM);
    void hoverLeft();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void resetChart();

    QValueAxis* distanceAxis_ = nullptr;
    QLogValueAxis* sizeAxis_ = nullptr;
    QLineSeries* hoverLine_ = nullptr;
    bool hasCurves_ = false;
    double fromM_ = 0;
    double toM_ = 1;
    double lowest_ = 0.1;
    double highest_ = 1000;
};
