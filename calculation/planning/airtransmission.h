// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/installationsite.h"
#include "catalogue/lensrecord.h"

#include <optional>

// The transmission of the air over a path in the long-wave band, by the two-term
// approximation used in thermography: the water vapour
//   H2O = RH exp(1.5587 + 0.06939 T - 0.00027816 T^2 + 0.00000068455 T^3)   (T in °C)
// and over d metres
//   tau = X exp(-sqrt(d) (a1 + b1 sqrt(H2O))) + (1 - X) exp(-sqrt(d) (a2 + b2 sqrt(H2O)))
// with X = 1.9, a1 = 0.006569, b1 = -0.002276, a2 = 0.01262, b2 = -0.00667, held to 0 ... 1.
// It holds for 7.5 to 14 µm only: a lens whose spectral range lies elsewhere gets no value.

// Whether the lens's spectral range lies within 7.5 to 14 µm.
bool AirTransmissionModelled(const LensRecord& lens);

double WaterVapour(const AirConditions& air);

std::optional<double> AirTransmission(const LensRecord& lens, const AirConditions& air, double distanceM);
