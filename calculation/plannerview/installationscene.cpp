// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/installationscene.h"

#include "calculation/plannerview/installationtexts.h"
#include "calculation/planning/angleunits.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/mountinggeometry.h"
#include "calculation/planning/tiltedview.h"
#include "calculation/quantity/quantitytext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Decimals at the least, as the figure list writes the same quantities.
constexpr int kDistanceDecimals = 2;
constexpr int kAngleDecimals = 1;
constexpr int kFieldDecimals = 1;
constexpr int kSpotDecimals = 2;
// Beyond the horizon the far ray and the footprint are drawn this far past the target's
// centre, in distances along the view: far enough to read as running on.
constexpr double kOpenReach = 1.0;

double Finite(std::optional<double> value, double otherwise)
{
    return value && std::isfinite(*value) ? *value : otherwise;
}

// Everything the views share: the column at the task distance and how its texts are written.
struct SceneInput
{
    const PlanResult& plan;
    const PlanColumn& column;
    const MeasuringTask& task;
    UnitSystem units;
    Language language;

    std::string text(InstallationText id) const { return InstallationTextOf(id, language); }
    std::string filled(InstallationText id, std::initializer_list<std::string_view> values) const
    {
        return FillTemplate(text(id), values);
    }
    // Lengths on the target in mm, distances from the camera in m.
    std::string length(double mm, int decimals = kFieldDecimals) const
    {
        return QuantityText(QuantityKind::Length, mm, units, decimals + (plan.closeUp ? 1 : 0));
    }
    std::string spot(double mm) const { return length(mm, kSpotDecimals); }
    std::string distance(double mm) const
    {
        return QuantityText(QuantityKind::Distance, mm / kMillimetresPerMetre, units, kDistanceDecimals);
    }
    std::string angle(double degrees) const
    {
        return QuantityText(QuantityKind::Angle, degrees, units, kAngleDecimals);
    }

    double distanceMm() const { return column.distanceMm; }
    // The target as the top view shows it: across the view the whole width the cameras
    // across cover, where one is given.
    double targetAcross() const { return task.site.across ? task.site.across->width : task.targetWidth; }
    double targetAlong() const { return task.targetHeight; }
    std::string n() const { return std::to_string(plan.mfov); }
};

// The mounting positions across the view, centred: one camera, or the cameras the plan
// counts at their spacing.
std::vector<double> CameraOffsets(const PlanColumn& column)
{
    std::vector<double> offsets;
    const int cameras = column.camerasAcross ? column.camerasAcross->cameras : 1;
    const double spacing = column.camerasAcross ? column.camerasAcross->spacing.value_or(0) : 0;
    for (int k = 0; k < cameras; ++k)
        offsets.push_back((k - (cameras - 1) / 2.0) * spacing);
    return offsets;
}

void Include(SceneView& view, ScenePoint point)
{
    view.lowest = {std::min(view.lowest.x, point.x), std::min(view.lowest.y, point.y)};
    view.highest = {std::max(view.highest.x, point.x), std::max(view.highest.y, point.y)};
}

void IncludeAll(SceneView& view)
{
    for (const SceneLine& line : view.lines) {
        Include(view, line.from);
        Include(view, line.to);
    }
    for (const SceneOutline& outline : view.outlines)
        for (const ScenePoint& corner : outline.corners)
            Include(view, corner);
    for (const SceneCamera& camera : view.cameras)
        Include(view, camera.at);
}

// About a quarter of the view's width, rounded down to 1, 2 or 5 times a power of ten of the
// system's distance unit (m or ft).
SceneScaleBar ScaleBarOf(const SceneView& view, UnitSystem units)
{
    const double shown =
        ShownValue(QuantityKind::Distance, (view.highest.x - view.lowest.x) / kMillimetresPerMetre / 4, units);
    if (!(shown > 0) || !std::isfinite(shown))
        return {};
    const double power = std::pow(10.0, std::floor(std::log10(shown)));
    const double leading = shown / power;
    const double round = (leading >= 5 ? 5 : leading >= 2 ? 2 : 1) * power;
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(round) + 1e-9)));
    return SceneScaleBar{BaseValue(QuantityKind::Distance, round, units) * kMillimetresPerMetre,
                         FixedText(round, decimals) + " " + UnitSymbol(QuantityKind::Distance, units)};
}

