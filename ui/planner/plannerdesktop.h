// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/planner/plannerchart.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

class PlannerWindow;
class QMenu;
class QPalette;
class QPushButton;
class QTableWidget;
class QToolButton;

// The planner's side of the desktop: what a screen reader reads (the window as a frame, the
// tables' names, the chart's name and its values as a table reachable from the keyboard),
// what is remembered between runs (size, splitters, column widths, units, the last task and
// up to eight recent task files with their Open recent menu), task files dropped on the
// window, and colours that follow a dark palette. Kept apart from the window's layout and
// its task logic, which it reaches only through the window's members.
class PlannerDesktop : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMostRecentTasks = 8;

    explicit PlannerDesktop(PlannerWindow& window);
    ~PlannerDesktop() override;
    // The window is going: what it shows is remembered, if the program restored it.
    void finish();

    // Texts in the window's language and units.
    void retitle();
    // The charted curves, for the chart's table; empty when nothing is charted. The table is
    // filled when it is opened (or asked for), not for every answer nobody reads it of.
    void setChartValues(const std::vector<ChartCurve>& curves);
    QTableWidget* chartTable();
    QToolButton* chartTableToggle() const { return chartTableToggle_; }

    // What the last run remembered: geometry, splitters, columns, units, recent files and,
    // reopenLastTask, the last task opened or saved. Only the program does this; a planner
    // made by a test starts as the first time.
    void restore(bool reopenLastTask);
    // Writes what is remembered now (done when the window hides and when it goes).
    void save() const;
    // A task file opened or saved: first in the recent list.
    void noteTaskFile(const QString& path);
    QStringList recentTasks() const { return recent_; }
    QMenu* recentMenu() const { return recentMenu_; }

    // Whether a drop's one local file is a task file by its name; its path then.
    static QString taskFileOf(const class QMimeData* data);

    // A field that cannot be read, and an error line, in colours that read on the palette.
    static QColor badFieldColour(const QPalette& palette);
    static QColor errorColour(const QPalette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildRecentMenu();
    // The chart's table from curves_, where it has not been since they or the texts changed.
    void fillChartTable();

    PlannerWindow& window_;
    QPushButton* recentButton_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QToolButton* chartTableToggle_ = nullptr;
    QTableWidget* chartTable_ = nullptr;
    std::vector<ChartCurve> curves_;
    bool chartTableFilled_ = false;
    QStringList recent_;
    QString lastTask_;
    bool restored_ = false;
};
