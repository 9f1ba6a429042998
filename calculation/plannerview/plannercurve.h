// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/planning/planrequest.h"
#include "calculation/quantity/unitsystem.h"

#include <string>
#include <vector>

// The planner's chart of one pair: how area, pixel and spot grow with the distance.

// The sizes at one distance, mm: the area as the catalogue calculation gives it (B before
// H), the larger side of the pixel footprint and of the n x n spot, which the detail must
// hold (widened by the motion for a moving target, as the finder takes it: then the curve
// is the smallest target, moving).
struct PlanCurvePoint
{
    double distanceM = 0;
    double areaWidth = 0;
    double areaHeight = 0;
    double pixel = 0;
    double spot = 0;
    bool moving = false;
};

struct PlanCurveSpan
{
    double fromM = 0;
    double toM = 0;
};

// The distances a pair's chart covers: from the lens's minimum distance to twice the task
// distance, or on to the fit's far end when that lies beyond (farthestM, infinite without
// one), but no farther than ten times the task distance, which would crowd the task into
// the chart's first tenth. A close-up lens: around its working distance.
PlanCurveSpan PlanCurveSpanFor(const PlanSubject& subject, double taskDistanceM, double farthestM);

// Points spread over the span, evenly on a logarithmic scale, both ends included; a close-up lens has its one point
// at the working distance.
std::vector<PlanCurvePoint> PlanCurve(const PlanSubject& subject, const PlanRequest& request, const PlanCurveSpan& span,
                                      int points);
PlanCurvePoint PlanCurvePointAt(const PlanSubject& subject, const PlanRequest& request, double distanceM);

// "1.25 m: area 640.0 x 480.0 mm, pixel 1.00 mm, spot 3.00 mm", for the hover line.
std::string PlanCurvePointText(const PlanCurvePoint& point, bool closeUp, UnitSystem units, Language language);

// The chart's axis titles, series names and the lines' labels for a task, in ANSI bytes;
// detail is empty without a detail. The shaded band is named by the pair whose fitting
// range it is ("Fits: Lumaro TA-640, * LW 24°"), fitRange is empty without one.
struct PlanChartTexts
{
    std::string distanceAxis;
    std::string sizeAxis;
    std::string areaWidth;
    std::string areaHeight;
    std::string pixel;
    std::string spot;
    std::string taskDistance;
    std::string detail;
    std::string targetWidth;
    std::string targetHeight;
    std::string fitRange;
};
PlanChartTexts PlanChartTextsFor(const MeasuringTask& task, const std::string& shadedPairName, UnitSystem units,
                                 Language language);

// The chart draws in the unit system's units: a point, a size (mm) and a distance (m) as its
// axes show them, and a distance on its axis back in metres.
PlanCurvePoint PlanCurvePointShown(const PlanCurvePoint& point, UnitSystem units);
double PlanChartSize(double millimetres, UnitSystem units);
double PlanChartDistance(double metres, UnitSystem units);
double PlanChartDistanceInMetres(double shown, UnitSystem units);
