// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QGraphicsView;

// The texts of the one-page planning report, each from the core, in the window's language.
struct PlannerReportContent
{
    QString title;
    QString task;
    QStringList tableHeaders;
    std::vector<QStringList> tableRows; // the first pairs in the table's order
    QString moreRows;                   // how many pairs did not fit on the page; may be empty
    QString selected;
    QString figuresHeading;
    QStringList figureHeaders;
    std::vector<QStringList> figureRows;
    QString notesHeading;
    QStringList notes;
};

// The ranked pairs the report lists at most.
inline constexpr int kReportTableRows = 12;

// Writes the report as a one-page A4 PDF: the task, the ranked table, the chart as the view
// draws it (vector graphics) and the selected pair's figures and notes. False with the
// system's reason when the file cannot be written.
bool WritePlannerReport(const QString& path, const PlannerReportContent& content, QGraphicsView* chart, QString& error);
