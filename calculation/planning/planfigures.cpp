// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planfigures.h"

#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

using Scope = PlanFigureScope;
using Group = PlanFigureGroup;
using Kind = QuantityKind;
using Shown = PlanFigureShown;

// Above this viewing angle most surfaces' emissivity falls off.
constexpr double kSteepViewDeg = 60;

constexpr BilingualText kInfiniteText{"unendlich", "infinity"};

PlanFigureValue Of(std::optional<double> value)
{
    return PlanFigureValue{value};
}

PlanFigureValue Of(double value)
{
    return PlanFigureValue{value};
}

template <typename Member>
PlanFigureValue MovingValue(const PlanColumn* column, Member member)
{
    return Of(column && column->moving ? std::optional<double>((*column->moving).*member) : std::nullopt);
}

// The notes a figure raises, each given its column where it belongs to one.
void CloseUpAndMinimumNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    if (plan.closeUp && plan.request.distances)
        notes.push_back({PlanNoteKind::CloseUpDistancesIgnored});
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].belowMinimumDistance)
            notes.push_back({PlanNoteKind::BelowMinimumDistance, static_cast<int>(i)});
}

template <PlanTiltFigure figure>
void BeyondHorizonNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // Its half angle is the same at every distance: the note once for the figure.
    const bool beyond = std::any_of(plan.columns.begin(), plan.columns.end(), [](const PlanColumn& c) {
        switch (figure) {
        case PlanTiltFigure::Area:
            return !c.tilt.areaFar;
        case PlanTiltFigure::Pixel:
            return !c.tilt.pixelHeight;
        case PlanTiltFigure::Spot:
            return c.mfovHeight && !c.tilt.mfovHeight;
        }
        return false;
    });
    if (beyond)
        notes.push_back({PlanNoteKind::BeyondHorizon, -1, figure});
}

void FarEdgeNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    BeyondHorizonNote<PlanTiltFigure::Area>(plan, notes);
    if (plan.tiltDeg > kSteepViewDeg)
        notes.push_back({PlanNoteKind::SteepView});
}

void GapNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].moving && plan.columns[i].moving->gap > 0)
            notes.push_back({PlanNoteKind::GapsBetweenMeasurements, static_cast<int>(i)});
}

void DiffractionNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    if (plan.airyToPitch && *plan.airyToPitch > plan.mfov)
        notes.push_back({PlanNoteKind::DiffractionSpotLarger});
}

// How a figure reads its value from the plan: a member of the plan, of its column or of a
// group that may be absent.
template <auto member>
PlanFigureValue PlanValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.*member);
}

template <auto member>
PlanFigureValue ColumnValue(const PlanResult&, const PlanColumn* column)
{
    return Of(column->*member);
}

template <auto member>
PlanFigureValue TiltValue(const PlanResult&, const PlanColumn* column)
{
    return Of(column->tilt.*member);
}

template <auto member>
PlanFigureValue LineScanValue(const PlanResult&, const PlanColumn* column)
{
    return MovingValue(column, member);
}

template <auto member>
PlanFigureValue MotionValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.moving ? std::optional<double>((*plan.moving).*member) : std::nullopt);
}

template <auto member>
PlanFigureValue RecognitionValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.recognition ? std::optional<double>((*plan.recognition).*member) : std::nullopt);
}

PlanFigureValue AiryDiameter(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.airyDiameterUm ? std::optional<double>(*plan.airyDiameterUm / 1000) : std::nullopt);
}

// The ray to the far edge of the field meets the tilted surface at the tilt plus half the
// vertical field of view from its normal; past 90 degrees it meets it nowhere.
PlanFigureValue FarEdgeIncidence(const PlanResult& plan, const PlanColumn*)
{
    if (plan.closeUp)
        return PlanFigureValue{};
    const double degrees = plan.tiltDeg + plan.fov.vfov / 2 * 180 / std::numbers::pi;
    return Of(degrees < 90 ? std::optional<double>(degrees) : std::nullopt);
}

PlanFigureValue Distance(const PlanResult&, const PlanColumn* column)
{
    return Of(static_cast<double>(column->distanceM));
}

PlanFigureValue BelowMinimum(const PlanResult&, const PlanColumn* column)
{
    return Of(column->belowMinimumDistance ? 1.0 : 0.0);
}

PlanFigureValue SharpFrom(const PlanResult&, const PlanColumn* column)
{
    return Of(column->depthOfField ? std::optional<double>(column->depthOfField->nearM) : std::nullopt);
}

// Empty far end: sharp to infinity.
PlanFigureValue SharpTo(const PlanResult&, const PlanColumn* column)
{
    if (!column->depthOfField)
        return PlanFigureValue{};
    return PlanFigureValue{column->depthOfField->farM, !column->depthOfField->farM};
}

