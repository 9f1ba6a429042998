// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/pairview.h"

#include "calculation/planning/angleunits.h"
#include "calculation/planning/linescan.h"
#include "calculation/planning/tiltedview.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A fitting range that reaches past 100 km is open: no installation is that far.
constexpr double kFarthestSearchedMm = 1e8;
constexpr int kBisections = 64;

// The sensor's axis along the target's height (the tilt) and the one across it.
struct Axes
{
    double pitchAlong, pixelsAlong, spotAlong;
    double pitchAcross, pixelsAcross, spotAcross;
    double closeUpFootprintAlong, closeUpFootprintAcross, closeUpAreaAlong, closeUpAreaAcross;
};

Axes AxesOf(const PairGeometry& g, CameraOrientation orientation)
{
    const PairOptics& o = g.optics;
    const SpotPixels spot = SpotPixelsOf(o, g.task.mfov);
    if (orientation == CameraOrientation::Normal)
        return {o.pitchV,
                o.pixelsV,
                spot.alongHeight,
                o.pitchH,
                o.pixelsH,
                spot.alongWidth,
                g.closeUpPixelHeight,
                g.closeUpPixelWidth,
                g.closeUpAreaHeight,
                g.closeUpAreaWidth};
    return {o.pitchH,         o.pixelsH,           spot.alongWidth,      o.pitchV,           o.pixelsV,
            spot.alongHeight, g.closeUpPixelWidth, g.closeUpPixelHeight, g.closeUpAreaWidth, g.closeUpAreaHeight};
}

// What one value of a line camera spans along the motion, from its footprint there.
double Smear(const PairGeometry& g, double footprint)
{
    LineScanInputs inputs;
    inputs.model = g.task.sampling;
    inputs.speed = static_cast<double>(g.task.speed) * kMillimetresPerMetre;
    inputs.maxFrequency = g.maxFrequency;
    inputs.averaging = g.task.averaging;
    inputs.footprint = footprint;
    return SampleLineScan(inputs).smallestTarget;
}

// The spot against what it must meet; fills the view's last three members.
void JudgeSpot(const PairGeometry& g, double along, double across, PairView& view)
{
    const MeasuringTask& t = g.task;
    view.spotAlongHeight = along;
    view.spotAlongWidth = across;
    if (t.detail) {
        view.spotFits = AtMost(along, *t.detail) && AtMost(across, *t.detail);
        view.spotRatio = std::max(along, across) / *t.detail;
    } else {
        // Without a detail the spot must lie on the target.
        view.spotFits = AtMost(along, t.targetHeight) && AtMost(across, t.targetWidth);
        view.spotRatio = std::max(along / t.targetHeight, across / t.targetWidth);
    }
    if (std::isnan(view.spotRatio))
        view.spotFits = false;
}

void JudgeCamerasAcross(const PairGeometry& g, double fieldAcross, double spotAcross, PairView& view, bool& covered);

PairView CloseUpView(const PairGeometry& g, const Axes& a)
{
    // At the working distance the field is small: the tilt only stretches the target's height.
    const double stretch = 1 / std::cos(Radians(g.task.tiltDeg));
    PairView view;
    const bool alongCovered = g.sweeps() || AtMost(g.task.targetHeight / stretch, a.closeUpAreaAlong);
    bool acrossCovered = AtMost(g.task.targetWidth, a.closeUpAreaAcross);
    view.acrossShare = a.closeUpAreaAcross / g.task.targetWidth - 1;
    if (g.task.site.across)
        JudgeCamerasAcross(g, a.closeUpAreaAcross, a.spotAcross * a.closeUpFootprintAcross, view, acrossCovered);
    view.covers = alongCovered && acrossCovered;
    view.alongShare = g.sweeps() ? kInfinity : a.closeUpAreaAlong * stretch / g.task.targetHeight - 1;
    view.coverMargin = std::min(view.acrossShare, view.alongShare);
    double along = a.spotAlong * a.closeUpFootprintAlong * stretch;
    if (g.sweeps()) {
        view.staticAlongHeight = a.closeUpFootprintAlong * stretch;
        along = Smear(g, view.staticAlongHeight);
    } else {
        view.staticAlongHeight = along;
        if (g.moving)
            along += g.motionBlur;
    }
    JudgeSpot(g, along, a.spotAcross * a.closeUpFootprintAcross, view);
    return view;
}

