// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/cataloguefov.h"

#include <cmath>

namespace {

// A target must cover this many pixels to be measured.
constexpr double kResolutionPixels = 3;
constexpr double kMillimetresPerMetre = 1000;

void FillAngles(const CameraRecord& camera, const LensRecord& lens, FovResult& result)
{
    const double focalLength = lens.focalLength;
    // The lens factor lengthens the effective focal length; the pixel angles ignore it.
    result.hfov = 2 * std::atan(result.sensorWidth * 0.5 / (static_cast<double>(lens.fovFactorH) + 1) / focalLength);
    result.vfov = 2 * std::atan(result.sensorHeight * 0.5 / (static_cast<double>(lens.fovFactorV) + 1) / focalLength);
    result.ifovH = 2 * std::atan(static_cast<double>(camera.pixelSizeH) * 0.5 / focalLength);
    result.ifovV = 2 * std::atan(static_cast<double>(camera.pixelSizeV) * 0.5 / focalLength);
    result.resolvableFovH = kResolutionPixels * result.ifovH;
    result.resolvableFovV = kResolutionPixels * result.ifovV;
}

// A close-up lens works at its fixed distance only; fNumber holds its magnification.
void FillCloseUpColumn(const FovInputs& inputs, FovResult& result)
{
    const CameraRecord& camera = inputs.camera;
    const double magnification = inputs.lens.fNumber;
    DistanceResult& column = result.columns[0];
    column.distanceMm = ColumnMillimetres(inputs.lens.minDistance);
    column.targetWidth = result.sensorWidth / magnification;
    column.targetHeight = result.sensorHeight / magnification;
    column.pixelWidth = column.targetWidth / camera.pixelsH;
    column.pixelHeight = column.pixelWidth * camera.pixelSizeV / camera.pixelSizeH;
    column.minTargetWidth = kResolutionPixels * column.pixelWidth;
    column.minTargetHeight = kResolutionPixels * column.pixelHeight;
}

void FillDistanceColumns(const FovInputs& inputs, FovResult& result)
{
    const float minDistance = inputs.lens.minDistance;
    const float distances[3] = {inputs.s1, inputs.s2, inputs.s3};
    for (int i = 0; i < 3; ++i) {
        result.columns[i].distanceMm = ColumnMillimetres(distances[i]);
        // A distance equal to the minimum is fine; only closer ones are raised.
        if (distances[i] < minDistance) {
            result.corrections.push_back(DistanceCorrection{i + 1, minDistance});
            result.columns[i].distanceMm = ColumnMillimetres(minDistance);
        }
    }

    for (DistanceResult& column : result.columns)
        column = CatalogueDistanceColumn(result, inputs.camera, column.distanceMm);
}

void FillMovingValues(const FovInputs& inputs, FovResult& result)
{
    result.moving = inputs.speed > 0 && inputs.movingSelected;
    if (!result.moving)
        return;

    // Averaging is converted before dividing: a count of 0 or a frequency of 0 gives
    // non-finite values, never an integer division.
    result.integrationTime = static_cast<double>(inputs.averaging) / inputs.camera.maxFrequency;
    result.measuringFrequency = 1 / result.integrationTime;
    result.motionBlur = (result.integrationTime + result.integrationTime) * inputs.speed * kMillimetresPerMetre;

    for (int i = 0; i < result.filledColumns(); ++i) {
        DistanceResult& column = result.columns[i];
        const MovingMinimumSize moving = MovingMinimumSizes(result, column.minTargetWidth, column.minTargetHeight);
        column.movingMinTargetWidth = moving.width;
        column.movingMinTargetHeight = moving.height;
    }
}

} // namespace

float ColumnMillimetres(float metres)
{
    // The product of a float and 1000 is exact in double, so storing it rounds once,
    // exactly as a float multiplication would.
    return static_cast<float>(static_cast<double>(metres) * kMillimetresPerMetre);
}

DistanceResult CatalogueDistanceColumn(const FovResult& angles, const CameraRecord& camera, float distanceMm)
{
    DistanceResult column;
    column.distanceMm = distanceMm;
    const double twiceDistance = 2 * static_cast<double>(distanceMm);
    // The longer side of the sensor sets the area; the other follows the aspect ratio.
    const bool portrait = !(angles.sensorHeight <= angles.sensorWidth);
    if (!portrait) {
        column.targetWidth = twiceDistance * std::tan(angles.hfov / 2);
        column.targetHeight = column.targetWidth * angles.sensorHeight / angles.sensorWidth;
    } else {
        column.targetHeight = twiceDistance * std::tan(angles.vfov / 2);
        column.targetWidth = column.targetHeight * angles.sensorWidth / angles.sensorHeight;
    }
    column.pixelWidth = column.targetWidth / camera.pixelsH;
    column.pixelHeight = column.pixelWidth * camera.pixelSizeV / camera.pixelSizeH;
    // From the resolvable angles, which carry no lens factor: with a factor these
    // differ from three pixel footprints.
    column.minTargetWidth = twiceDistance * std::tan(angles.resolvableFovH / 2);
    column.minTargetHeight = twiceDistance * std::tan(angles.resolvableFovV / 2);
    return column;
}

MovingMinimumSize MovingMinimumSizes(const FovResult& result, double minTargetWidth, double minTargetHeight)
{
    // The blur always goes into the width row. A sensor wider than high (a horizontal
    // line) sees the target move across its line, so the stationary values cross over.
    if (result.sensorHeight < result.sensorWidth)
        return {result.motionBlur + minTargetHeight, minTargetWidth};
    return {result.motionBlur + minTargetWidth, minTargetHeight};
}

CameraShape ShapeOfCamera(const CameraRecord& camera)
{
    if (camera.isLineCamera())
        return CameraShape::Line;
    if (camera.pixelsH == camera.pixelsV)
        return CameraShape::Square;
    return CameraShape::Rectangular;
}

SensorOrientation OrientationOfCamera(const CameraRecord& camera)
{
    const double width = static_cast<double>(camera.pixelsH) * camera.pixelSizeH;
    const double height = static_cast<double>(camera.pixelsV) * camera.pixelSizeV;
    if (height > width)
        return SensorOrientation::Portrait;
    if (width > height)
        return SensorOrientation::Landscape;
    return camera.isLineCamera() ? SensorOrientation::Portrait : SensorOrientation::Landscape;
}

bool NeedsSpeedWarning(const FovInputs& inputs)
{
    return inputs.speed > 0 && inputs.camera.pixelsH > 1 && inputs.camera.pixelsV > 1 && inputs.movingSelected;
}

FovResult CalculateCatalogueFov(const FovInputs& inputs)
{
    FovResult result;
    result.sensorWidth = static_cast<double>(inputs.camera.pixelsH) * inputs.camera.pixelSizeH;
    result.sensorHeight = static_cast<double>(inputs.camera.pixelsV) * inputs.camera.pixelSizeV;
    FillAngles(inputs.camera, inputs.lens, result);
    result.shape = ShapeOfCamera(inputs.camera);
    result.closeUp = inputs.fit == LensFit::CloseUp;
    if (result.closeUp)
        FillCloseUpColumn(inputs, result);
    else
        FillDistanceColumns(inputs, result);
    FillMovingValues(inputs, result);
    return result;
}