// The figures in the order shown. The JSON-only entries of a group stand first in it, so
// that its object begins with the request it answers. Decimals are the least a value shows
// in metric, then for a close-up lens; the JSON scale turns the base unit into the key's.
// clang-format off
const PlanFigure kFigures[] = {
    // scope, group, key, label (German, English), kind, decimals, close-up decimals, JSON scale, shown, value, notes
    {Scope::Plan, Group::Moving, "speed", {"Geschwindigkeit", "Speed"},
     Kind::Speed, 2, 2, 1, Shown::Never, MotionValue<&PlanMoving::speed>},
    {Scope::Plan, Group::Moving, "averaging", {"Akkumulation", "Averaging"},
     Kind::Count, 0, 0, 1, Shown::Never, MotionValue<&PlanMoving::averaging>},
    {Scope::Plan, Group::Moving, "measuringFrequency", {"Messfrequenz", "Measuring frequency"},
     Kind::Frequency, 1, 1, 1, Shown::Moving, MotionValue<&PlanMoving::measuringFrequency>},
    {Scope::Plan, Group::None, "ifovHMrad", {"Pixelwinkel (IFOV) horizontal", "Pixel angle (IFOV) horizontal"},
     Kind::SmallAngle, 3, 3, 1, Shown::NormalLens, PlanValue<&PlanResult::ifovHMrad>},
    {Scope::Plan, Group::None, "ifovVMrad", {"Pixelwinkel (IFOV) vertikal", "Pixel angle (IFOV) vertical"},
     Kind::SmallAngle, 3, 3, 1, Shown::NormalLens, PlanValue<&PlanResult::ifovVMrad>},
    {Scope::Plan, Group::None, "distanceToSpotPixel", {"Abstandsverhältnis, 1 Pixel", "Distance to spot, 1 pixel"},
     Kind::Ratio, 0, 0, 1, Shown::NormalLens, PlanValue<&PlanResult::distanceToSpotPixel>},
    {Scope::Plan, Group::None, "distanceToSpotMfov", {"Abstandsverhältnis, %d x %d Pixel", "Distance to spot, %d x %d pixels"},
     Kind::Ratio, 0, 0, 1, Shown::NormalLens, PlanValue<&PlanResult::distanceToSpotMfov>},
    {Scope::Plan, Group::None, "hyperfocalM", {"Hyperfokale Entfernung", "Hyperfocal distance"},
     Kind::Distance, 2, 2, 1, Shown::NormalLens, PlanValue<&PlanResult::hyperfocalM>},
    {Scope::Plan, Group::None, "airyDiameterUm", {"Beugungsscheibchen (Airy)", "Diffraction spot (Airy disc)"},
     Kind::SmallLength, 3, 3, 1000, Shown::NormalLens, AiryDiameter},
    {Scope::Plan, Group::None, "airyToPitch", {"Beugungsscheibchen / Pixelgröße", "Diffraction spot / pixel size"},
     Kind::Number, 2, 2, 1, Shown::NormalLens, PlanValue<&PlanResult::airyToPitch>, DiffractionNote},
    {Scope::Plan, Group::Recognition, "targetSizeM", {"Größe des Messobjekts", "Target size"},
     Kind::Distance, 2, 2, 1, Shown::Never, RecognitionValue<&PlanRecognition::targetSizeM>},
    {Scope::Plan, Group::Recognition, "detectionM", {"Entdeckung (1.5 Pixel)", "Detection (1.5 pixels)"},
     Kind::Distance, 1, 1, 1, Shown::NormalLensTargetSize, RecognitionValue<&PlanRecognition::detectionM>},
    {Scope::Plan, Group::Recognition, "recognitionM", {"Erkennung (6 Pixel)", "Recognition (6 pixels)"},
     Kind::Distance, 1, 1, 1, Shown::NormalLensTargetSize, RecognitionValue<&PlanRecognition::recognitionM>},
    {Scope::Plan, Group::Recognition, "identificationM", {"Identifizierung (12 Pixel)", "Identification (12 pixels)"},
     Kind::Distance, 1, 1, 1, Shown::NormalLensTargetSize, RecognitionValue<&PlanRecognition::identificationM>},
    {Scope::Plan, Group::None, "farEdgeIncidenceDeg", {"Einfallswinkel am fernen Rand", "Angle of incidence at the far edge"},
     Kind::Angle, 1, 1, 1, Shown::NormalLensTilted, FarEdgeIncidence},

    {Scope::Column, Group::None, "distanceM", {"Messabstand", "Distance"},
     Kind::Distance, 2, 2, 1, Shown::Always, Distance, CloseUpAndMinimumNotes},
    {Scope::Column, Group::None, "belowMinimumDistance", {"Unter dem Mindestabstand", "Below the minimum distance"},
     Kind::Flag, 0, 0, 1, Shown::Never, BelowMinimum},
    {Scope::Column, Group::None, "areaWidth", {"Messfeldbreite B", "Area width B"},
     Kind::Length, 1, 2, 1, Shown::Always, ColumnValue<&PlanColumn::areaWidth>},
    {Scope::Column, Group::None, "areaHeight", {"Messfeldhöhe H", "Area height H"},
     Kind::Length, 1, 2, 1, Shown::Always, ColumnValue<&PlanColumn::areaHeight>},
    {Scope::Column, Group::None, "pixelWidth", {"Pixelbreite b", "Pixel width b"},
     Kind::SmallLength, 2, 3, 1, Shown::Always, ColumnValue<&PlanColumn::pixelWidth>},
    {Scope::Column, Group::None, "pixelHeight", {"Pixelhöhe h", "Pixel height h"},
     Kind::SmallLength, 2, 3, 1, Shown::Always, ColumnValue<&PlanColumn::pixelHeight>},
    {Scope::Column, Group::None, "mfovWidth", {"Messfleckbreite (%d x %d Pixel)", "Spot width (%d x %d pixels)"},
     Kind::Length, 2, 3, 1, Shown::Always, ColumnValue<&PlanColumn::mfovWidth>},
    {Scope::Column, Group::None, "mfovHeight", {"Messfleckhöhe (%d x %d Pixel)", "Spot height (%d x %d pixels)"},
     Kind::Length, 2, 3, 1, Shown::Always, ColumnValue<&PlanColumn::mfovHeight>},
    {Scope::Column, Group::None, "movingMinTargetWidth", {"Kleinstes Messfeld, Breite (bewegt)", "Smallest target width (moving)"},
     Kind::Length, 1, 2, 1, Shown::Moving, ColumnValue<&PlanColumn::movingMinTargetWidth>},
    {Scope::Column, Group::None, "movingMinTargetHeight", {"Kleinstes Messfeld, Höhe (bewegt)", "Smallest target height (moving)"},
     Kind::Length, 1, 2, 1, Shown::Moving, ColumnValue<&PlanColumn::movingMinTargetHeight>},
    {Scope::Column, Group::Tilt, "areaNear", {"Geneigt: Mitte bis naher Rand", "Tilted: centre to near edge"},
     Kind::Length, 1, 2, 1, Shown::Tilted, TiltValue<&PlanTilt::areaNear>},
    {Scope::Column, Group::Tilt, "areaFar", {"Geneigt: Mitte bis ferner Rand", "Tilted: centre to far edge"},
     Kind::Length, 1, 2, 1, Shown::Tilted, TiltValue<&PlanTilt::areaFar>, FarEdgeNotes},
    {Scope::Column, Group::Tilt, "areaHeight", {"Geneigt: Messfeldhöhe H", "Tilted: area height H"},
     Kind::Length, 1, 2, 1, Shown::Tilted, TiltValue<&PlanTilt::areaHeight>},
    {Scope::Column, Group::Tilt, "pixelHeight", {"Geneigt: Pixelhöhe h", "Tilted: pixel height h"},
     Kind::SmallLength, 2, 3, 1, Shown::Tilted, TiltValue<&PlanTilt::pixelHeight>, BeyondHorizonNote<PlanTiltFigure::Pixel>},
    {Scope::Column, Group::Tilt, "mfovHeight", {"Geneigt: Messfleckhöhe", "Tilted: spot height"},
     Kind::Length, 2, 3, 1, Shown::Tilted, TiltValue<&PlanTilt::mfovHeight>, BeyondHorizonNote<PlanTiltFigure::Spot>},
    {Scope::Column, Group::DepthOfField, "nearM", {"Scharf ab", "Sharp from"},
     Kind::Distance, 2, 2, 1, Shown::NormalLens, SharpFrom},
    {Scope::Column, Group::DepthOfField, "farM", {"Scharf bis", "Sharp to"},
     Kind::Distance, 2, 2, 1, Shown::NormalLens, SharpTo},
    {Scope::Column, Group::None, "pixelsOnTarget", {"Pixel über dem Messobjekt", "Pixels across the target"},
     Kind::Count, 1, 1, 1, Shown::TargetSize, ColumnValue<&PlanColumn::pixelsOnTarget>},
    {Scope::Column, Group::LineScan, "advance", {"Vorschub je Messung", "Advance per measurement"},
     Kind::SmallLength, 1, 2, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::advance>},
    {Scope::Column, Group::LineScan, "acrossLine", {"Pixel quer zur Zeile", "Pixel across the line"},
     Kind::SmallLength, 2, 3, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::acrossLine>},
    {Scope::Column, Group::LineScan, "gap", {"Lücke zwischen Messungen", "Gap between measurements"},
     Kind::SmallLength, 1, 2, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::gap>, GapNotes},
    {Scope::Column, Group::LineScan, "coverage", {"Abdeckung", "Coverage"},
     Kind::Percentage, 0, 0, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::coverage>},
    {Scope::Column, Group::LineScan, "requiredFrequency", {"Messfrequenz ohne Lücken ab", "Frequency without gaps from"},
     Kind::Frequency, 1, 1, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::requiredFrequency>},
    {Scope::Column, Group::LineScan, "maxAveragingWithoutGaps", {"Akkumulation ohne Lücken, höchstens", "Averaging without gaps, at most"},
     Kind::Count, 0, 0, 1, Shown::Moving, LineScanValue<&PlanColumnMoving::maxAveragingWithoutGaps>},
};
// clang-format on

} // namespace

