// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannerreportheading.h"

#include "calculation/finder/lensfinder.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

// Fills the report's opening lines from templates in the chosen language, each as its own string,
// so the caller decides how to lay them out. The task line is worded by the same function as in
// the exported table. Without a catalogue name that line stays empty.
PlannerReportHeading PlannerReportHeadingFor(const MeasuringTask& task, const std::string& catalogueName,
                                             CalendarDate date, UnitSystem units, Language language)
{
    PlannerReportHeading heading;
    heading.title = PlannerTextOf(PlannerText::ReportTitle, language);
    heading.date = FillTemplate(PlannerTextOf(PlannerText::ReportDate, language), {CalendarDateText(date, language)});
    if (!catalogueName.empty())
        heading.catalogue = FillTemplate(PlannerTextOf(PlannerText::ReportCatalogue, language), {catalogueName});
    heading.task =
        FillTemplate(PlannerTextOf(PlannerText::ReportTask, language), {MeasuringTaskText(task, units, language)});
    return heading;
}

std::string CalendarDateText(CalendarDate date, Language language)
{
    // Day and month are padded to two digits, so 4 May 2026 gives 04.05.2026 or 2026-05-04.
    if (language == Language::German)
        return FormatText("%02d.%02d.%04d", date.day, date.month, date.year);
    return FormatText("%04d-%02d-%02d", date.year, date.month, date.day);
}
