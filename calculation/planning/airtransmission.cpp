// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/airtransmission.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks a lens against the band, turns the air's temperature and humidity into water vapour, and
// that into a transmission over the path. AirTransmission calls the other two, so a lens outside
// the band gives no value.
constexpr double kBandFromUm = 7.5;
constexpr double kBandToUm = 14;

constexpr double kShare = 1.9;
constexpr double kAlpha1 = 0.006569;
constexpr double kBeta1 = -0.002276;
constexpr double kAlpha2 = 0.01262;
constexpr double kBeta2 = -0.00667;

} // namespace

bool AirTransmissionModelled(const LensRecord& lens)
{
    // Both edges belong to the band; a range of zero width is turned away.
    return lens.spectralMin >= kBandFromUm && lens.spectralMax <= kBandToUm && lens.spectralMin < lens.spectralMax;
}

double WaterVapour(const AirConditions& air)
{
    const double t = air.temperatureC;
    return air.humidity * std::exp(1.5587 + 0.06939 * t - 0.00027816 * t * t + 0.00000068455 * t * t * t);
}

std::optional<double> AirTransmission(const LensRecord& lens, const AirConditions& air, double distanceM)
{
    // Negated so that a NaN distance is turned away too.
    if (!AirTransmissionModelled(lens) || !(distanceM >= 0))
        return std::nullopt;
    const double root = std::sqrt(distanceM);
    const double vapour = std::sqrt(WaterVapour(air));
    // The second weight is 1 - 1.9 = -0.9: at 0 m both exponentials are 1 and tau is 1.9 - 0.9 =
    // 1.
    const double tau = kShare * std::exp(-root * (kAlpha1 + kBeta1 * vapour))
                       + (1 - kShare) * std::exp(-root * (kAlpha2 + kBeta2 * vapour));
    return std::clamp(tau, 0.0, 1.0);
}
