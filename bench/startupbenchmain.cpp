// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Start-up time and peak memory of lumaro against a bare Qt dialog, measured from outside
// under the X server of DISPLAY (scripts/bench.sh starts an Xvfb for it):
//   lumaro-bench-startup [--runs N] [--catalogue FILE] <lumaro> <bare dialog>
// Both programs start in a scratch folder holding the catalogue as data.txt, alternately,
// after one unmeasured start each to warm the caches.
#include "bench/startupprobe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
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
    std::printf("%-16s %8.1f %8.1f %9.1f %9.1f %8.1f %10.1f\n", name, Median(s.mapped), Least(s.mapped),
                Median(s.painted), Least(s.painted), Median(s.cpu), Median(s.rssMb));
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    std::string catalogue;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--catalogue" && i + 1 < argc)
            catalogue = argv[++i];
        else
            programs.push_back(std::filesystem::absolute(argument).string());
    }
    if (programs.size() != 2 || catalogue.empty()) {
        std::fprintf(stderr, "usage: lumaro-bench-startup [--runs N] --catalogue FILE <lumaro> <bare dialog>\n");
        return 2;
    }

    char folder[] = "/tmp/lumaro-bench-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("lumaro-bench-startup: mkdtemp");
        return 1;
    }
    const std::filesystem::path scratch(folder);
    std::filesystem::copy_file(catalogue, scratch / "data.txt");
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

    std::printf("Start-up from process start, %d runs each (ms; median and best), CPU time and peak RSS (median)\n",
                runs);
    std::printf("%-16s %8s %8s %9s %9s %8s %10s\n", "program", "mapped", "best", "painted", "best", "CPU ms",
                "peak MB");
    PrintRow("bare dialog", bare);
    PrintRow("lumaro", lumaro);
    std::printf("%-16s %8.2f %8.2f %9.2f %9.2f %8.2f %10.2f\n", "lumaro / bare",
                Median(lumaro.mapped) / Median(bare.mapped), Least(lumaro.mapped) / Least(bare.mapped),
                Median(lumaro.painted) / Median(bare.painted), Least(lumaro.painted) / Least(bare.painted),
                Median(lumaro.cpu) / Median(bare.cpu), Median(lumaro.rssMb) / Median(bare.rssMb));
    return 0;
}
