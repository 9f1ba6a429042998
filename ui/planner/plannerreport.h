// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/runtime/atomicfilewriter.h"

#include <QString>
#include <QStringList>

#include <vector>

class InstallationView;
class QGraphicsView;

// The texts of the one-page planning report, each from the core, in the window's language.
struct PlannerReportContent
{
    QString title;
    QString date;
    QString catalogue; // may be empty
    QString task;
    QStringList tableHeaders;
    std::vector<QStringList> tableRows; // the first pairs in the table's order
    QString moreRows;                   // how many pairs did not fit on the page; may be empty
    QString selected;
    QStringList noLongerFits; // the shown pairs that the task no longer fits, and why
    QString figuresHeading;
    QStringList figureHeaders;
    std::vector<QStringList> figureRows;
    QString notesHeading;
    QStringList notes;
};

// The ranked pairs the report lists at most.
inline constexpr int kReportTableRows = 12;

// Writes the report as an A4 PDF, one page for a usual task and more where the figures and
// notes need them: its title, the date, the catalogue and the task,
// the ranked table, the chart as the view draws it (vector graphics) with the installation
// drawing beside it, and the shown pairs' figures and notes, led by what no longer fits.
// The PDF is made in memory and written whole or not at all, through the atomic writer: on
// a failure the old file stays as it was.
FileWriteResult WritePlannerReport(const QString& path, const PlannerReportContent& content, QGraphicsView* chart,
                                   const InstallationView* installation = nullptr);
