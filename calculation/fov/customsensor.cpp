// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensor.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kMillimetresPerMicrometre = 0.001;
constexpr double kMilli = 1000;

// An entered lens angle in radians. From 180 degrees on the tangents turn huge or negative
// and every size built on them would be nonsense, so such an angle gives no value at all.
double LensAngleOf(double degrees)
{
    if (degrees >= 180)
        return std::numeric_limits<double>::quiet_NaN();
    return degrees * kCustomPi / 180;
}

// The diagonal angle from the vertical one and the sensor's aspect ratio.
double DiagonalFov(double vfov, double aspect)
{
    return 2 * std::atan(std::tan(vfov * 0.5) * std::sqrt(aspect * aspect + 1));
}

void FillAngles(const CustomSensorInputs& inputs, CustomSensorResult& result)
{
    const double aspect = result.aspect;
    if (inputs.lensChoice != CustomSensorInputs::CustomizedLens) {
        result.hfov = 2 * std::atan(result.sensorWidth * 0.5 / inputs.focalLength);
        result.vfov = 2 * std::atan(result.sensorHeight * 0.5 / inputs.focalLength);
        result.dfov = DiagonalFov(result.vfov, aspect);
        return;
    }
    switch (inputs.mode) {
    case CustomSensorInputs::LongerTargetDimension:
        // The longer dimension is taken as the horizontal extent at the target distance.
        result.hfov = 2 * std::atan(0.5 * inputs.longerDimension / inputs.targetDistance);
        result.vfov = 2 * std::atan((inputs.longerDimension / aspect) * 0.5 / inputs.targetDistance);
        result.dfov = DiagonalFov(result.vfov, aspect);
        break;
    case CustomSensorInputs::HorizontalFov:
        result.hfov = LensAngleOf(inputs.hfovDeg);
        result.vfov = 2 * std::atan(std::tan(result.hfov * 0.5) / aspect);
        result.dfov = DiagonalFov(result.vfov, aspect);
        break;
    case CustomSensorInputs::VerticalFov:
        result.vfov = LensAngleOf(inputs.vfovDeg);
        result.hfov = 2 * std::atan(std::tan(result.vfov * 0.5) * aspect);
        result.dfov = DiagonalFov(result.vfov, aspect);
        break;
    case CustomSensorInputs::DiagonalFov: {
        result.dfov = LensAngleOf(inputs.dfovDeg);
        const double t = std::tan(result.dfov * 0.5);
        const double aspectSquared = aspect * aspect;
        result.hfov = 2 * std::atan(t * std::sqrt(aspectSquared / (aspectSquared + 1)));
        result.vfov = 2 * std::atan(t * std::sqrt(1 / (aspectSquared + 1)));
        break;
    }
    default:
        // No known description of the lens: show no numbers rather than invent a lens.
        result.hfov = result.vfov = result.dfov = std::numeric_limits<double>::quiet_NaN();
        break;
    }
}

} // namespace

CustomSensorResult CalculateCustomSensor(const CustomSensorInputs& inputs)
{
    CustomSensorResult result;
    const double pixelsH = inputs.pixelsH;
    const double pixelsV = inputs.pixelsV;
    result.sensorWidth = pixelsH * inputs.pitchH * kMillimetresPerMicrometre;
    result.sensorHeight = pixelsV * inputs.pitchV * kMillimetresPerMicrometre;
    result.aspect = result.sensorWidth / result.sensorHeight;
    FillAngles(inputs, result);

    // The vertical pixel angle follows the horizontal one by the pitch ratio, whatever
    // the vertical pixel count.
    result.ifovHMrad = result.hfov / pixelsH * kMilli;
    result.ifovVMrad = result.ifovHMrad * inputs.pitchV / inputs.pitchH;

    const bool byTargetDimension = inputs.lensChoice == CustomSensorInputs::CustomizedLens
                                   && inputs.mode == CustomSensorInputs::LongerTargetDimension;
    result.columnCount = byTargetDimension ? 2 : 6;

    const double spanH = 2 * std::tan(result.hfov * 0.5);
    const double spanV = 2 * std::tan(result.vfov * 0.5);
    for (std::size_t i = 0; i < result.perDistance.size(); ++i) {
        CustomDistanceResult& column = result.perDistance[i];
        column.distance = i == 0 && byTargetDimension ? inputs.targetDistance : inputs.distances[i];
        column.spotWidth = spanH * column.distance;
        column.spotHeight = spanV * column.distance;
        column.pixelWidth = column.spotWidth / pixelsH * kMilli;
        column.pixelHeight = column.spotHeight / pixelsV * kMilli;
    }
    return result;
}