// Several cameras side by side cover the width across: the field across at its narrowest,
// neighbours overlapping by the spot across unless told otherwise. Fills the across side.
void JudgeCamerasAcross(const PairGeometry& g, double fieldAcross, double spotAcross, PairView& view, bool& covered)
{
    const CamerasAcross& across = *g.task.site.across;
    view.cameras = FitCamerasAcross(across.width, fieldAcross, across.overlap.value_or(spotAcross));
    covered = view.cameras && (!across.maxCameras || view.cameras->cameras <= *across.maxCameras);
    // The cameras take up the width: only a count beyond the limit leaves no room.
    view.acrossShare = covered ? kInfinity : -1;
}

} // namespace

bool AtMost(double value, double limit)
{
    return value <= limit + std::fabs(limit) * kFitTolerance;
}

PairGeometry GeometryOf(const PlanSubject& subject, const FovResult& fov, const MeasuringTask& task)
{
    PairGeometry g;
    g.optics = OpticsOf(subject);
    g.task = task;
    g.maxFrequency = subject.camera.maxFrequency;
    g.moving = fov.moving;
    g.motionBlur = fov.moving ? fov.motionBlur : 0;
    g.closeUp = fov.closeUp;
    if (fov.closeUp) {
        g.closeUpPixelWidth = fov.columns[0].pixelWidth;
        g.closeUpPixelHeight = fov.columns[0].pixelHeight;
        g.closeUpAreaWidth = fov.columns[0].targetWidth;
        g.closeUpAreaHeight = fov.columns[0].targetHeight;
    }
    return g;
}

PairView ViewPair(const PairGeometry& g, CameraOrientation orientation, double distanceMm)
{
    const Axes a = AxesOf(g, orientation);
    if (g.closeUp)
        return CloseUpView(g, a);
    const MeasuringTask& t = g.task;
    const TiltedView view(distanceMm, Radians(t.tiltDeg), g.optics.effectiveFocal);
    const double fieldAcross = a.pixelsAcross * a.pitchAcross;
    PairView result;
    if (g.sweeps()) {
        // The line sits at the centre row; the motion carries the target's height past it.
        const TiltedView::Point centre = view.at(0);
        const double width = centre.across(fieldAcross);
        const double spotAcross = centre.across(a.spotAcross * a.pitchAcross);
        result.covers = AtMost(t.targetWidth, width);
        result.acrossShare = width / t.targetWidth - 1;
        if (t.site.across)
            JudgeCamerasAcross(g, width, spotAcross, result, result.covers);
        result.alongShare = kInfinity;
        result.coverMargin = result.acrossShare;
        const double footprint = view.at(a.pitchAlong / 2).position() - view.at(-a.pitchAlong / 2).position();
        result.staticAlongHeight = footprint;
        JudgeSpot(g, Smear(g, footprint), spotAcross, result);
        return result;
    }
    const double halfAlong = a.pixelsAlong * a.pitchAlong / 2;
    const double farEnd = view.imageOf(t.targetHeight / 2);
    const double nearEnd = view.imageOf(-t.targetHeight / 2);
    const double reach = std::max(farEnd, -nearEnd);
    const TiltedView::Point far = view.at(farEnd);
    const double widthAtNearEnd = view.at(nearEnd).across(fieldAcross);
    const bool alongCovered = std::isfinite(reach) && AtMost(reach, halfAlong);
    bool acrossCovered = std::isfinite(widthAtNearEnd) && AtMost(t.targetWidth, widthAtNearEnd);
    result.alongShare = std::isfinite(reach) ? halfAlong / reach - 1 : -1;
    result.acrossShare = std::isfinite(widthAtNearEnd) ? widthAtNearEnd / t.targetWidth - 1 : -1;
    // The spot at the target's far end, the worst place: its outer edge on the target's edge.
    double along = far.position() - view.at(farEnd - a.spotAlong * a.pitchAlong).position();
    const double across = far.across(a.spotAcross * a.pitchAcross);
    if (t.site.across && std::isfinite(widthAtNearEnd))
        JudgeCamerasAcross(g, widthAtNearEnd, across, result, acrossCovered);
    result.covers = alongCovered && acrossCovered;
    result.coverMargin = std::min(result.alongShare, result.acrossShare);
    result.staticAlongHeight = along;
    if (g.moving)
        along += g.motionBlur;
    JudgeSpot(g, along, across, result);
    return result;
}

