// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planning.h"

#include "calculation/fov/cataloguefov.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/pairfov.h"
#include "calculation/planning/planfigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kMilliradiansPerRadian = 1000;
// Diameter of the Airy disc to its first dark ring: 2.44 wavelengths times the F-number.
constexpr double kAiryFactor = 2.44;
// Pixels across the critical dimension for detection, recognition and identification.
constexpr double kDetectionPixels = 1.5;
constexpr double kRecognitionPixels = 6;
constexpr double kIdentificationPixels = 12;

std::optional<double> Existing(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The larger pixel size is the circle of confusion and the pitch the diffraction is set against.
double LargerPixelSize(const CameraRecord& camera)
{
    return std::max(static_cast<double>(camera.pixelSizeH), static_cast<double>(camera.pixelSizeV));
}

// Hyperfocal distance in mm, H = f^2 / (N c) + f.
std::optional<double> HyperfocalMm(const PlanSubject& subject)
{
    const double f = subject.lens.focalLength;
    const double hyperfocal = f * f / (subject.lens.fNumber * LargerPixelSize(subject.camera)) + f;
    return hyperfocal > f ? Existing(hyperfocal) : std::nullopt;
}

// A plane tilted by alpha, seen along a ray at phi from the line of sight, met at a
// distance D of the centre: the field reaches D sin phi / cos(alpha -+ phi) on either side.
// No far edge where the ray runs beyond the horizon.
struct TiltedEdges
{
    std::optional<double> nearEdge;
    std::optional<double> farEdge;

    std::optional<double> span() const
    {
        return nearEdge && farEdge ? std::optional<double>(*nearEdge + *farEdge) : std::nullopt;
    }
};

TiltedEdges EdgesAt(double distance, double halfAngle, double tilt)
{
    TiltedEdges edges;
    // A field of 180 degrees or more (a focal length of 0) has no edges at all.
    if (!(halfAngle >= 0 && halfAngle < std::numbers::pi / 2))
        return edges;
    const double reach = distance * std::sin(halfAngle);
    edges.nearEdge = Existing(reach / std::cos(tilt - halfAngle));
    if (tilt + halfAngle < std::numbers::pi / 2)
        edges.farEdge = Existing(reach / std::cos(tilt + halfAngle));
    return edges;
}

std::optional<double> Stretched(std::optional<double> height, double tilt)
{
    return height ? Existing(*height / std::cos(tilt)) : std::nullopt;
}

void FillTilt(const FovResult& fov, const PlanRequest& request, PlanColumn& column)
{
    const double tilt = Radians(request.tiltDeg);
    if (fov.closeUp) {
        // At the working distance the field is small: the tilt only stretches it.
        column.tilt.areaNear = Existing(column.areaHeight / (2 * std::cos(tilt)));
        column.tilt.areaFar = column.tilt.areaNear;
        column.tilt.areaHeight = Stretched(column.areaHeight, tilt);
        column.tilt.pixelHeight = Stretched(column.pixelHeight, tilt);
        column.tilt.mfovHeight = Stretched(column.mfovHeight, tilt);
        return;
    }
    const double distance = column.distanceMm;
    const TiltedEdges area = EdgesAt(distance, std::atan(column.areaHeight / (2 * distance)), tilt);
    column.tilt.areaNear = area.nearEdge;
    column.tilt.areaFar = area.farEdge;
    column.tilt.areaHeight = area.span();
    column.tilt.pixelHeight = EdgesAt(distance, std::atan(column.pixelHeight / (2 * distance)), tilt).span();
    if (column.mfovHeight)
        column.tilt.mfovHeight = EdgesAt(distance, request.mfov * fov.ifovV / 2, tilt).span();
}

std::optional<PlanDepthOfField> DepthOfFieldAt(const PlanSubject& subject, double distance)
{
    const std::optional<double> hyperfocal = HyperfocalMm(subject);
    if (!hyperfocal)
        return std::nullopt;
    const double f = subject.lens.focalLength;
    const double h = *hyperfocal;
    const std::optional<double> nearM = Existing(distance * (h - f) / (h + distance - 2 * f) / kMillimetresPerMetre);
    if (!nearM)
        return std::nullopt;
    PlanDepthOfField depth;
    depth.nearM = *nearM;
    if (distance < h)
        depth.farM = Existing(distance * (h - f) / (h - distance) / kMillimetresPerMetre);
    return depth;
}

// How a line camera samples a target that moves across its line.
std::optional<PlanColumnMoving> MovingAt(const CameraRecord& camera, const FovResult& fov, float speed,
                                         const PlanColumn& column)
{
    if (!fov.moving || !camera.isLineCamera())
        return std::nullopt;
    const double speedMm = static_cast<double>(speed) * kMillimetresPerMetre;
    PlanColumnMoving moving;
    moving.advance = speedMm / fov.measuringFrequency;
    moving.acrossLine = camera.pixelsV == 1.0f ? column.pixelHeight : column.pixelWidth;
    moving.gap = std::max(0.0, moving.advance - moving.acrossLine);
    moving.coverage = std::min(1.0, moving.acrossLine / moving.advance);
    moving.requiredFrequency = speedMm / moving.acrossLine;
    moving.maxAveragingWithoutGaps = std::floor(camera.maxFrequency / moving.requiredFrequency);
    return moving;
}

// Everything of a column after area and pixel.
void FillColumn(const PlanSubject& subject, const PlanRequest& request, const FovResult& fov, const DistanceResult& at,
                PlanColumn& column)
{
    column.distanceMm = at.distanceMm;
    column.areaWidth = at.targetWidth;
    column.areaHeight = at.targetHeight;
    column.pixelWidth = at.pixelWidth;
    column.pixelHeight = at.pixelHeight;
    const SpotSize spot = MeasurementSpot(fov, at, request.mfov);
    column.mfovWidth = Existing(spot.width);
    column.mfovHeight = Existing(spot.height);
    if (fov.moving) {
        const MovingMinimumSize widened = MovingMinimumSizes(fov, spot.width, spot.height);
        column.movingMinTargetWidth = Existing(widened.width);
        column.movingMinTargetHeight = Existing(widened.height);
    }
    FillTilt(fov, request, column);
    if (!fov.closeUp)
        column.depthOfField = DepthOfFieldAt(subject, column.distanceMm);
    if (request.targetSizeM)
        column.pixelsOnTarget =
            Existing(*request.targetSizeM * kMillimetresPerMetre / std::max(column.pixelWidth, column.pixelHeight));
    column.moving = MovingAt(subject.camera, fov, request.speed, column);
}

PlanColumn ColumnOf(const PlanSubject& subject, const PlanRequest& request, const FovResult& fov, float distanceM)
{
    PlanColumn column;
    if (fov.closeUp) {
        column.distanceM = subject.lens.minDistance;
        FillColumn(subject, request, fov, fov.columns[0], column);
        return column;
    }
    column.distanceM = distanceM;
    // The same comparison as the catalogue calculation's check, but the distance stays.
    column.belowMinimumDistance = distanceM < subject.lens.minDistance;
    const DistanceResult at = CatalogueDistanceColumn(fov, subject.camera, ColumnMillimetres(distanceM));
    FillColumn(subject, request, fov, at, column);
    return column;
}

void FillOptics(const PlanSubject& subject, const PlanRequest& request, const FovResult& fov, PlanResult& plan)
{
    plan.ifovHMrad = Existing(fov.ifovH * kMilliradiansPerRadian);
    plan.ifovVMrad = Existing(fov.ifovV * kMilliradiansPerRadian);
    plan.distanceToSpotPixel = Existing(DistanceToSpotRatio(fov, 1));
    plan.distanceToSpotMfov = Existing(DistanceToSpotRatio(fov, request.mfov));
    if (const std::optional<double> hyperfocal = HyperfocalMm(subject))
        plan.hyperfocalM = *hyperfocal / kMillimetresPerMetre;

    const double wavelengthUm =
        (static_cast<double>(subject.lens.spectralMin) + static_cast<double>(subject.lens.spectralMax)) / 2;
    plan.airyDiameterUm = Existing(kAiryFactor * wavelengthUm * subject.lens.fNumber);
    if (plan.airyDiameterUm)
        plan.airyToPitch =
            Existing(*plan.airyDiameterUm / (LargerPixelSize(subject.camera) * kMicrometresPerMillimetre));

    if (request.targetSizeM) {
        const double pixelSpan = 2 * std::tan(std::max(fov.ifovH, fov.ifovV) / 2);
        const double size = *request.targetSizeM;
        PlanRecognition recognition{size, size / (kDetectionPixels * pixelSpan),
                                    size / (kRecognitionPixels * pixelSpan),
                                    size / (kIdentificationPixels * pixelSpan)};
        if (pixelSpan > 0 && std::isfinite(recognition.detectionM) && std::isfinite(recognition.identificationM))
            plan.recognition = recognition;
    }
}

} // namespace

