// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// The lens finder on a large catalogue: a generated catalogue of 5000 cameras and 20 lenses
// is written to a file and loaded as lumaro-calc loads it; then each task is answered as
// `lumaro-calc find` answers it in text (every pair tried, ranked, the lines formatted and
// converted to UTF-8), repeatedly, and the median is reported. Goal: under 50 ms.
//   lumaro-bench-find [--cameras N] [--lenses N] [--seconds S]
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "calculation/finder/lensfinder.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Task
{
    const char* name;
    MeasuringTask task;
};

MeasuringTask MakeTask(double width, double height, float distance, std::optional<double> detail, float speed = 0)
{
    MeasuringTask task;
    task.targetWidth = width;
    task.targetHeight = height;
    task.distance = distance;
    task.detail = detail;
    task.moving = speed > 0;
    task.speed = speed;
    return task;
}

// The text the command prints.
std::string TextAnswer(const Catalogue& catalogue, const MeasuringTask& task, std::size_t& matches)
{
    const LensFinderResult result = FindLenses(catalogue, task, CodePage::multibyte());
    matches = result.matches.size();
    return CodePage::toUtf8(LensFinderText(task, result, UnitSystem::Metric, Language::English));
}

} // namespace

int main(int argc, char** argv)
{
    int cameras = 5000;
    int lenses = 20;
    double seconds = 2.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--cameras")
            cameras = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--lenses")
            lenses = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--seconds")
            seconds = std::max(0.0, std::atof(argv[i + 1]));
    }

    char folder[] = "/tmp/lumaro-bench-find-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("lumaro-bench-find: mkdtemp");
        return 1;
    }
    const std::string path = std::string(folder) + "/data.txt";
    std::ofstream(path, std::ios::binary) << GeneratedCatalogue(cameras, lenses);
    const Clock::time_point beforeLoad = Clock::now();
    const CatalogueLoadResult loaded = LoadCatalogue(path);
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - beforeLoad).count();
    std::remove(path.c_str());
    rmdir(folder);
    if (!loaded.catalogue || loaded.catalogue->cameraCount() != cameras) {
        std::fprintf(stderr, "lumaro-bench-find: the generated catalogue did not load: %s\n",
                     loaded.error ? loaded.error->message.c_str() : "wrong camera count");
        return 1;
    }
    const Catalogue& catalogue = *loaded.catalogue;

    const Task tasks[] = {
        {"400 x 300 mm at 1 m, detail 5 mm", MakeTask(400, 300, 1, 5)},
        {"400 x 300 mm at 1 m", MakeTask(400, 300, 1, std::nullopt)},
        {"600 x 20 mm at 1 m, moving 2 m/s, detail 30 mm", MakeTask(600, 20, 1, 30, 2)},
    };
    std::printf("Lens finder, text answer (%d cameras x %d lenses, catalogue loaded once in %.1f ms; median of "
                "repeated answers)\n",
                cameras, lenses, loadMs);
    std::printf("%-48s %8s %8s %7s %11s %11s\n", "task", "matches", "lines", "runs", "median ms", "best ms");
    for (const Task& task : tasks) {
        std::vector<double> times;
        std::size_t matches = 0;
        std::size_t lines = 0;
        const Clock::time_point start = Clock::now();
        while (times.size() < 5 || std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            const Clock::time_point before = Clock::now();
            const std::string text = TextAnswer(catalogue, task.task, matches);
            const Clock::time_point after = Clock::now();
            lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
            times.push_back(std::chrono::duration<double, std::milli>(after - before).count());
        }
        std::printf("%-48s %8zu %8zu %7zu %11.2f %11.2f\n", task.name, matches, lines, times.size(), Median(times),
                    *std::min_element(times.begin(), times.end()));
    }
    return 0;
}