std::span<const PlanFigure> PlanFigures()
{
    return kFigures;
}

std::string_view PlanFigureGroupKey(PlanFigureGroup group)
{
    switch (group) {
    case Group::None:
        return "";
    case Group::Moving:
        return "moving";
    case Group::Recognition:
        return "recognition";
    case Group::Tilt:
        return "tilt";
    case Group::DepthOfField:
        return "depthOfField";
    case Group::LineScan:
        return "moving";
    }
    return "";
}

bool PlanFigureGroupApplies(PlanFigureGroup group, const PlanResult& plan, const PlanColumn* column)
{
    switch (group) {
    case Group::None:
    case Group::Tilt:
        return true;
    case Group::Moving:
        return plan.moving.has_value();
    case Group::Recognition:
        return plan.recognition.has_value();
    case Group::DepthOfField:
        return column && column->depthOfField.has_value();
    case Group::LineScan:
        return column && column->moving.has_value();
    }
    return false;
}

std::string PlanFigureId(const PlanFigure& figure)
{
    const std::string_view group = PlanFigureGroupKey(figure.group);
    return group.empty() ? std::string(figure.key) : std::string(group) + "." + std::string(figure.key);
}

const PlanFigure* FindPlanFigure(std::string_view id)
{
    for (const PlanFigure& figure : kFigures)
        if (PlanFigureId(figure) == id)
            return &figure;
    return nullptr;
}