void Finish(SceneView& view, UnitSystem units)
{
    IncludeAll(view);
    view.scaleBar = ScaleBarOf(view, units);
}

SceneOutline Rectangle(double left, double bottom, double right, double top, SceneStroke stroke)
{
    return SceneOutline{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}, stroke};
}

// The sentences joined by a space, the empty ones left out.
std::string Sentences(const std::vector<std::string>& sentences)
{
    std::string joined;
    for (const std::string& sentence : sentences) {
        if (sentence.empty())
            continue;
        if (!joined.empty())
            joined.push_back(' ');
        joined.append(sentence);
    }
    return joined;
}

// The cameras-across sentence of the text alternative, where a width across is given.
std::string CamerasSentence(const SceneInput& in)
{
    if (!in.task.site.across)
        return {};
    const std::string width = in.length(in.task.site.across->width);
    const std::optional<CamerasAcrossFit>& fit = in.column.camerasAcross;
    if (!fit)
        return in.filled(InstallationText::NoCamerasAcross, {width});
    if (fit->cameras == 1)
        return in.filled(InstallationText::OneCameraAcross, {width});
    return in.filled(InstallationText::CamerasAcross,
                     {std::to_string(fit->cameras), width, in.length(fit->spacing.value_or(0)),
                      in.length(fit->overlap.value_or(0))});
}

