// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/measurementspot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Works out how large a spot of n x n pixels is on the target, and the angle and distance ratio
// that go with it. OpticsOf reduces a camera and lens pair to one effective focal length and the
// pixel pitches; the spot functions take that result and share SpotPixelsOf, so a line camera is
// treated alike in each. A focal length that cannot be used travels on as NaN instead of an error.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Millimetres on the target per millimetre of distance for one pixel of the axis.
double FootprintPerDistance(double pitch, const PairOptics& optics)
{
    const double focal = optics.effectiveFocal;
    return focal > 0 && std::isfinite(focal) ? pitch / focal : kNoValue;
}

} // namespace

PairOptics OpticsOf(const PlanSubject& subject)
{
    PairOptics optics;
    optics.focalLength = subject.lens.focalLength;
    optics.fNumber = subject.lens.fNumber;
    optics.pitchH = subject.camera.pixelSizeH;
    optics.pitchV = subject.camera.pixelSizeV;
    optics.pixelsH = subject.camera.pixelsH;
    optics.pixelsV = subject.camera.pixelsV;
    // The same choice of side as the catalogue's area: the height only where it is longer.
    const bool portrait = !(optics.pixelsV * optics.pitchV <= optics.pixelsH * optics.pitchH);
    // The longer side is judged in millimetres, not pixels: at equal pitches 640 x 480 takes the H
    // factor and 480 x 640 the V factor.
    const double factor = portrait ? subject.lens.fovFactorV : subject.lens.fovFactorH;
    // A factor of 0 keeps the catalogue's focal length; 0.1 makes 11 mm of 10 mm.
    optics.effectiveFocal = optics.focalLength * (factor + 1);
    return optics;
}

SpotPixels SpotPixelsOf(const PairOptics& optics, int pixels)
{
    const double n = pixels;
    if (optics.horizontalLine())
        return {n, 1};
    // A sensor of 1 x 1 pixel ends up here, as horizontalLine() asks for more than one pixel along
    // the width.
    if (optics.verticalLine())
        return {1, n};
    return {n, n};
}

int MostSpotPixels(const CameraRecord& camera)
{
    const double most =
        camera.isLineCamera() ? std::max(camera.pixelsH, camera.pixelsV) : std::min(camera.pixelsH, camera.pixelsV);
    // The upper bound keeps the cast within int; NaN fails the comparison and gives 0.
    return most >= 1 && most < 1e9 ? static_cast<int>(most) : 0;
}

SpotSize MeasurementSpot(const PairOptics& optics, double distanceMm, int pixels)
{
    const SpotPixels spot = SpotPixelsOf(optics, pixels);
    // With a pitch of 0.017 mm and f' = 17 mm, a pixel covers 0.001 mm per mm, so 3 pixels at 1000
    // mm span 3 mm.
    return {spot.alongWidth * distanceMm * FootprintPerDistance(optics.pitchH, optics),
            spot.alongHeight * distanceMm * FootprintPerDistance(optics.pitchV, optics)};
}

SpotSize CloseUpSpot(const PairOptics& optics, double footprintWidth, double footprintHeight, int pixels)
{
    const SpotPixels spot = SpotPixelsOf(optics, pixels);
    return {spot.alongWidth * footprintWidth, spot.alongHeight * footprintHeight};
}

double PixelAngle(double pitch, double effectiveFocal)
{
    return effectiveFocal > 0 ? 2 * std::atan(pitch / (2 * effectiveFocal)) : kNoValue;
}

double DistanceToSpotRatio(const PairOptics& optics, int pixels)
{
    const SpotPixels spot = SpotPixelsOf(optics, pixels);
    const double perDistance = std::max(spot.alongWidth * FootprintPerDistance(optics.pitchH, optics),
                                        spot.alongHeight * FootprintPerDistance(optics.pitchV, optics));
    // A spot of 0 pixels makes this infinite, which the next line turns into NaN.
    const double ratio = 1 / perDistance;
    return std::isfinite(ratio) && ratio > 0 ? ratio : kNoValue;
}
