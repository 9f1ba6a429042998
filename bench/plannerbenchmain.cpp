// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// The planner's answer to a change of the task: from the changed field to the table and the
// chart repainted (the finder, the models, the curves, the figures and both paints), on the
// sample catalogue and on a generated one of 5000 cameras and 20 lenses. Each run changes the
// distance between two values, so that every run finds, fills and draws anew. Goals: 16 ms on
// the sample, 50 ms on the large catalogue. Runs on the display it is given (bench.sh: Xvfb).
//   lumaro-bench-planner [--catalogue FILE] [--runs N]
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "catalogue/catalogueloader.h"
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

struct Measured
{
    double medianMs = 0;
    double worstMs = 0;
    int rows = 0;
};

Measured Measure(const Catalogue& catalogue, int runs, const char* detail)
{
    PlannerWindow window(catalogue, Language::English, nullptr);
    window.present();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "lumaro-bench-planner: the window was not shown\n");
    window.field(TaskField::Width)->setText(QStringLiteral("400"));
    window.field(TaskField::Height)->setText(QStringLiteral("300"));
    window.field(TaskField::Detail)->setText(QString::fromLatin1(detail));
    const QString distances[] = {QStringLiteral("1"), QStringLiteral("1.2")};
    std::vector<double> times;
    Measured measured;
    for (int run = 0; run < runs + 2; ++run) {
        QApplication::processEvents();
        const Clock::time_point before = Clock::now();
        window.field(TaskField::Distance)->setText(distances[run % 2]);
        window.runTask();
        window.pairsView()->viewport()->repaint();
        window.chart()->viewport()->repaint();
        const Clock::time_point after = Clock::now();
        // The first two runs warm the caches and the fonts.
        if (run >= 2)
            times.push_back(std::chrono::duration<double, std::milli>(after - before).count());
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--catalogue")
            samplePath = argv[i + 1];
        else if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const CatalogueLoadResult sample = LoadCatalogue(samplePath);
    if (!sample.catalogue) {
        std::fprintf(stderr, "lumaro-bench-planner: %s does not load\n", samplePath.c_str());
        return 1;
    }
    // Parsed straight from memory: what is measured is the planner, not the file system.
    const CatalogueLoadResult generated = ParseCatalogue(GeneratedCatalogue(5000, 20), "generated catalogue");
    if (!generated.catalogue) {
        std::fprintf(stderr, "lumaro-bench-planner: the generated catalogue does not load\n");
        return 1;
    }

    std::printf("Planner: a change of the task to the table and the chart repainted (median of %d runs)\n", runs);
    std::printf("%-44s %6s %11s %10s %8s\n", "catalogue, task", "rows", "median ms", "worst ms", "goal ms");
    const struct
    {
        const char* name;
        const Catalogue& catalogue;
        const char* detail;
        double goalMs;
    } cases[] = {
        {"sample, 400 x 300 mm at 1 / 1.2 m, detail 5", *sample.catalogue, "5", 16},
        {"5000 x 20, 400 x 300 mm at 1 / 1.2 m, detail 5", *generated.catalogue, "5", 50},
        {"5000 x 20, 400 x 300 mm at 1 / 1.2 m", *generated.catalogue, "", 50},
    };
    for (const auto& c : cases) {
        const Measured measured = Measure(c.catalogue, runs, c.detail);
        std::printf("%-44s %6d %11.2f %10.2f %8.0f\n", c.name, measured.rows, measured.medianMs, measured.worstMs,
                    c.goalMs);
    }
    return 0;
}