// A camera above a floor, looking down at the tilt from the normal. x runs along the
// surface from the point below the camera, y up in the side view and across in the top view.
InstallationScene FloorScene(const SceneInput& in)
{
    InstallationScene scene;
    const PlanColumn& c = in.column;
    const PlanTilt& t = c.tilt;
    const MountingGeometry mounting = MountingOfView(c.distanceM, in.plan.tiltDeg);
    const double height = Finite(c.mountingHeightM, mounting.heightM) * kMillimetresPerMetre;
    const double centre = Finite(c.horizontalM, mounting.horizontalM) * kMillimetresPerMetre;
    const double depression = 90 - in.plan.tiltDeg;
    const double nearEdge = centre - Finite(t.areaNear, c.areaHeight / 2);
    const bool open = !t.areaFar || !std::isfinite(*t.areaFar);
    const double reach = centre + kOpenReach * in.distanceMm();
    const double farEdge = open ? reach : centre + *t.areaFar;
    const ScenePoint camera{0, height};

    // The footprint's width across at the far side; beyond the horizon where the drawing
    // stops, by the same pinhole view the figures use.
    const double widthNear = Finite(t.widthNear, c.areaWidth);
    double widthFar = Finite(t.widthFar, c.areaWidth);
    if (open && in.plan.effectiveFocal) {
        const PairOptics optics = OpticsOf(in.plan.subject);
        const TiltedView tilted(in.distanceMm(), Radians(in.plan.tiltDeg), *in.plan.effectiveFocal);
        widthFar = Finite(tilted.acrossAt(tilted.imageOf(farEdge - centre), optics.pixelsH * optics.pitchH), widthNear);
    }

    SceneView& side = scene.side;
    side.title = in.text(InstallationText::SideViewTitle);
    const double targetNear = centre - in.targetAlong() / 2;
    const double targetFar = centre + in.targetAlong() / 2;
    const double left = std::min({0.0, nearEdge, targetNear});
    const double right = std::max({farEdge, targetFar});
    const double margin = (right - left) * 0.05;
    side.lines.push_back({{left - margin, 0}, {right + margin, 0}, SceneStroke::Surface});
    side.lines.push_back({{0, 0}, camera, SceneStroke::Mounting});
    // The horizontal through the camera, against which the depression is given.
    const ScenePoint horizontal{std::max(centre, height) * 0.3, height};
    side.lines.push_back({camera, horizontal, SceneStroke::Mounting});
    side.lines.push_back({{targetNear, 0}, {targetFar, 0}, SceneStroke::Target});
    side.lines.push_back({camera, {centre, 0}, SceneStroke::Axis});
    side.lines.push_back({camera, {nearEdge, 0}, SceneStroke::FieldRay});
    if (open) {
        // The far ray runs along the horizontal or rises above it: drawn up to the reach.
        const PairOptics optics = OpticsOf(in.plan.subject);
        const double halfAlong =
            in.plan.effectiveFocal ? std::atan(optics.pixelsV * optics.pitchV / 2 / *in.plan.effectiveFocal) : 0;
        const double rise = std::clamp(halfAlong - Radians(depression), 0.0, Radians(45));
        side.lines.push_back({camera, {farEdge, height + farEdge * std::tan(rise)}, SceneStroke::FieldRay});
        side.labels.push_back({{farEdge, height}, in.text(InstallationText::BeyondHorizon), ScenePlace::Above});
    } else {
        side.lines.push_back({camera, {farEdge, 0}, SceneStroke::FieldRay});
    }
    const double spotNear = Finite(t.mfovNear, Finite(c.mfovHeight, 0));
    side.lines.push_back({{nearEdge, 0}, {nearEdge + spotNear, 0}, SceneStroke::Spot});
    side.labels.push_back(
        {{nearEdge, 0}, in.filled(InstallationText::SpotLabel, {in.spot(spotNear)}), ScenePlace::Above});
    const bool farSpot = !open && t.mfovFar && std::isfinite(*t.mfovFar);
    const double spotFar = Finite(t.mfovFar, 0);
    if (farSpot) {
        side.lines.push_back({{farEdge - spotFar, 0}, {farEdge, 0}, SceneStroke::Spot});
        side.labels.push_back(
            {{farEdge, 0}, in.filled(InstallationText::SpotLabel, {in.spot(spotFar)}), ScenePlace::Above});
    }
    side.cameras.push_back({camera, -depression});
    side.dimensions.push_back({camera, {0, 0}, in.distance(height), 1});
    side.dimensions.push_back({{std::min(0.0, nearEdge), 0}, {std::max(0.0, nearEdge), 0}, in.distance(nearEdge), 1});
    if (!open)
        side.dimensions.push_back({{0, 0}, {farEdge, 0}, in.distance(farEdge), 2});
    side.labels.push_back({{centre / 2, height / 2},
                           in.filled(InstallationText::AlongView, {in.distance(in.distanceMm())}),
                           ScenePlace::Right});
    side.labels.push_back(
        {horizontal, in.filled(InstallationText::BelowHorizontal, {in.angle(depression)}), ScenePlace::Right});
    Finish(side, in.units);

    SceneView& top = scene.top;
    top.title = in.text(InstallationText::TopViewTitle);
    const double across = in.targetAcross();
    top.outlines.push_back(Rectangle(targetNear, -across / 2, targetFar, across / 2, SceneStroke::Target));
    const std::vector<double> offsets = CameraOffsets(c);
    for (double y : offsets) {
        // Beyond the horizon the far side is where the drawing stops, not an edge: left open.
        top.outlines.push_back({{{farEdge, y - widthFar / 2},
                                 {nearEdge, y - widthNear / 2},
                                 {nearEdge, y + widthNear / 2},
                                 {farEdge, y + widthFar / 2}},
                                SceneStroke::Footprint,
                                open});
        top.cameras.push_back({{0, y}, 0});
    }
    top.lines.push_back({{0, offsets.front()}, {centre, offsets.front()}, SceneStroke::Axis});
    // The spot at both edges of the first camera's field.
    const double y0 = offsets.front();
    const double acrossNear = Finite(t.mfovAcrossNear, Finite(c.mfovWidth, 0));
    top.lines.push_back({{nearEdge, y0 - acrossNear / 2}, {nearEdge, y0 + acrossNear / 2}, SceneStroke::Spot});
    if (farSpot) {
        const double acrossFar = Finite(t.mfovAcrossFar, Finite(c.mfovWidth, 0));
        top.lines.push_back({{farEdge, y0 - acrossFar / 2}, {farEdge, y0 + acrossFar / 2}, SceneStroke::Spot});
    }
    top.dimensions.push_back({{nearEdge, y0 + widthNear / 2}, {nearEdge, y0 - widthNear / 2}, in.length(widthNear), 1});
    if (!open)
        top.dimensions.push_back({{farEdge, y0 - widthFar / 2}, {farEdge, y0 + widthFar / 2}, in.length(widthFar), 1});
    // The spacing between the last two cameras, away from the first one's widths and clear of
    // the cameras' bodies behind them.
    if (const std::size_t n = offsets.size(); n > 1)
        top.dimensions.push_back({{0, offsets[n - 1]},
                                  {0, offsets[n - 2]},
                                  in.filled(InstallationText::CamerasApart, {in.length(offsets[1] - offsets[0])}),
                                  2});
    top.labels.push_back({{centre, across / 2},
                          in.filled(InstallationText::TargetLabel, {in.length(across), in.length(in.targetAlong())}),
                          ScenePlace::Above});
    Finish(top, in.units);

    // In words: the side view, the spot, the top view and the cameras across.
    std::vector<std::string> words;
    words.push_back(open ? in.filled(InstallationText::SideFloorBeyondHorizon,
                                     {in.distance(height), in.angle(depression), in.distance(in.distanceMm()),
                                      in.distance(nearEdge)})
                         : in.filled(InstallationText::SideFloor,
                                     {in.distance(height), in.angle(depression), in.distance(in.distanceMm()),
                                      in.distance(nearEdge), in.distance(farEdge)}));
    words.push_back(farSpot
                        ? in.filled(InstallationText::SpotEdges, {in.n(), in.n(), in.spot(spotNear), in.spot(spotFar)})
                        : in.filled(InstallationText::SpotNearOnly, {in.n(), in.n(), in.spot(spotNear)}));
    words.push_back(open ? in.filled(InstallationText::TopFloorBeyondHorizon,
                                     {in.length(widthNear), in.length(across), in.length(in.targetAlong())})
                         : in.filled(InstallationText::TopFloor, {in.length(widthNear), in.length(widthFar),
                                                                  in.length(across), in.length(in.targetAlong())}));
    words.push_back(CamerasSentence(in));
    scene.description = Sentences(words);
    return scene;
}