bool PlanFigureIsShown(const PlanFigure& figure, const PlanResult& plan)
{
    switch (figure.shown) {
    case Shown::Always:
        return true;
    case Shown::NormalLens:
        return !plan.closeUp;
    case Shown::Tilted:
        return plan.tiltDeg != 0;
    case Shown::NormalLensTilted:
        return !plan.closeUp && plan.tiltDeg != 0;
    case Shown::TargetSize:
        return plan.targetSizeM.has_value();
    case Shown::NormalLensTargetSize:
        return !plan.closeUp && plan.targetSizeM.has_value();
    case Shown::Moving:
        // The line-scan rows are a line camera's only.
        return plan.moving.has_value() && (figure.group != Group::LineScan || plan.subject.camera.isLineCamera());
    case Shown::Never:
        return false;
    }
    return false;
}

std::vector<const PlanFigure*> PlanFiguresShown(const PlanResult& plan, PlanFigureScope scope)
{
    std::vector<const PlanFigure*> shown;
    for (const PlanFigure& figure : kFigures)
        if (figure.scope == scope && PlanFigureIsShown(figure, plan))
            shown.push_back(&figure);
    return shown;
}

std::string PlanFigureLabel(const PlanFigure& figure, const PlanResult& plan, Language language)
{
    const std::string text = figure.label.ansi(language);
    return text.find("%d") == std::string::npos ? text : FormatText(text.c_str(), plan.mfov, plan.mfov);
}

std::string PlanFigureText(const PlanFigure& figure, const PlanResult& plan, const PlanColumn* column, UnitSystem units,
                           Language language)
{
    const PlanFigureValue value = figure.value(plan, column);
    if (value.infinite)
        return kInfiniteText.ansi(language);
    return QuantityText(figure.kind, value.value.value_or(std::numeric_limits<double>::quiet_NaN()), units,
                        plan.closeUp ? figure.closeUpDecimals : figure.decimals);
}

std::vector<PlanNote> PlanFigureNotes(const PlanResult& plan)
{
    std::vector<PlanNote> notes;
    for (const PlanFigure& figure : kFigures)
        if (figure.notes)
            figure.notes(plan, notes);
    std::stable_sort(notes.begin(), notes.end(), [](const PlanNote& a, const PlanNote& b) { return a.kind < b.kind; });
    return notes;
}