PlanColumn CalculatePlanColumn(const PlanSubject& subject, const PlanRequest& request, float distanceM)
{
    return ColumnOf(subject, request, PairFov(subject, request), distanceM);
}

PlanResult CalculatePlan(const PlanSubject& subject, const PlanRequest& request)
{
    const FovResult fov = PairFov(subject, request);
    PlanResult plan;
    plan.subject = subject;
    plan.request = request;
    plan.fov = fov;
    plan.closeUp = fov.closeUp;
    plan.mfov = request.mfov;
    plan.tiltDeg = request.tiltDeg;
    plan.minDistanceM = subject.lens.minDistance;
    plan.targetSizeM = request.targetSizeM;
    // A close-up lens has no angles of its own: its figures come from the magnification.
    if (!fov.closeUp)
        FillOptics(subject, request, fov, plan);
    if (fov.moving)
        plan.moving = PlanMoving{request.speed, request.averaging, fov.measuringFrequency};

    if (fov.closeUp)
        plan.columns.push_back(ColumnOf(subject, request, fov, subject.lens.minDistance));
    else
        for (float distance : request.distancesOrDefault())
            plan.columns.push_back(ColumnOf(subject, request, fov, distance));
    plan.notes = PlanFigureNotes(plan);
    return plan;
}
