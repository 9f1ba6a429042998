// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/thermogram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

// A heat source with a soft edge: centre in image fractions, radii in image heights, a
// shape exponent (2 round, larger boxier), the width of its edge (small is crisp) and how
// much it adds (negative: colder than the surroundings).
struct HeatSource
{
    double u, v;
    double radiusU, radiusV;
    double shape;
    double softness;
    double strength;
};

// A warm machine in the middle with a hot core and a warm pipe leading off to the right,
// a lamp upper left, a cold window upper right and the warmer floor.
constexpr std::array kSources{
    HeatSource{0.47, 0.60, 0.28, 0.30, 4.0, 0.14, 0.30}, HeatSource{0.47, 0.55, 0.13, 0.15, 2.0, 0.45, 0.30},
    HeatSource{0.84, 0.57, 0.40, 0.05, 6.0, 0.25, 0.18}, HeatSource{0.12, 0.20, 0.07, 0.07, 2.0, 0.50, 0.24},
    HeatSource{0.15, 0.80, 0.10, 0.14, 4.0, 0.20, 0.12}, HeatSource{0.86, 0.20, 0.14, 0.11, 6.0, 0.12, -0.12},
    HeatSource{0.50, 1.06, 1.20, 0.20, 2.0, 0.60, 0.12},
};
constexpr double kAmbient = 0.25;
constexpr double kVerticalDrift = 0.06; // warmer towards the floor
constexpr double kGrain = 0.05;         // irregularity of real surfaces

struct PaletteStop
{
    double at;
    QColor colour;
};

constexpr std::array kPalette{
    PaletteStop{0.00, QColor(16, 8, 96)},    PaletteStop{0.16, QColor(18, 56, 210)},
    PaletteStop{0.30, QColor(0, 150, 220)},  PaletteStop{0.42, QColor(20, 176, 72)},
    PaletteStop{0.56, QColor(168, 214, 30)}, PaletteStop{0.66, QColor(250, 226, 20)},
    PaletteStop{0.78, QColor(255, 146, 10)}, PaletteStop{0.90, QColor(232, 36, 16)},
    PaletteStop{1.00, QColor(176, 0, 24)},
};

double lattice(int x, int y)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

// Smooth value noise, -0.5..0.5.
double smoothNoise(double x, double y)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy - 0.5;
}

// (du^shape + dv^shape)^(1/shape). The sources' shapes are 2, 4 and 6, for which products
// and roots give the same value as pow() at a fraction of its time: a picture's thermogram
// is tens of thousands of texels, each asking every source.
double shapedDistance(double du, double dv, double shape)
{
    if (shape == 2)
        return std::sqrt(du * du + dv * dv);
    if (shape == 4) {
        const double u2 = du * du;
        const double v2 = dv * dv;
        return std::sqrt(std::sqrt(u2 * u2 + v2 * v2));
    }
    if (shape == 6) {
        const double u3 = du * du * du;
        const double v3 = dv * dv * dv;
        return std::cbrt(std::sqrt(u3 * u3 + v3 * v3));
    }
    return std::pow(std::pow(du, shape) + std::pow(dv, shape), 1 / shape);
}

} // namespace

double Thermogram::heat(double u, double v, double aspect)
{
    double heat = kAmbient + kVerticalDrift * v;
    for (const HeatSource& source : kSources) {
        const double du = std::abs(u - source.u) * aspect / source.radiusU;
        const double dv = std::abs(v - source.v) / source.radiusV;
        const double distance = shapedDistance(du, dv, source.shape);
        heat += source.strength / (1 + std::exp((distance - 1) / source.softness));
    }
    const double x = u * aspect;
    heat += kGrain * (smoothNoise(x * 6, v * 6) + 0.5 * smoothNoise(x * 13 + 7, v * 13 + 3));
    return std::clamp(heat, 0.0, 1.0);
}

QColor Thermogram::colour(double heat)
{
    heat = std::clamp(heat, 0.0, 1.0);
    for (std::size_t i = 1; i < kPalette.size(); ++i) {
        if (heat > kPalette[i].at)
            continue;
        const PaletteStop& low = kPalette[i - 1];
        const PaletteStop& high = kPalette[i];
        const double f = (heat - low.at) / (high.at - low.at);
        return QColor::fromRgbF(float(low.colour.redF() + (high.colour.redF() - low.colour.redF()) * f),
                                float(low.colour.greenF() + (high.colour.greenF() - low.colour.greenF()) * f),
                                float(low.colour.blueF() + (high.colour.blueF() - low.colour.blueF()) * f));
    }
    return kPalette.back().colour;
}

QImage Thermogram::render(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const double aspect = double(size.width()) / size.height();
    const auto renderRows = [&image, size, aspect](int first, int end) {
        for (int y = first; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const double v = (y + 0.5) / size.height();
            for (int x = 0; x < size.width(); ++x)
                line[x] = colour(heat((x + 0.5) / size.width(), v, aspect)).rgb();
        }
    };
    // Every texel stands on its own, and a picture's thermogram is tens of thousands of them:
    // bands of rows on a few threads, while the window that shows the picture waits for it.
    constexpr int kRowsPerBand = 32;
    const int bands = std::clamp(size.height() / kRowsPerBand, 1,
                                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4));
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(renderRows, size.height() * band / bands, size.height() * (band + 1) / bands);
    renderRows(0, size.height() / bands);
    for (std::thread& helper : helpers)
        helper.join();
    return image;
}
