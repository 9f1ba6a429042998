// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// The planner's answer to a change of the task: from the changed field to the table and the
// chart repainted (the finder, the models, the curves, the figures and both paints), on the
// sample catalogue and on generated ones of 5000 and 50,000 cameras with 20 lenses. Each run
// changes the distance between two values, so that every run finds, fills and draws anew.
// A large catalogue is answered off the GUI thread: the run then lasts until the answer has
// come and been painted, and the GUI thread's longest step (the change itself, or the answer
// shown and painted) says how long the window cannot take a key. Goals: the sample 8 ms
// median; 5000 cameras 16 ms median and 33 ms at worst; 50,000 cameras 100 ms median. Runs
// on the display it is given (bench.sh: Xvfb).
//   lumaro-bench-planner [--catalogue FILE] [--runs N] [--case N]
// (--case runs only the Nth of the cases, from 1, as for a profile of one of them.)
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "catalogue/catalogueloader.h"
#include "ui/planner/planneranswerworker.h"
#include "ui/planner/plannerchart.h"
#include "ui/planner/plannerwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Measured
{
    double medianMs = 0;
    double worstMs = 0;
    // The GUI thread's longest step in any run.
    double longestStepMs = 0;
    int rows = 0;
    bool inBackground = false;
};

Measured Measure(const Catalogue& catalogue, int runs, const char* detail)
{
    PlannerWindow window(catalogue, Language::English, nullptr);
    window.present();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "lumaro-bench-planner: the window was not shown\n");
    PlannerAnswerWorker* answers = window.answerWorker();
    window.field(TaskField::Width)->setText(QStringLiteral("400"));
    window.field(TaskField::Height)->setText(QStringLiteral("300"));
    window.field(TaskField::Detail)->setText(QString::fromLatin1(detail));
    const QString distances[] = {QStringLiteral("1"), QStringLiteral("1.2")};
    std::vector<double> times;
    Measured measured;
    measured.inBackground = answers->inBackground();
    for (int run = 0; run < runs + 2; ++run) {
        QApplication::processEvents();
        const Clock::time_point before = Clock::now();
        window.field(TaskField::Distance)->setText(distances[run % 2]);
        window.runTask();
        double longest = MsBetween(before, Clock::now());
        // The answer's event is awaited without sleeping, so that each pass of the event loop
        // is the GUI thread's work alone; the one that brings the answer is painted at once.
        Clock::time_point step = Clock::now();
        while (answers->busy()) {
            step = Clock::now();
            QApplication::processEvents();
            if (answers->busy())
                longest = std::max(longest, MsBetween(step, Clock::now()));
        }
        window.pairsView()->viewport()->repaint();
        window.chart()->viewport()->repaint();
        const Clock::time_point after = Clock::now();
        longest = std::max(longest, MsBetween(measured.inBackground ? step : before, after));
        // The first two runs warm the caches and the fonts.
        if (run >= 2) {
            times.push_back(MsBetween(before, after));
            measured.longestStepMs = std::max(measured.longestStepMs, longest);
        }
        measured.rows = window.pairsView()->model()->rowCount();
    }
    measured.medianMs = Median(times);
    measured.worstMs = *std::max_element(times.begin(), times.end());
    return measured;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string samplePath = "sample/data.txt";
    int runs = 30;
    int only = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--catalogue")
            samplePath = argv[i + 1];
        else if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--case")
            only = std::atoi(argv[i + 1]);
    }
    const CatalogueLoadResult sample = LoadCatalogue(samplePath);
    if (!sample.catalogue) {
        std::fprintf(stderr, "lumaro-bench-planner: %s does not load\n", samplePath.c_str());
        return 1;
    }
    // Parsed straight from memory: what is measured is the planner, not the file system.
    const CatalogueLoadResult generated = ParseCatalogue(GeneratedCatalogue(5000, 20), "generated catalogue");
    const CatalogueLoadResult large = ParseCatalogue(GeneratedCatalogue(50000, 20), "generated catalogue");
    if (!generated.catalogue || !large.catalogue) {
        std::fprintf(stderr, "lumaro-bench-planner: the generated catalogue does not load\n");
        return 1;
    }

    std::printf("Planner: a change of the task to the table and the chart repainted (%d runs; 50,000 cameras %d)\n",
                runs, std::min(runs, 10));
    std::printf("%-48s %6s %10s %9s %-18s %11s\n", "catalogue, task", "rows", "median ms", "worst ms",
                "goal median/worst", "GUI step ms");
    const struct
    {
        const char* name;
        const Catalogue& catalogue;
        const char* detail;
        bool few; // a run takes long: ten runs are enough
        double goalMedianMs;
        double goalWorstMs; // 0: none
    } cases[] = {
        {"sample, 400 x 300 mm at 1 / 1.2 m, detail 5", *sample.catalogue, "5", false, 8, 0},
        {"5000 x 20, 400 x 300 mm at 1 / 1.2 m, detail 5", *generated.catalogue, "5", false, 16, 33},
        {"5000 x 20, 400 x 300 mm at 1 / 1.2 m", *generated.catalogue, "", false, 16, 33},
        {"50,000 x 20, 400 x 300 mm at 1 / 1.2 m, detail 5", *large.catalogue, "5", true, 100, 0},
        {"50,000 x 20, 400 x 300 mm at 1 / 1.2 m", *large.catalogue, "", true, 100, 0},
    };
    int number = 0;
    for (const auto& c : cases) {
        if (only > 0 && ++number != only)
            continue;
        const Measured measured = Measure(c.catalogue, c.few ? std::min(runs, 10) : runs, c.detail);
        const bool met =
            measured.medianMs <= c.goalMedianMs && (c.goalWorstMs <= 0 || measured.worstMs <= c.goalWorstMs);
        char goal[32];
        if (c.goalWorstMs > 0)
            std::snprintf(goal, sizeof goal, "%.0f / %.0f %s", c.goalMedianMs, c.goalWorstMs, met ? "met" : "missed");
        else
            std::snprintf(goal, sizeof goal, "%.0f / - %s", c.goalMedianMs, met ? "met" : "missed");
        std::printf("%-48s %6d %10.2f %9.2f %-18s %11.2f%s\n", c.name, measured.rows, measured.medianMs,
                    measured.worstMs, goal, measured.longestStepMs,
                    measured.inBackground ? " (answer on a thread)" : "");
    }
    return 0;
}
