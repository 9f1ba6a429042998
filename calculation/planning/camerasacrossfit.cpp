// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/camerasacrossfit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A field that covers the width within the catalogue's single precision covers it.
constexpr double kEdgeTolerance = 1e-6;
// More cameras than this are no installation.
constexpr double kMostCameras = 1e6;

} // namespace

std::optional<CamerasAcrossFit> FitCamerasAcross(double targetWidth, double fieldWidth, double overlap)
{
    if (!(fieldWidth > 0) || !(targetWidth > 0))
        return std::nullopt;
    CamerasAcrossFit fit;
    if (targetWidth <= fieldWidth * (1 + kEdgeTolerance))
        return fit;
    const double step = fieldWidth - overlap;
    if (!(step > 0))
        return std::nullopt;
    const double count = std::ceil((targetWidth - overlap) / step * (1 - kEdgeTolerance));
    if (!(count <= kMostCameras))
        return std::nullopt;
    fit.cameras = std::max(2, static_cast<int>(count));
    fit.spacing = (targetWidth - fieldWidth) / (fit.cameras - 1);
    fit.overlap = fieldWidth - *fit.spacing;
    return fit;
}
