// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// How the cost of loading a catalogue grows with its size: generated catalogues of 50, 500,
// 5000 and 50,000 cameras are written to files and loaded the way the program loads data.txt; then
// catalogues of one camera whose name, saved as UTF-8, is 1, 4 and 16 MiB long (the reader
// and its conversion to the code page must stay linear: goal under 20 ms a MiB).
//   lumaro-bench-catalogue [--lenses N] [--seconds S]
#include "bench/benchstatistics.h"
#include "bench/generatedcatalogue.h"
#include "catalogue/catalogueloader.h"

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

struct Measurement
{
    int cameras = 0;
    std::size_t bytes = 0;
    int loads = 0;
    double medianMs = 0;
    double bestMs = 0;
};

// Loads the file repeatedly for about the given time (at least five times).
Measurement Measure(const std::string& path, int cameras, std::size_t bytes, double seconds)
{
    std::vector<double> times;
    const Clock::time_point start = Clock::now();
    while (times.size() < 5 || std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const Clock::time_point before = Clock::now();
        const CatalogueLoadResult loaded = LoadCatalogue(path);
        const Clock::time_point after = Clock::now();
        if (!loaded.catalogue || loaded.catalogue->cameraCount() != cameras) {
            std::fprintf(stderr, "lumaro-bench-catalogue: %s did not load: %s\n", path.c_str(),
                         loaded.error ? loaded.error->message.c_str() : "wrong camera count");
            std::exit(1);
        }
        times.push_back(std::chrono::duration<double, std::milli>(after - before).count());
    }
    Measurement measurement;
    measurement.cameras = cameras;
    measurement.bytes = bytes;
    measurement.loads = static_cast<int>(times.size());
    measurement.medianMs = Median(times);
    measurement.bestMs = *std::min_element(times.begin(), times.end());
    return measurement;
}

} // namespace

int main(int argc, char** argv)
{
    int lenses = 20;
    double seconds = 1.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--lenses")
            lenses = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--seconds")
            seconds = std::max(0.0, std::atof(argv[i + 1]));
    }

    char folder[] = "/tmp/lumaro-bench-catalogue-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("lumaro-bench-catalogue: mkdtemp");
        return 1;
    }

    std::vector<Measurement> measurements;
    for (int cameras : {50, 500, 5000, 50000}) {
        const std::string path = std::string(folder) + "/data-" + std::to_string(cameras) + ".txt";
        const std::string text = GeneratedCatalogue(cameras, lenses);
        std::ofstream(path, std::ios::binary) << text;
        measurements.push_back(Measure(path, cameras, text.size(), seconds));
        std::remove(path.c_str());
    }

    // Names of mebibytes, each ending in a degree sign, so that the file is UTF-8.
    std::vector<Measurement> names;
    for (int mebibytes : {1, 4, 16}) {
        const std::string path = std::string(folder) + "/name-" + std::to_string(mebibytes) + ".txt";
        const std::string name(static_cast<std::size_t>(mebibytes) << 20, 'N');
        const std::string text = "1 1\n" + name + "\xC2\xB0\n384 288 0.017 0.017 0 0 60 1\n1\n" + name
                                 + "\xC2\xB0\n0 0 1 15 8 14 0 0.3 0 0 0\n";
        std::ofstream(path, std::ios::binary) << text;
        names.push_back(Measure(path, 1, text.size(), seconds));
        names.back().cameras = mebibytes;
        std::remove(path.c_str());
    }
    rmdir(folder);

    std::printf("Catalogue loading (LoadCatalogue from a file, %d lenses, median of repeated loads)\n", lenses);
    std::printf("%8s %10s %7s %11s %11s %13s %10s %10s\n", "cameras", "bytes", "loads", "median ms", "best ms",
                "us per camera", "x time", "x cameras");
    const Measurement& base = measurements.front();
    for (const Measurement& m : measurements) {
        std::printf("%8d %10zu %7d %11.3f %11.3f %13.2f %10.1f %10.1f\n", m.cameras, m.bytes, m.loads, m.medianMs,
                    m.bestMs, m.medianMs * 1000.0 / m.cameras, m.medianMs / base.medianMs,
                    static_cast<double>(m.cameras) / base.cameras);
    }

    std::printf("\nHuge names (one camera and one lens, each named by MiB of UTF-8, goal under 20 ms a MiB)\n");
    std::printf("%8s %10s %7s %11s %11s %13s %10s\n", "MiB", "bytes", "loads", "median ms", "best ms", "ms per MiB",
                "x time");
    for (const Measurement& m : names) {
        const double perMebibyte = m.medianMs / (2.0 * m.cameras);
        std::printf("%8d %10zu %7d %11.3f %11.3f %13.2f %10.1f\n", m.cameras, m.bytes, m.loads, m.medianMs, m.bestMs,
                    perMebibyte, m.medianMs / names.front().medianMs);
    }
    return 0;
}
