// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// The lens finder on a large catalogue: a generated catalogue (5000 cameras and 20 lenses
// unless told otherwise, or a file the generator wrote) is loaded as lumaro-calc loads it and
// prepared once; then each task is answered as `lumaro-calc find` answers it, every pair
// tried, ranked, the lines formatted and converted to UTF-8 (the text answer), or the JSON
// document written (--json), repeatedly, each answer written to a sink that counts it. Reports the median and the worst run of each
// against its goal: the text answer with a detail 10 ms and without one 15 ms on 5000
// cameras, 100 ms on 50,000; the JSON document 1.5 times the text answer.
//   lumaro-bench-find [--cameras N] [--lenses N] [--seconds S] [--catalogue FILE]
//   lumaro-bench-find --write-catalogue FILE [--cameras N] [--lenses N]
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "calculation/finder/findercatalogue.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/finder/parallelblocks.h"
#include "catalogue/catalogueloader.h"
#include "cli/findjson.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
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

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Where the answers go: counted and dropped, as standard output to /dev/null would take
// them, so that neither answer pays for holding its whole text.
class CountingOutput : public std::streambuf
{
public:
    bool countLines = false;
    std::size_t bytes = 0;
    std::size_t lines = 0;

    void take(std::string_view text)
    {
        bytes += text.size();
        if (countLines)
            lines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            const char byte = traits_type::to_char_type(c);
            take(std::string_view(&byte, 1));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        take(std::string_view(text, static_cast<std::size_t>(count)));
        return count;
    }
};

// The text the command prints, block by block.
void TextAnswer(const FinderCatalogue& catalogue, const MeasuringTask& task, std::size_t& matches,
                CountingOutput& output)
{
    const LensFinderAnswer answer = FindLenses(catalogue, task);
    matches = answer.matchCount();
    const int codePage = CodePage::ansi();
    WriteLensFinderReport(catalogue, task, answer, UnitSystem::Metric, Language::English,
                          {[codePage](std::string& block) { block = CodePage::toUtf8(block, codePage); },
                           [&output](const std::string& block) { output.take(block); }});
}

void JsonAnswer(const FinderCatalogue& catalogue, const MeasuringTask& task, CountingOutput& output)
{
    const LensFinderAnswer answer = FindLenses(catalogue, task);
    std::ostream out(&output);
    WriteFinderJson(out, "data.txt", task, catalogue, answer, UnitSystem::Metric, Language::English);
}

struct Runs
{
    std::vector<double> times;
    double median() const { return Median(times); }
    double worst() const { return times.empty() ? 0 : *std::max_element(times.begin(), times.end()); }
};

// At least five runs, and as many more as fit in the seconds.
Runs Repeat(double seconds, const std::function<void()>& answer)
{
    Runs runs;
    const Clock::time_point start = Clock::now();
    while (runs.times.size() < 5 || Milliseconds(Clock::now() - start) < seconds * 1000) {
        const Clock::time_point before = Clock::now();
        answer();
        runs.times.push_back(Milliseconds(Clock::now() - before));
    }
    return runs;
}

