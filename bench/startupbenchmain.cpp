// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Start-up time and peak memory of lumaro against a bare Qt dialog, measured from outside
// under the X server of DISPLAY (scripts/bench.sh starts an Xvfb for it):
//   lumaro-bench-startup [--runs N] (--catalogue FILE | --generate CAMERAS) <lumaro> <bare dialog>
// Both programs start in a scratch folder holding the catalogue as data.txt (the given file,
// or one generated with that many cameras and 20 lenses), alternately, after one unmeasured
// start each to warm the caches.
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "bench/startupprobe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Series
{
    std::vector<double> mapped;
    std::vector<double> painted;
    std::vector<double> cpu;
    std::vector<double> rssMb;

    void add(const StartupProbe::Run& run)
    {
        mapped.push_back(run.mappedMs);
        painted.push_back(run.paintedMs);
        cpu.push_back(run.cpuMs);
        rssMb.push_back(run.peakRssKb / 1024.0);
    }
};

double Worst(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// What a start may cost against the bare dialog, by the catalogue's size: time to the first
// paint and peak memory, both as ratios of medians (0: no goal for the memory).
struct Goal
{
    int cameras; // catalogues up to this many cameras
    double painted;
    double memory;
};
constexpr Goal kGoals[] = {{1000, 1.10, 1.10}, {5000, 1.20, 1.15}, {1 << 30, 1.50, 0}};

const Goal& GoalFor(int cameras)
{
    for (const Goal& goal : kGoals)
        if (cameras <= goal.cameras)
            return goal;
    return kGoals[std::size(kGoals) - 1];
}

const char* Verdict(double ratio, double goal)
{
    return goal <= 0 ? "" : ratio <= goal ? "  (met)" : "  (missed)";
}

StartupProbe::Run RunOnce(StartupProbe& probe, const std::string& program)
{
    // Long enough for the first paint to finish and the memory to reach its working size.
    const StartupProbe::Run run = probe.run({program}, 300, 20000);
    if (!run.ok) {
        std::fprintf(stderr, "lumaro-bench-startup: %s: %s\n", program.c_str(), run.failure.c_str());
        std::exit(1);
    }
    return run;
}

void PrintRow(const char* name, const Series& s)
{
    std::printf("%-16s %8.1f %8.1f %9.1f %9.1f %9.1f %8.1f %10.1f %8.1f\n", name, Median(s.mapped), Worst(s.mapped),
                Median(s.painted), Least(s.painted), Worst(s.painted), Median(s.cpu), Median(s.rssMb), Worst(s.rssMb));
}

// The number of cameras a catalogue file declares on its first line.
int DeclaredCameras(const std::string& path)
{
    std::ifstream file(path);
    int cameras = 0;
    file >> cameras;
    return cameras;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    std::string catalogue;
    int generate = 0;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--catalogue" && i + 1 < argc)
            catalogue = argv[++i];
        else if (argument == "--generate" && i + 1 < argc)
            generate = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back(std::filesystem::absolute(argument).string());
    }
    if (programs.size() != 2 || catalogue.empty() == (generate == 0)) {
        std::fprintf(stderr, "usage: lumaro-bench-startup [--runs N] (--catalogue FILE | --generate CAMERAS) <lumaro> "
                             "<bare dialog>\n");
        return 2;
    }

    char folder[] = "/tmp/lumaro-bench-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("lumaro-bench-startup: mkdtemp");
        return 1;
    }
    const std::filesystem::path scratch(folder);
    if (generate)
        std::ofstream(scratch / "data.txt", std::ios::binary) << GeneratedCatalogue(generate, 20);
    else
        std::filesystem::copy_file(catalogue, scratch / "data.txt");
    const int cameras = generate ? generate : DeclaredCameras(catalogue);
    std::filesystem::current_path(scratch);

    Series lumaro;
    Series bare;
    try {
        StartupProbe probe;
        RunOnce(probe, programs[0]);
        RunOnce(probe, programs[1]);
        for (int i = 0; i < runs; ++i) {
            // Alternate which goes first, so that neither always follows the other.
            if (i % 2) {
                lumaro.add(RunOnce(probe, programs[0]));
                bare.add(RunOnce(probe, programs[1]));
            } else {
                bare.add(RunOnce(probe, programs[1]));
                lumaro.add(RunOnce(probe, programs[0]));
            }
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "lumaro-bench-startup: %s\n", error.what());
        std::filesystem::remove_all(scratch);
        return 1;
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);

    std::printf("Start-up from process start, %s, %d cameras; %d runs each\n"
                "(ms: median, worst and best; CPU time median; peak RSS median and worst)\n",
                generate ? "generated catalogue" : catalogue.c_str(), cameras, runs);
    std::printf("%-16s %8s %8s %9s %9s %9s %8s %10s %8s\n", "program", "mapped", "worst", "painted", "best", "worst",
                "CPU ms", "peak MB", "worst");
    PrintRow("bare dialog", bare);
    PrintRow("lumaro", lumaro);
    const double painted = Median(lumaro.painted) / Median(bare.painted);
    const double memory = Median(lumaro.rssMb) / Median(bare.rssMb);
    std::printf("%-16s %8.2f %8.2f %9.2f %9.2f %9.2f %8.2f %10.2f %8.2f\n", "lumaro / bare",
                Median(lumaro.mapped) / Median(bare.mapped), Worst(lumaro.mapped) / Worst(bare.mapped), painted,
                Least(lumaro.painted) / Least(bare.painted), Worst(lumaro.painted) / Worst(bare.painted),
                Median(lumaro.cpu) / Median(bare.cpu), memory, Worst(lumaro.rssMb) / Worst(bare.rssMb));
    const Goal& goal = GoalFor(cameras);
    std::printf("goal: first paint <= %.2f x the bare dialog: %.2f x%s\n", goal.painted, painted,
                Verdict(painted, goal.painted));
    if (goal.memory > 0)
        std::printf("goal: peak memory <= %.2f x the bare dialog: %.2f x%s\n", goal.memory, memory,
                    Verdict(memory, goal.memory));
    else
        std::printf("peak memory: %.2f x the bare dialog (%.1f MB above it)\n", memory,
                    Median(lumaro.rssMb) - Median(bare.rssMb));
    return 0;
}
