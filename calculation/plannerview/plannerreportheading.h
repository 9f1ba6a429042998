// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/quantity/unitsystem.h"

#include <string>

// The first lines of the planner's report, ANSI bytes: what it is, when it was made, from
// which catalogue and for which task, so that a printed page says where it came from.
struct PlannerReportHeading
{
    std::string title;     // "Lumaro planning report"
    std::string date;      // "Date: 2026-05-04", "Datum: 04.05.2026"
    std::string catalogue; // "Catalogue: /home/a/data.txt"; empty when the catalogue is not named
    std::string task;      // "Task: target 400 x 300 mm at 1.00 m, ..."
};

struct CalendarDate
{
    int year = 1970;
    int month = 1;
    int day = 1;
};

PlannerReportHeading PlannerReportHeadingFor(const MeasuringTask& task, const std::string& catalogueName,
                                             CalendarDate date, UnitSystem units, Language language);

// A day as each language writes it: 2026-05-04 in English (ISO 8601), 04.05.2026 in German.
std::string CalendarDateText(CalendarDate date, Language language);
