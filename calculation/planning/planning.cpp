// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planning.h"

#include "calculation/fov/cataloguefov.h"
#include "calculation/planning/airtransmission.h"
#include "calculation/planning/angleunits.h"
#include "calculation/planning/linescan.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/planning/pairfov.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/tiltedview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kMilliradiansPerRadian = 1000;
// Diameter of the Airy disc to its first dark ring: 2.44 wavelengths times the F-number.
constexpr double kAiryFactor = 2.44;
// The pinhole field may be larger than a thin lens's by this share before a note says so.
constexpr double kThinLensShare = 0.01;

std::optional<double> Existing(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Depth of field is set against the sharper of the two limits a pair has: the smaller pixel
// pitch, or the Airy disc where diffraction blurs more than a pixel.
double SmallerPitch(const PairOptics& optics)
{
    return std::min(optics.pitchH, optics.pitchV);
}

// 2.44 lambda N at the middle of the lens's spectral range, in mm.
double AiryDiameter(const PlanSubject& subject)
{
    const double wavelengthMm =
        (static_cast<double>(subject.lens.spectralMin) + static_cast<double>(subject.lens.spectralMax)) / 2
        / kMicrometresPerMillimetre;
    return kAiryFactor * wavelengthMm * subject.lens.fNumber;
}

double BlurLimit(const PlanSubject& subject, const PairOptics& optics)
{
    const double airy = AiryDiameter(subject);
    return std::max(SmallerPitch(optics), std::isfinite(airy) ? airy : 0.0);
}

// Hyperfocal distance in mm, H = f'^2 / (N c) + f'.
std::optional<double> HyperfocalMm(const PlanSubject& subject, const PairOptics& optics)
{
    const double f = optics.effectiveFocal;
    const double hyperfocal = f * f / (subject.lens.fNumber * BlurLimit(subject, optics)) + f;
    return hyperfocal > f ? Existing(hyperfocal) : std::nullopt;
}

std::optional<PlanDepthOfField> DepthOfFieldAt(const PlanSubject& subject, const PairOptics& optics, double distance)
{
    const std::optional<double> hyperfocal = HyperfocalMm(subject, optics);
    if (!hyperfocal)
        return std::nullopt;
    const double f = optics.effectiveFocal;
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

// The sensor's half height and the tilted view of a column: the tilt runs along the sensor's
// height.
TiltedView ViewAt(const PairOptics& optics, double distance, double tiltDeg)
{
    return TiltedView(distance, Radians(tiltDeg), optics.effectiveFocal);
}

void FillTilt(const PairOptics& optics, const FovResult& fov, const PlanRequest& request, PlanColumn& column)
{
    const double tilt = Radians(request.tiltDeg);
    if (fov.closeUp) {
        // At the working distance the field is small: the tilt only stretches it.
        auto stretched = [tilt](std::optional<double> height) {
            return height ? Existing(*height / std::cos(tilt)) : std::nullopt;
        };
        column.tilt.areaNear = Existing(column.areaHeight / (2 * std::cos(tilt)));
        column.tilt.areaFar = column.tilt.areaNear;
        column.tilt.areaHeight = stretched(column.areaHeight);
        column.tilt.pixelHeight = stretched(column.pixelHeight);
        column.tilt.mfovHeight = stretched(column.mfovHeight);
        return;
    }
    // A lens of focal length 0 would see 180 degrees: no edges at all.
    if (!(optics.effectiveFocal > 0))
        return;
    const TiltedView view = ViewAt(optics, column.distanceMm, request.tiltDeg);
    const double edge = optics.pixelsV * optics.pitchV / 2; // the sensor's half height
    const double pitch = optics.pitchV;
    const SpotPixels spot = SpotPixelsOf(optics, request.mfov);
    const double spotAlong = spot.alongHeight * pitch;
    const double pixelAcross = optics.pitchH;
    const double spotAcross = spot.alongWidth * optics.pitchH;

    PlanTilt& t = column.tilt;
    t.areaNear = Existing(-view.positionAt(-edge));
    t.areaFar = Existing(view.positionAt(edge));
    t.areaHeight = Existing(view.alongBetween(-edge, edge));
    t.pixelHeight = Existing(view.alongBetween(-pitch / 2, pitch / 2));
    t.pixelNear = Existing(view.alongBetween(-edge, -edge + pitch));
    t.pixelFar = Existing(view.alongBetween(edge - pitch, edge));
    t.pixelAcrossNear = Existing(view.acrossAt(-edge + pitch / 2, pixelAcross));
    t.pixelAcrossCentre = Existing(view.acrossAt(0, pixelAcross));
    t.pixelAcrossFar = Existing(view.acrossAt(edge - pitch / 2, pixelAcross));
    if (column.mfovHeight) {
        t.mfovHeight = Existing(view.alongBetween(-spotAlong / 2, spotAlong / 2));
        t.mfovNear = Existing(view.alongBetween(-edge, -edge + spotAlong));
        t.mfovFar = Existing(view.alongBetween(edge - spotAlong, edge));
        t.mfovAcrossNear = Existing(view.acrossAt(-edge + spotAlong / 2, spotAcross));
        t.mfovAcrossCentre = Existing(view.acrossAt(0, spotAcross));
        t.mfovAcrossFar = Existing(view.acrossAt(edge - spotAlong / 2, spotAcross));
    }
    const double width = optics.pixelsH * optics.pitchH;
    t.widthNear = Existing(view.acrossAt(-edge, width));
    t.widthFar = Existing(view.acrossAt(edge, width));
}

// The footprint across a line camera's line: a horizontal line's pixels lie along the tilt,
// so the tilt stretches them; a vertical line's lie across it, untouched at the centre.
double AcrossLineFootprint(const PairOptics& optics, const PlanColumn& column)
{
    if (optics.horizontalLine())
        return column.tilt.pixelHeight.value_or(column.pixelHeight);
    return column.pixelWidth;
}

std::optional<PlanColumnMoving> MovingAt(const PlanSubject& subject, const PairOptics& optics, const FovResult& fov,
                                         const PlanRequest& request, const PlanColumn& column)
{
    if (!fov.moving || !subject.camera.isLineCamera())
        return std::nullopt;
    LineScanInputs inputs;
    inputs.model = request.sampling;
    inputs.speed = static_cast<double>(request.speed) * kMillimetresPerMetre;
    inputs.maxFrequency = subject.camera.maxFrequency;
    inputs.averaging = request.averaging;
    inputs.footprint = AcrossLineFootprint(optics, column);
    inputs.detail = request.detail;
    const LineScanSampling sampling = SampleLineScan(inputs);
    PlanColumnMoving moving;
    moving.advance = sampling.advance;
    moving.acrossLine = inputs.footprint;
    moving.gap = sampling.gap;
    moving.coverage = sampling.coverage;
    moving.smear = sampling.smear;
    moving.smallestTarget = sampling.smallestTarget;
    moving.requiredFrequency = sampling.requiredFrequency;
    moving.maxAveragingWithoutGaps = sampling.maxAveragingWithoutGaps;
    moving.maxAveragingForDetail = sampling.maxAveragingForDetail;
    return moving;
}

// What a moving target's value measures: a line camera's spot along its line by the smear
// and gap across it; an area camera's spot with the results window's blur 2 N v / f added along the
// motion, which runs along the sensor's height as the finder mounts a camera.
void FillMovingTarget(const PairOptics& optics, const FovResult& fov, PlanColumn& column)
{
    if (!fov.moving || !column.mfovWidth || !column.mfovHeight)
        return;
    if (column.moving) {
        const bool horizontal = optics.horizontalLine();
        column.movingMinTargetWidth = horizontal ? *column.mfovWidth : column.moving->smallestTarget;
        column.movingMinTargetHeight = horizontal ? column.moving->smallestTarget : *column.mfovHeight;
        return;
    }
    column.movingMinTargetWidth = column.mfovWidth;
    column.movingMinTargetHeight = Existing(*column.mfovHeight + fov.motionBlur);
}

// What the site adds at a column: the camera's place above a floor, the air, the cameras
// needed across a wide target.
void FillSite(const PlanSubject& subject, const PlanRequest& request, PlanColumn& column)
{
    if (request.tiltDeg != 0) {
        const MountingGeometry mounting = MountingOfView(column.distanceM, request.tiltDeg);
        column.mountingHeightM = mounting.heightM;
        column.horizontalM = mounting.horizontalM;
    }
    column.airTransmission = AirTransmission(subject.lens, request.site.air, column.distanceM);
    if (const std::optional<CamerasAcross>& across = request.site.across) {
        // Neighbours overlap by one measurement spot unless told otherwise, over the whole
        // field: under a tilt its narrowest width, at the near edge, counts. A line camera
        // lays its line across the target, as the finder mounts it.
        const PairOptics optics = OpticsOf(subject);
        const bool verticalLine = optics.verticalLine();
        column.camerasAcrossOverlap =
            across->overlap.value_or((verticalLine ? column.mfovHeight : column.mfovWidth).value_or(0));
        const double field = verticalLine ? column.areaHeight : column.tilt.widthNear.value_or(column.areaWidth);
        column.camerasAcrossField = field;
        column.camerasAcross = FitCamerasAcross(across->width, field, column.camerasAcrossOverlap);
        column.camerasAcrossImpossible = !column.camerasAcross;
    }
}

// Everything of a column after area and pixel.
void FillColumn(const PlanSubject& subject, const PlanRequest& request, const FovResult& fov, const DistanceResult& at,
                PlanColumn& column)
{
    const PairOptics optics = OpticsOf(subject);
    column.distanceMm = at.distanceMm;
    column.areaWidth = at.targetWidth;
    column.areaHeight = at.targetHeight;
    column.pixelWidth = at.pixelWidth;
    column.pixelHeight = at.pixelHeight;
    const SpotSize spot = fov.closeUp ? CloseUpSpot(optics, at.pixelWidth, at.pixelHeight, request.mfov)
                                      : MeasurementSpot(optics, column.distanceMm, request.mfov);
    column.mfovWidth = Existing(spot.width);
    column.mfovHeight = Existing(spot.height);
    FillTilt(optics, fov, request, column);
    if (!fov.closeUp) {
        column.depthOfField = DepthOfFieldAt(subject, optics, column.distanceMm);
        const double share = optics.focalLength / column.distanceMm;
        if (share > kThinLensShare && share < 1)
            column.thinLensShare = share;
        const double airy = AiryDiameter(subject);
        if (airy > SmallerPitch(optics))
            column.diffractionDetail = Existing(airy * column.distanceMm / optics.effectiveFocal);
    }
    if (request.targetSizeM)
        column.pixelsOnTarget =
            Existing(*request.targetSizeM * kMillimetresPerMetre / std::max(column.pixelWidth, column.pixelHeight));
    column.moving = MovingAt(subject, optics, fov, request, column);
    FillMovingTarget(optics, fov, column);
    FillSite(subject, request, column);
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

// The tilt runs along the sensor's height; the half angles are those of the area's f'.
void FillIncidence(const PairOptics& optics, const PlanRequest& request, PlanResult& plan)
{
    const double tilt = Radians(request.tiltDeg);
    const double halfAlong = std::atan(optics.pixelsV * optics.pitchV / 2 / optics.effectiveFocal);
    const double halfAcross = std::atan(optics.pixelsH * optics.pitchH / 2 / optics.effectiveFocal);
    if (!(halfAlong >= 0 && halfAlong < std::numbers::pi / 2 && halfAcross >= 0 && halfAcross < std::numbers::pi / 2))
        return;
    plan.nearEdgeIncidenceDeg = Degrees(std::fabs(tilt - halfAlong));
    if (tilt + halfAlong < std::numbers::pi / 2)
        plan.farEdgeIncidenceDeg = Degrees(tilt + halfAlong);
    plan.cornerIncidenceDeg = Existing(Degrees(CornerIncidence(tilt, halfAlong, halfAcross)));
}

void FillOptics(const PlanSubject& subject, const PlanRequest& request, PlanResult& plan)
{
    const PairOptics optics = OpticsOf(subject);
    plan.effectiveFocal = Existing(optics.effectiveFocal);
    plan.ifovHMrad = Existing(PixelAngle(optics.pitchH, optics.effectiveFocal) * kMilliradiansPerRadian);
    plan.ifovVMrad = Existing(PixelAngle(optics.pitchV, optics.effectiveFocal) * kMilliradiansPerRadian);
    plan.distanceToSpotPixel = Existing(DistanceToSpotRatio(optics, 1));
    plan.distanceToSpotMfov = Existing(DistanceToSpotRatio(optics, request.mfov));
    if (const std::optional<double> hyperfocal = HyperfocalMm(subject, optics))
        plan.hyperfocalM = *hyperfocal / kMillimetresPerMetre;
    plan.blurLimitUm = Existing(BlurLimit(subject, optics) * kMicrometresPerMillimetre);

    plan.airyDiameterUm = Existing(AiryDiameter(subject) * kMicrometresPerMillimetre);
    if (plan.airyDiameterUm)
        plan.airyToPitch = Existing(*plan.airyDiameterUm / (SmallerPitch(optics) * kMicrometresPerMillimetre));
    FillIncidence(optics, request, plan);

    if (request.targetSizeM) {
        // The larger pixel footprint a metre away: the target spans the fewest pixels there.
        const double perMetre = std::max(optics.pitchH, optics.pitchV) / optics.effectiveFocal;
        const double size = *request.targetSizeM;
        const RecognitionCriteria& criteria = request.criteria;
        PlanRecognition recognition{criteria, size, size / (criteria.detection * perMetre),
                                    size / (criteria.recognition * perMetre),
                                    size / (criteria.identification * perMetre)};
        if (perMetre > 0 && std::isfinite(recognition.detectionM) && std::isfinite(recognition.identificationM))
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
        FillOptics(subject, request, plan);
    if (fov.moving)
        plan.moving = PlanMoving{request.speed, request.averaging, fov.measuringFrequency};
    if (request.tiltDeg != 0)
        plan.depressionDeg = 90 - request.tiltDeg;
    if (request.site.window)
        plan.window = WindowFootprintOf(subject, OpticsOf(subject), *request.site.window);
    plan.airModelled = AirTransmissionModelled(subject.lens);

    if (fov.closeUp)
        plan.columns.push_back(ColumnOf(subject, request, fov, subject.lens.minDistance));
    else
        for (float distance : request.distancesOrDefault())
            plan.columns.push_back(ColumnOf(subject, request, fov, distance));
    plan.notes = PlanFigureNotes(plan);
    return plan;
}

std::optional<PlanDistanceProblem> PlanDistanceProblemAt(const PlanSubject& subject, float distanceM)
{
    if (subject.fit == LensFit::CloseUp)
        return std::nullopt;
    const double focal = subject.lens.focalLength;
    if (static_cast<double>(distanceM) * kMillimetresPerMetre <= focal)
        return PlanDistanceProblem{distanceM, focal};
    return std::nullopt;
}