const char* Verdict(double value, double goal)
{
    return value <= goal ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    int cameras = 5000;
    int lenses = 20;
    double seconds = 2.0;
    std::string cataloguePath;
    std::string writePath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--cameras")
            cameras = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--lenses")
            lenses = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--seconds")
            seconds = std::max(0.0, std::atof(argv[i + 1]));
        else if (option == "--catalogue")
            cataloguePath = argv[i + 1];
        else if (option == "--write-catalogue")
            writePath = argv[i + 1];
    }
    if (!writePath.empty()) {
        std::ofstream(writePath, std::ios::binary) << GeneratedCatalogue(cameras, lenses);
        return 0;
    }

    char folder[] = "/tmp/lumaro-bench-find-XXXXXX";
    const bool generated = cataloguePath.empty();
    if (generated) {
        if (!mkdtemp(folder)) {
            std::perror("lumaro-bench-find: mkdtemp");
            return 1;
        }
        cataloguePath = std::string(folder) + "/data.txt";
        std::ofstream(cataloguePath, std::ios::binary) << GeneratedCatalogue(cameras, lenses);
    }
    const Clock::time_point beforeLoad = Clock::now();
    const CatalogueLoadResult loaded = LoadCatalogue(cataloguePath);
    const double loadMs = Milliseconds(Clock::now() - beforeLoad);
    if (generated) {
        std::remove(cataloguePath.c_str());
        rmdir(folder);
    }
    if (!loaded.catalogue || (generated && loaded.catalogue->cameraCount() != cameras)) {
        std::fprintf(stderr, "lumaro-bench-find: the catalogue did not load: %s\n",
                     loaded.error ? loaded.error->message.c_str() : "wrong camera count");
        return 1;
    }
    const Catalogue& catalogue = *loaded.catalogue;
    const Clock::time_point beforePrepare = Clock::now();
    const FinderCatalogue prepared(catalogue, CodePage::multibyte());
    const double prepareMs = Milliseconds(Clock::now() - beforePrepare);

    // The goals of 5000 cameras, and from 50,000 on 100 ms for each 50,000.
    const double detailGoal = catalogue.cameraCount() >= 50000 ? 100 * catalogue.cameraCount() / 50000.0 : 10;
    const double plainGoal = catalogue.cameraCount() >= 50000 ? 100 * catalogue.cameraCount() / 50000.0 : 15;
    const Task tasks[] = {
        {"400 x 300 mm at 1 m, detail 5 mm", MakeTask(400, 300, 1, 5)},
        {"400 x 300 mm at 1 m", MakeTask(400, 300, 1, std::nullopt)},
        {"600 x 20 mm at 1 m, moving 2 m/s, detail 30 mm", MakeTask(600, 20, 1, 30, 2)},
    };
    // The moving task shows what halving for the line cameras' ranges costs; it has no goal.
    const double goals[] = {detailGoal, plainGoal, 0};
    std::printf("Lens finder (%d cameras x %d lenses, %zu pairs; loaded in %.1f ms, prepared once in %.1f ms; "
                "%zu threads)\n",
                catalogue.cameraCount(), catalogue.lensCount(), prepared.pairCount(), loadMs, prepareMs,
                FinderThreads());
    std::printf("%-48s %8s %8s %6s %9s %9s %8s %s\n", "task", "matches", "lines", "runs", "median ms", "worst ms",
                "goal ms", "");
    for (std::size_t t = 0; t < std::size(tasks); ++t) {
        const Task& task = tasks[t];
        std::size_t matches = 0;
        CountingOutput counted;
        counted.countLines = true;
        TextAnswer(prepared, task.task, matches, counted);
        const std::size_t lines = counted.lines;
        const Runs text = Repeat(seconds, [&] {
            CountingOutput output;
            TextAnswer(prepared, task.task, matches, output);
        });
        if (goals[t] > 0)
            std::printf("%-48s %8zu %8zu %6zu %9.2f %9.2f %8.0f %s\n", task.name, matches, lines, text.times.size(),
                        text.median(), text.worst(), goals[t], Verdict(text.median(), goals[t]));
        else
            std::printf("%-48s %8zu %8zu %6zu %9.2f %9.2f %8s\n", task.name, matches, lines, text.times.size(),
                        text.median(), text.worst(), "-");
        const Runs finding = Repeat(seconds / 2, [&] { matches = FindLenses(prepared, task.task).matchCount(); });
        std::printf("%-48s %8s %8s %6zu %9.2f %9.2f\n", "  of which the pairs tried and ranked", "", "",
                    finding.times.size(), finding.median(), finding.worst());
        std::size_t bytes = 0;
        const Runs json = Repeat(seconds, [&] {
            CountingOutput output;
            JsonAnswer(prepared, task.task, output);
            bytes = output.bytes;
        });
        const double ratio = json.median() / text.median();
        std::printf("%-48s %8s %8s %6zu %9.2f %9.2f %8s %.2f x the text answer (goal 1.5 x), %s; %.1f MB\n",
                    "  the same, --json", "", "", json.times.size(), json.median(), json.worst(), "", ratio,
                    Verdict(ratio, 1.5), static_cast<double>(bytes) / 1e6);
    }
    return 0;
}
