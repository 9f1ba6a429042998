// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/windowfootprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A beam that meets the aperture within the catalogue's single precision still passes.
constexpr double kEdgeTolerance = 1e-6;

// The tolerance is a share of the aperture, so a 50 mm window still holds a beam of 50.00005 mm.
bool Holds(double aperture, double beam)
{
    return beam <= aperture * (1 + kEdgeTolerance);
}

// The distance at which a beam of pupil + 2 L spread reaches the aperture.
std::optional<double> DistanceFor(double aperture, double pupil, double spread)
{
    // Empty means that not even at distance 0 does the beam fit. A pupil over the aperture by no
    // more than the tolerance passes here, and its slightly negative distance is raised to 0
    // below.
    if (aperture < pupil * (1 - kEdgeTolerance))
        return std::nullopt;
    return spread > 0 ? std::max(0.0, (aperture - pupil) / (2 * spread)) : std::numeric_limits<double>::infinity();
}

} // namespace

std::optional<WindowFootprint> WindowFootprintOf(const PlanSubject& subject, const PairOptics& optics,
                                                 const ProtectiveWindow& window)
{
    // Written as negated comparisons so that NaN is refused as well as zero and negative values;
    // both numbers are divisors below.
    if (subject.fit == LensFit::CloseUp || !(optics.effectiveFocal > 0) || !(optics.fNumber > 0))
        return std::nullopt;
    const double tanH = optics.pixelsH * optics.pitchH / 2 / optics.effectiveFocal;
    const double tanV = optics.pixelsV * optics.pitchV / 2 / optics.effectiveFocal;
    const double tanDiagonal = std::hypot(tanH, tanV);
    WindowFootprint footprint;
    footprint.pupil = optics.focalLength / optics.fNumber;
    footprint.width = footprint.pupil + 2 * window.distance * tanH;
    footprint.height = footprint.pupil + 2 * window.distance * tanV;
    // With a 25 mm pupil, tangents 0.1 and 0.075 and a distance of 100 mm, the width is 45, the
    // height 40 and the diagonal 50. A round 48 mm window then cuts only the corners, and its
    // largest distance is (48 - 25) / (2 * 0.125) = 92 mm.
    footprint.diagonal = footprint.pupil + 2 * window.distance * tanDiagonal;
    if (window.round()) {
        const double diameter = *window.diameter;
        footprint.clips = !Holds(diameter, footprint.diagonal);
        footprint.cornersOnly =
            footprint.clips && Holds(diameter, footprint.width) && Holds(diameter, footprint.height);
        footprint.largestDistance = DistanceFor(diameter, footprint.pupil, tanDiagonal);
    } else {
        footprint.clips = !Holds(window.width, footprint.width) || !Holds(window.height, footprint.height);
        // Each side limits the distance by itself; if either is smaller than the pupil,
        // largestDistance stays empty.
        const std::optional<double> across = DistanceFor(window.width, footprint.pupil, tanH);
        const std::optional<double> along = DistanceFor(window.height, footprint.pupil, tanV);
        if (across && along)
            footprint.largestDistance = std::min(*across, *along);
    }
    return footprint;
}