// A camera facing the target plane: seen from the side with the plane edge on at the
// distance, then the plane face on (x across, y up) with the field and the target.
InstallationScene PlaneScene(const SceneInput& in)
{
    InstallationScene scene;
    scene.facingPlane = true;
    const PlanColumn& c = in.column;
    const double distance = in.distanceMm();
    const double fieldHeight = Finite(c.tilt.areaHeight, c.areaHeight);
    const double fieldWidth = c.areaWidth;
    const double half = fieldHeight / 2;
    const double reach = std::max(fieldHeight, in.targetAlong()) / 2 * 1.15;
    const double spotTop = Finite(c.tilt.mfovFar, Finite(c.mfovHeight, 0));
    const double spotBottom = Finite(c.tilt.mfovNear, spotTop);

    SceneView& side = scene.side;
    side.title = in.text(InstallationText::SideViewTitle);
    side.lines.push_back({{distance, -reach}, {distance, reach}, SceneStroke::Surface});
    side.lines.push_back({{distance, -in.targetAlong() / 2}, {distance, in.targetAlong() / 2}, SceneStroke::Target});
    side.lines.push_back({{0, 0}, {distance, 0}, SceneStroke::Axis});
    side.lines.push_back({{0, 0}, {distance, half}, SceneStroke::FieldRay});
    side.lines.push_back({{0, 0}, {distance, -half}, SceneStroke::FieldRay});
    side.lines.push_back({{distance, half - spotTop}, {distance, half}, SceneStroke::Spot});
    side.lines.push_back({{distance, -half}, {distance, -half + spotBottom}, SceneStroke::Spot});
    side.cameras.push_back({{0, 0}, 0});
    side.dimensions.push_back({{0, -reach}, {distance, -reach}, in.distance(distance), 1});
    side.dimensions.push_back({{distance, -half}, {distance, half}, in.length(fieldHeight), 1});
    side.labels.push_back(
        {{distance, reach}, in.filled(InstallationText::SpotLabel, {in.spot(spotTop)}), ScenePlace::Above});
    Finish(side, in.units);

    SceneView& top = scene.top;
    top.title = in.text(InstallationText::PlaneViewTitle);
    const double across = in.targetAcross();
    top.outlines.push_back(
        Rectangle(-across / 2, -in.targetAlong() / 2, across / 2, in.targetAlong() / 2, SceneStroke::Target));
    const std::vector<double> offsets = CameraOffsets(c);
    for (double x : offsets) {
        top.outlines.push_back(Rectangle(x - fieldWidth / 2, -half, x + fieldWidth / 2, half, SceneStroke::Footprint));
        // Where each camera's axis meets the plane.
        const double mark = std::min(fieldWidth, fieldHeight) * 0.04;
        top.lines.push_back({{x - mark, 0}, {x + mark, 0}, SceneStroke::Axis});
        top.lines.push_back({{x, -mark}, {x, mark}, SceneStroke::Axis});
    }
    const double x0 = offsets.front();
    const double spotWidth = Finite(c.mfovWidth, 0);
    top.outlines.push_back(Rectangle(x0 - spotWidth / 2, half - spotTop, x0 + spotWidth / 2, half, SceneStroke::Spot));
    top.dimensions.push_back({{x0 - fieldWidth / 2, -half}, {x0 + fieldWidth / 2, -half}, in.length(fieldWidth), 1});
    top.dimensions.push_back(
        {{offsets.back() + fieldWidth / 2, -half}, {offsets.back() + fieldWidth / 2, half}, in.length(fieldHeight), 1});
    if (offsets.size() > 1)
        top.dimensions.push_back({{offsets[1], half},
                                  {offsets[0], half},
                                  in.filled(InstallationText::CamerasApart, {in.length(offsets[1] - offsets[0])}),
                                  1});
    top.labels.push_back({{0, -in.targetAlong() / 2},
                          in.filled(InstallationText::TargetLabel, {in.length(across), in.length(in.targetAlong())}),
                          ScenePlace::Below});
    Finish(top, in.units);

    const std::vector<std::string> words{
        in.filled(InstallationText::SideWall, {in.distance(distance), in.length(fieldHeight)}),
        in.filled(InstallationText::SpotWall, {in.n(), in.n(), in.spot(spotTop)}),
        in.filled(InstallationText::PlaneWall,
                  {in.length(fieldWidth), in.length(fieldHeight), in.length(across), in.length(in.targetAlong())}),
        CamerasSentence(in)};
    scene.description = Sentences(words);
    return scene;
}

} // namespace

InstallationScene BuildInstallationScene(const PlanResult& plan, const MeasuringTask& task, UnitSystem units,
                                         Language language)
{
    if (plan.columns.empty())
        return {};
    const SceneInput in{plan, plan.columns.front(), task, units, language};
    return plan.tiltDeg > 0 ? FloorScene(in) : PlaneScene(in);
}