bool SpotFitsWithMotion(const PairGeometry& g, const PairView& view)
{
    // The spot along the height as ViewPair() and CloseUpView() widen it.
    double along = view.staticAlongHeight;
    if (g.sweeps())
        along = Smear(g, view.staticAlongHeight);
    else if (g.moving)
        along += g.motionBlur;
    PairView judged = view;
    JudgeSpot(g, along, view.spotAlongWidth, judged);
    return judged.spotFits;
}

std::optional<DistanceRange> FittingRange(const PairGeometry& g, CameraOrientation orientation, double lensMinimumMm)
{
    if (g.closeUp)
        return DistanceRange{lensMinimumMm, lensMinimumMm};
    // A lens images nothing at or inside its focal length.
    const double lowest = std::max(lensMinimumMm, g.optics.focalLength * (1 + kFitTolerance));
    auto covers = [&](double d) { return ViewPair(g, orientation, d).covers; };
    auto meets = [&](double d) { return ViewPair(g, orientation, d).spotFits; };

    double nearest = lowest;
    double farthest = kInfinity;
    // Several cameras across change their count with the distance: no straight line then.
    if (g.task.tiltDeg == 0 && !g.sweeps() && !g.task.site.across) {
        // Every size grows linearly with the distance and the motion's part stays: the two
        // views at 1 m and 2 m give each bound.
        const double d1 = kMillimetresPerMetre;
        const double d2 = 2 * kMillimetresPerMetre;
        const Axes a = AxesOf(g, orientation);
        const double alongPerMm = a.pixelsAlong * a.pitchAlong / g.optics.effectiveFocal;
        const double acrossPerMm = a.pixelsAcross * a.pitchAcross / g.optics.effectiveFocal;
        nearest = std::max(nearest, g.task.targetWidth / acrossPerMm);
        if (!g.sweeps())
            nearest = std::max(nearest, g.task.targetHeight / alongPerMm);
        const PairView v1 = ViewPair(g, orientation, d1);
        const PairView v2 = ViewPair(g, orientation, d2);
        const double limitAlong = g.task.detail.value_or(g.task.targetHeight);
        const double limitAcross = g.task.detail.value_or(g.task.targetWidth);
        const std::pair<double, double> sides[] = {
            {(v2.spotAlongHeight - v1.spotAlongHeight) / (d2 - d1), limitAlong - v1.spotAlongHeight},
            {(v2.spotAlongWidth - v1.spotAlongWidth) / (d2 - d1), limitAcross - v1.spotAlongWidth},
        };
        for (const auto& [growth, room] : sides)
            if (growth > 0 && std::isfinite(growth))
                farthest = std::min(farthest, d1 + room / growth);
    } else {
        // Under a tilt the sizes bend, and a swept line's gaps close with the distance; the
        // field holds the target from some distance on and the spot meets the detail up to
        // another, each found by halving.
        if (!covers(nearest)) {
            double outer = nearest;
            while (!covers(outer)) {
                outer *= 2;
                if (outer > kFarthestSearchedMm)
                    return std::nullopt;
            }
            double inner = outer / 2 < nearest ? nearest : outer / 2;
            for (int i = 0; i < kBisections; ++i) {
                const double middle = (inner + outer) / 2;
                (covers(middle) ? outer : inner) = middle;
            }
            nearest = outer;
        }
        if (!meets(nearest))
            return std::nullopt;
        double outer = nearest;
        while (meets(outer) && outer <= kFarthestSearchedMm)
            outer *= 2;
        if (outer <= kFarthestSearchedMm) {
            double inner = std::max(nearest, outer / 2);
            for (int i = 0; i < kBisections; ++i) {
                const double middle = (inner + outer) / 2;
                (meets(middle) ? inner : outer) = middle;
            }
            farthest = inner;
        }
    }
    if (!(farthest >= nearest * (1 - kFitTolerance)))
        return std::nullopt;
    return DistanceRange{nearest, farthest};
}
