// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planfigures.h"

#include "calculation/planning/airtransmission.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/planningmodels.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Scope = PlanFigureScope;
using Group = PlanFigureGroup;
using Kind = QuantityKind;

// Above this angle of incidence most surfaces' emissivity falls off.
constexpr double kSteepViewDeg = 60;

// PlanFigureText puts this in place of a number when a value has its infinite flag set, as for a
// depth of field with no far end.
constexpr BilingualText kInfiniteText{"unendlich", "infinity"};

// The readers below pass whatever type their member has and overload resolution picks the wrapper.
// An optional comes through here and keeps its empty state, so a missing figure stays missing
// instead of turning into 0.
PlanFigureValue Of(std::optional<double> value)
{
    return PlanFigureValue{value};
}

// A plain number takes this overload and always counts as present. An integer member lands here
// too, because a conversion to double is preferred to building an optional.
PlanFigureValue Of(double value)
{
    return PlanFigureValue{value};
}

// Reads one member of a column's motion group. A null column and a column without motion both give
// an empty value, so callers need no test of their own.
template <typename Member>
PlanFigureValue MovingValue(const PlanColumn* column, Member member)
{
    // The explicit optional is needed because a bare number and nullopt have no common type for
    // the conditional. It also turns integer counts into the double a figure holds.
    return Of(column && column->moving ? std::optional<double>((*column->moving).*member) : std::nullopt);
}

// The one test for a line camera facing a moving target. The predicates LineScan, Snapshot and
// AveragedScans and the two motion model texts all rest on it, so rows and wording switch
// together; an area camera with a moving target gives false.
bool LineScanMoving(const PlanResult& plan)
{
    return plan.moving && plan.subject.camera.isLineCamera();
}

// When a figure is shown: for every plan, for a lens with angles of its own (not a close-up
// lens), with a tilt, a target size or a moving target, for a line camera's sampling model.
bool Always(const PlanResult&)
{
    return true;
}

// Keeps a figure out of PlanFiguresShown and nothing more: it can still be found by id, its value
// can be read, and a notes function on it would still run. Values that merely repeat the request,
// such as the speed, use it.
bool Never(const PlanResult&)
{
    return false;
}

// Figures that rest on a fixed pixel angle or on focusing at a distance hang on this, so a
// close-up lens drops their rows.
bool NormalLens(const PlanResult& plan)
{
    return !plan.closeUp;
}

// An exact comparison with zero: a tilt of 0.1 or of -5 degrees counts as tilted, with no
// tolerance around zero.
bool Tilted(const PlanResult& plan)
{
    return plan.tiltDeg != 0;
}

// For figures at the near and far edges and for widths under tilt. A close-up lens loses these
// rows but keeps those that use Tilted alone, such as the tilted area height.
bool NormalLensTilted(const PlanResult& plan)
{
    return !plan.closeUp && plan.tiltDeg != 0;
}

// Holds for a close-up lens as well: the pixels across the target can be counted there, while the
// recognition ranges need NormalLensTargetSize.
bool TargetSize(const PlanResult& plan)
{
    return plan.targetSizeM.has_value();
}

// Matches the condition of GeometricRangesNote as long as the plan fills its recognition group
// whenever a target size is given.
bool NormalLensTargetSize(const PlanResult& plan)
{
    return !plan.closeUp && plan.targetSizeM.has_value();
}

// True for line and area cameras alike, so the motion model and the smallest moving target are
// shown for both. Rows about scans need LineScan instead.
bool Moving(const PlanResult& plan)
{
    return plan.moving.has_value();
}

// Gives the shared test the name and place the figure list uses for its shown column.
bool LineScan(const PlanResult& plan)
{
    return LineScanMoving(plan);
}

// Excludes AveragedScans, since the sampling model can equal just one of the two. The limit on
// averaging without gaps is shown in this case.
bool Snapshot(const PlanResult& plan)
{
    return LineScanMoving(plan) && plan.request.sampling == SamplingModel::Snapshot;
}

// Here consecutive scans form one value, so the length a value spans on the target is shown; under
// Snapshot that row is absent.
bool AveragedScans(const PlanResult& plan)
{
    return LineScanMoving(plan) && plan.request.sampling == SamplingModel::AveragedScans;
}

// The limit on averaging within a detail has no meaning until the request names a detail, so its
// row waits for both conditions.
bool AveragedScansWithDetail(const PlanResult& plan)
{
    return AveragedScans(plan) && plan.request.detail.has_value();
}

// A lens whose field factor makes f' another length than the catalogue's.
bool FieldFactor(const PlanResult& plan)
{
    // The comparison is exact: a lens whose effective focal length equals the catalogue's gets no
    // row, because it would repeat a known number. An empty effective focal length gives false
    // before it is dereferenced.
    return !plan.closeUp && plan.effectiveFocal && *plan.effectiveFocal != plan.subject.lens.focalLength;
}

// One affected column is enough. The row then appears across the whole plan, and columns without a
// diffraction detail stay empty in it. A plan without columns gives false.
bool DiffractionLimited(const PlanResult& plan)
{
    return std::any_of(plan.columns.begin(), plan.columns.end(),
                       [](const PlanColumn& c) { return c.diffractionDetail.has_value(); });
}

// The notes a figure raises, each given its column where it belongs to one.
void CloseUpAndMinimumNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // Raised once for the plan, without a column, when a close-up lens meets a request that set
    // distances.
    if (plan.closeUp && plan.request.distances)
        notes.push_back({PlanNoteKind::CloseUpDistancesIgnored});
    // One note for each column concerned, carrying its index in plan.columns. With columns 0 and 2
    // too close, the notes carry 0 and 2 and a reader can point at the right distances.
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].belowMinimumDistance)
            notes.push_back({PlanNoteKind::BelowMinimumDistance, static_cast<int>(i)});
}

// Works column by column, since the share is held by the column: a plan may carry this note for
// its near distances and not for the far ones.
void ThinLensNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].thinLensShare)
            notes.push_back({PlanNoteKind::ThinLens, static_cast<int>(i)});
}

// The template argument picks which tilted figure is examined, which gives three functions that
// fit the plain function pointer of the list. PlanFigureNotes calls them without asking whether
// the figure is shown, so an untilted plan must have these tilt fields filled or the note appears
// there too.
template <PlanTiltFigure figure>
void BeyondHorizonNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // Its half angle is the same at every distance: the note once for the figure.
    const bool beyond = std::any_of(plan.columns.begin(), plan.columns.end(), [](const PlanColumn& c) {
        // An empty tilted value is the sign that the ray for that figure does not meet the
        // surface. Each case looks at the field that goes missing first for its own figure.
        switch (figure) {
        case PlanTiltFigure::Area:
            return !c.tilt.areaFar;
        case PlanTiltFigure::Pixel:
            return !c.tilt.pixelHeight;
        case PlanTiltFigure::Spot:
            // The upright spot height is checked first. Where it is empty the tilted one is
            // missing for another reason, and the horizon must not be blamed.
            return c.mfovHeight && !c.tilt.mfovHeight;
        }
        // Reached when no case matched; it gives the lambda a result on every path.
        return false;
    });
    // The column is -1 because the note belongs to no single distance; the third field tells the
    // reader which figure is meant.
    if (beyond)
        notes.push_back({PlanNoteKind::BeyondHorizon, -1, figure});
}

// The largest angle of incidence anywhere in the field decides the emissivity note; a field
// that reaches the horizon is seen at grazing angles.
void SteepViewNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // With a tilt and a normal lens, a missing corner angle means that the corner looks past the
    // horizon. Without this case the steepest views would raise no note, as there is no angle left
    // to compare.
    const bool grazing = !plan.closeUp && plan.tiltDeg != 0 && !plan.cornerIncidenceDeg;
    // The limit itself is still accepted: 60 degrees raises nothing, 60.5 does. An untilted plan
    // without a corner angle fails both halves.
    if (grazing || (plan.cornerIncidenceDeg && *plan.cornerIncidenceDeg > kSteepViewDeg))
        notes.push_back({PlanNoteKind::SteepView});
}

// A gap of exactly 0 means that samples touch and raises nothing. Columns without motion are
// skipped before the gap is read, so area cameras can pass through here if their columns hold
// none.
void GapNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].moving && plan.columns[i].moving->gap > 0)
            notes.push_back({PlanNoteKind::GapsBetweenMeasurements, static_cast<int>(i)});
}

// Uses the same test as the row for the diffraction spot on the target, so the note and that row
// appear together.
void DiffractionLimitedNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    if (DiffractionLimited(plan))
        notes.push_back({PlanNoteKind::DiffractionLimited});
}

void DiffractionNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // Both sides count pixels: the Airy disc in pixel sizes against the side of the measuring
    // spot. With a spot of 3, a ratio of 3.2 raises the note and 3.0 does not.
    if (plan.airyToPitch && *plan.airyToPitch > plan.mfov)
        notes.push_back({PlanNoteKind::DiffractionSpotLarger});
}

// Listed with the detection range but speaks for the three ranges together, hence one note without
// a column.
void GeometricRangesNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    if (plan.recognition && !plan.closeUp)
        notes.push_back({PlanNoteKind::GeometricRanges});
}

// A close-up lens works a hand's breadth away: no air to speak of.
bool AirModelled(const PlanResult& plan)
{
    // Controls the rows for air temperature, humidity and transmission. The row that names the air
    // model has its own condition, so it can explain why these are absent.
    return plan.airModelled && !plan.closeUp;
}

// Tests the computed footprint, not the window in the request. Functions that go on to read
// request.site.window rely on the request holding one whenever the footprint exists.
bool WindowGiven(const PlanResult& plan)
{
    return plan.window.has_value();
}

// Asks the request rather than a result, so the rows stay in place when no column has a workable
// arrangement. Their cells are empty then, and CamerasAcrossNotes gives the reason.
bool SeveralCameras(const PlanResult& plan)
{
    return plan.request.site.across.has_value();
}

// The air absorbs more than this share before a note asks for the camera's settings.
constexpr double kAirNoteBelow = 0.9;

// Hangs on the largest window distance, the figure that tells how far the window may stand before
// it cuts the field.
void WindowClipsNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    if (plan.window && plan.window->clips)
        notes.push_back({PlanNoteKind::WindowClips});
}

void WindowTransmissionNote(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // The footprint is tested before the request's window is dereferenced. A transmission of
    // exactly 1 loses nothing and stays silent; 0.95 raises the note.
    if (plan.window && plan.request.site.window->transmission < 1)
        notes.push_back({PlanNoteKind::WindowTransmission});
}

void AirNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    // Strictly below the limit: 0.89 raises the note for its column and 0.9 does not. A column
    // without a computed transmission is passed over.
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].airTransmission && *plan.columns[i].airTransmission < kAirNoteBelow)
            notes.push_back({PlanNoteKind::AirAbsorbs, static_cast<int>(i)});
}

// Reads a flag of its own instead of an empty camera count, because the count is also empty when
// nobody asked for several cameras.
void CamerasAcrossNotes(const PlanResult& plan, std::vector<PlanNote>& notes)
{
    for (std::size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].camerasAcrossImpossible)
            notes.push_back({PlanNoteKind::NoCamerasAcross, static_cast<int>(i)});
}

// How a figure reads its value from the plan: a member of the plan, of its column or of a
// group that may be absent.
template <auto member>
PlanFigureValue PlanValue(const PlanResult& plan, const PlanColumn*)
{
    // The column is ignored, so it may be null. The member can be a number or an optional; the
    // overloads of Of sort that out.
    return Of(plan.*member);
}

// The column is dereferenced without a test. Figures of column scope that use this, or the other
// readers taking a column unchecked, must be given one.
template <auto member>
PlanFigureValue ColumnValue(const PlanResult&, const PlanColumn* column)
{
    return Of(column->*member);
}

// The tilt is held directly in the column, so there is no group to test; a value that does not
// exist is empty in the member itself.
template <auto member>
PlanFigureValue TiltValue(const PlanResult&, const PlanColumn* column)
{
    return Of(column->tilt.*member);
}

// Unlike ColumnValue it accepts a null column, because MovingValue checks it.
template <auto member>
PlanFigureValue LineScanValue(const PlanResult&, const PlanColumn* column)
{
    return MovingValue(column, member);
}

// Reads the plan's motion, which holds what is the same at every distance; LineScanValue reads the
// motion of one column. The averaging count passes through as a double.
template <auto member>
PlanFigureValue MotionValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.moving ? std::optional<double>((*plan.moving).*member) : std::nullopt);
}

// Gives an empty value when the plan has no recognition group, so the figure can be asked for at
// any time.
template <auto member>
PlanFigureValue RecognitionValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.recognition ? std::optional<double>((*plan.recognition).*member) : std::nullopt);
}

// A value held in micrometres, in the base unit of a small length.
template <auto member>
PlanFigureValue Micrometres(const PlanResult& plan, const PlanColumn*)
{
    // 50 micrometres become 0.05 here, and the JSON scale of 1000 in the list turns that back into
    // 50. The two factors belong together: changing one alone shifts the JSON value a
    // thousandfold.
    return Of(plan.*member ? std::optional<double>(*(plan.*member) / 1000) : std::nullopt);
}

PlanFigureValue Distance(const PlanResult&, const PlanColumn* column)
{
    return Of(static_cast<double>(column->distanceM));
}

// A flag travels as 1 or 0 in the same field as a number. False is therefore a present value,
// distinct from a figure that does not exist.
PlanFigureValue BelowMinimum(const PlanResult&, const PlanColumn* column)
{
    return Of(column->belowMinimumDistance ? 1.0 : 0.0);
}

// The near end is a plain number once the group exists, so it is empty just when the column has no
// depth of field.
PlanFigureValue SharpFrom(const PlanResult&, const PlanColumn* column)
{
    return Of(column->depthOfField ? std::optional<double>(column->depthOfField->nearM) : std::nullopt);
}

// Empty far end: sharp to infinity.
PlanFigureValue SharpTo(const PlanResult&, const PlanColumn* column)
{
    // Without this early return the missing group would have to share the empty far end, which
    // means infinity, and no depth of field would read as sharp without limit.
    if (!column->depthOfField)
        return PlanFigureValue{};
    // A far end of 12 m gives 12 with the flag off; an empty far end gives no number with the flag
    // on. PlanFigureText checks the flag first, so the empty number never reaches its formatting.
    return PlanFigureValue{column->depthOfField->farM, !column->depthOfField->farM};
}

// For what was computed about the beam at the window: pupil, width, height and diagonal.
// GivenWindowValue is the counterpart for what the user entered.
template <auto member>
PlanFigureValue WindowValue(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.window ? std::optional<double>((*plan.window).*member) : std::nullopt);
}

template <auto member>
PlanFigureValue GivenWindowValue(const PlanResult& plan, const PlanColumn*)
{
    // Presence is decided by the computed footprint while the number comes from the request, so
    // the given and the computed figures of the window exist or are missing together.
    return Of(plan.window ? std::optional<double>((*plan.request.site.window).*member) : std::nullopt);
}

PlanFigureValue WindowDiameter(const PlanResult& plan, const PlanColumn*)
{
    // The diameter is optional in itself: a window without one leaves this figure empty although
    // the window exists.
    return Of(plan.window ? plan.request.site.window->diameter : std::nullopt);
}

PlanFigureValue LargestWindowDistance(const PlanResult& plan, const PlanColumn*)
{
    // Two different cases: without a window there is no figure, while a window that has no
    // admissible distance gives 0, a real answer saying that it cannot be placed anywhere without
    // clipping.
    if (!plan.window || !plan.window->largestDistance)
        return Of(plan.window ? std::optional<double>(0) : std::nullopt);
    // An infinite distance stays in the value and also sets the flag, so the text shows the word
    // for infinity instead of formatting the number.
    return PlanFigureValue{plan.window->largestDistance, std::isinf(*plan.window->largestDistance)};
}

// Present whenever a window is, so that an uncut field reads as 0 and not as a missing answer.
PlanFigureValue WindowClips(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.window ? std::optional<double>(plan.window->clips ? 1 : 0) : std::nullopt);
}

// Returns the request's condition even where the air is not modelled; AirModelled removes the row,
// not the value.
PlanFigureValue AirTemperature(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.request.site.air.temperatureC);
}

// Like the temperature, it is taken from the request and not from the transmission that was worked
// out with it.
PlanFigureValue Humidity(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.request.site.air.humidity);
}

// For text figures whose words need no test of the value. The window's aperture uses it too, and
// its words dereference the window, so check the group or PlanFigureIsShown before asking for that
// text.
PlanFigureValue Always1(const PlanResult&, const PlanColumn*)
{
    return Of(1.0);
}

// Empty when the column holds no arrangement; the whole count is carried as a double like any
// other figure.
PlanFigureValue CamerasNeeded(const PlanResult&, const PlanColumn* column)
{
    return Of(column->camerasAcross ? std::optional<double>(column->camerasAcross->cameras) : std::nullopt);
}

template <auto member>
PlanFigureValue CamerasValue(const PlanResult&, const PlanColumn* column)
{
    // These members are optional themselves, so an arrangement can exist while its spacing or
    // overlap stays empty.
    return Of(column->camerasAcross ? (*column->camerasAcross).*member : std::nullopt);
}

// The overlap asked for lies beside the arrangement, not inside it, so it can still be reported
// for a column where no arrangement was found.
PlanFigureValue RequiredOverlap(const PlanResult&, const PlanColumn* column)
{
    return Of(column->camerasAcrossOverlap);
}

// A text figure exists where it has words.
PlanFigureValue WhenMoving(const PlanResult& plan, const PlanColumn*)
{
    // The 1 is never printed: PlanFigureText tests that a value is present and then shows the
    // words.
    return Of(plan.moving ? std::optional<double>(1) : std::nullopt);
}

// Ties the criteria to the recognition group, so they are not quoted for a plan without ranges.
PlanFigureValue WhenRecognised(const PlanResult& plan, const PlanColumn*)
{
    return Of(plan.recognition ? std::optional<double>(1) : std::nullopt);
}

// What a moving target's figures rest on: a line camera's sampling model, or an area
// camera's blur as the results window computes it.
std::string MotionModelWords(const PlanResult& plan, UnitSystem, Language language)
{
    static constexpr BilingualText kAveraged{"gemittelte Zeilen: %d aufeinanderfolgende Zeilen mit %s je Wert",
                                             "averaged scans: %d consecutive scans at %s a value"};
    static constexpr BilingualText kSnapshot{"Einzelzeilen: eine Zeile alle %d / %s",
                                             "snapshots: one scan every %d / %s"};
    static constexpr BilingualText kBlur{"Bewegungsunschärfe 2 N v / f wie im Ergebnisfenster",
                                         "motion blur 2 N v / f, as the results window"};
    // Area cameras leave here, before the sampling model is read, since it describes scans.
    if (!LineScanMoving(plan))
        return kBlur.ansi(language);
    static constexpr BilingualText kOneScan{"gemittelte Zeilen: eine Zeile mit %s je Wert",
                                            "averaged scans: one scan at %s a value"};
    const bool snapshot = plan.request.sampling == SamplingModel::Snapshot;
    // Metric on purpose of the call, not by the caller's choice: the unit system parameter is
    // unnamed and unused, so the frequency reads the same in either system.
    const std::string frequency =
        QuantityText(Kind::Frequency, plan.subject.camera.maxFrequency, UnitSystem::Metric, 1);
    // Averaging over one scan needs the singular, and that template has a single placeholder.
    // Snapshots keep their own sentence even for 1.
    if (!snapshot && plan.request.averaging == 1)
        return FillTemplate(kOneScan.ansi(language), {frequency});
    const BilingualText& words = snapshot ? kSnapshot : kAveraged;
    // The values fill the placeholders in order, count first and frequency second. Both languages
    // must keep that order in both templates.
    return FillTemplate(words.ansi(language), {std::to_string(plan.request.averaging), frequency});
}

// The names stay the same in either language and are meant for the JSON; an area camera reports
// "blur" whatever its request holds as sampling model.
std::string MotionModelName(const PlanResult& plan)
{
    return LineScanMoving(plan) ? std::string(SamplingModelName(plan.request.sampling)) : std::string("blur");
}

std::string CriteriaWords(const PlanResult& plan, UnitSystem, Language language)
{
    static constexpr BilingualText kDataSheet{"Datenblatt (%s, %s und %s Pixel)", "data sheet (%s, %s and %s pixels)"};
    static constexpr BilingualText kJohnson{"Johnson (%s, %s und %s Pixel)", "Johnson (%s, %s and %s pixels)"};
    static constexpr BilingualText kCustom{"eigene (%s, %s und %s Pixel)", "own (%s, %s and %s pixels)"};
    const RecognitionCriteria& c = plan.request.criteria;
    // Anything that is neither the data sheet's nor Johnson's set is called the user's own, so a
    // set added later would be labelled so until it gets a case here.
    const BilingualText& words = c.set == RecognitionCriteria::Set::DataSheet ? kDataSheet
                                 : c.set == RecognitionCriteria::Set::Johnson ? kJohnson
                                                                              : kCustom;
    // The order is detection, recognition, identification, as in the sentence. The %g format drops
    // trailing zeros, so 2 stays "2" and 1.5 stays "1.5".
    return FillTemplate(words.ansi(language), {FormatMeasure("%g", c.detection), FormatMeasure("%g", c.recognition),
                                               FormatMeasure("%g", c.identification)});
}

std::string CriteriaName(const PlanResult& plan)
{
    return RecognitionCriteriaName(plan.request.criteria);
}

// What the air transmission rests on: the model and its conditions, or why there is none.
std::string AirModelWords(const PlanResult& plan, UnitSystem, Language language)
{
    static constexpr BilingualText kModelled{"Zweiterm-Näherung für 7.5 bis 14 µm",
                                             "two-term approximation for 7.5 to 14 µm"};
    static constexpr BilingualText kNotModelled{"für diesen Bereich nicht berechnet (%s bis %s µm)",
                                                "not modelled for this range (%s to %s µm)"};
    // The wording depends on the modelled flag alone; the sentence for the other case quotes the
    // lens's own spectral limits so that the reader sees which range was turned down.
    if (plan.airModelled)
        return kModelled.ansi(language);
    return FillTemplate(kNotModelled.ansi(language), {FormatMeasure("%g", plan.subject.lens.spectralMin),
                                                      FormatMeasure("%g", plan.subject.lens.spectralMax)});
}

// Follows the same flag as AirModelWords, so the text and the JSON cannot disagree.
std::string AirModelName(const PlanResult& plan)
{
    return plan.airModelled ? "twoTerm" : "notModelled";
}

std::string WindowApertureWords(const PlanResult& plan, UnitSystem units, Language language)
{
    static constexpr BilingualText kRound{"%s rund", "%s round"};
    // Dereferenced without a test: the caller must know that the request has a window.
    const ProtectiveWindow& window = *plan.request.site.window;
    // A round window is described by its diameter alone, which must be set whenever round() is
    // true.
    if (window.round())
        return FillTemplate(kRound.ansi(language), {QuantityText(Kind::Length, *window.diameter, units, 1)});
    return QuantityNumber(Kind::Length, window.width, units, 1) + " x "
           + QuantityText(Kind::Length, window.height, units, 1);
}

// Uses the same round() test as the words, and like them needs a window in the request.
std::string WindowApertureName(const PlanResult& plan)
{
    return plan.request.site.window->round() ? "round" : "rectangular";
}

// "3 x 3", or on a line camera "3 x 1": the spot's pixels along the sensor's width and height.
std::string SpotPixelsLabel(const PlanResult& plan, Language)
{
    // The spot is worked out from the camera's optics instead of repeating the plan's number
    // twice, which is what lets a line camera show 1 pixel for the height.
    const SpotPixels spot = SpotPixelsOf(OpticsOf(plan.subject), plan.mfov);
    return FixedText(spot.alongWidth, 0) + " x " + FixedText(spot.alongHeight, 0);
}

// Fills the pixel count into a range's label. It formats like CriteriaWords, so the label and the
// criteria line show the same number.
template <double RecognitionCriteria::*member>
std::string CriteriaPixels(const PlanResult& plan, Language)
{
    return FormatMeasure("%g", plan.request.criteria.*member);
}

// A line camera samples by scans or, as snapshots, by measured values.
std::string SampleWord(const PlanResult& plan, Language language)
{
    static constexpr BilingualText kScan{"Zeile", "scan"};
    static constexpr BilingualText kValue{"Messung", "measurement"};
    // Completes "Advance per %s". Everything except Snapshot counts as a scan; the row it serves
    // is shown for line cameras alone, so the sampling model applies.
    return (plan.request.sampling == SamplingModel::Snapshot ? kValue : kScan).ansi(language);
}

// The figures in the order shown. The JSON-only entries of a group stand first in it, so
// that its object begins with the request it answers. Decimals are the least a value shows
// in metric, then for a close-up lens; the JSON scale turns the base unit into the key's.
// Along and across are taken against the tilt, which runs along the sensor's height.
// clang-format off
const PlanFigure kFigures[] = {
    // scope, group, key, label (German, English), kind, decimals, close-up decimals, JSON scale, shown, value, notes
    {Scope::Plan, Group::Moving, "speed", {"Geschwindigkeit", "Speed"},
     Kind::Speed, 2, 2, 1, Never, MotionValue<&PlanMoving::speed>},
    {Scope::Plan, Group::Moving, "averaging", {"Akkumulation", "Averaging"},
     Kind::Count, 0, 0, 1, Never, MotionValue<&PlanMoving::averaging>},
    {Scope::Plan, Group::Moving, "model", {"Modell der Bewegung", "Moving-target model"},
     Kind::Text, 0, 0, 1, Moving, WhenMoving, nullptr, nullptr, MotionModelWords, MotionModelName},
    {Scope::Plan, Group::Moving, "measuringFrequency", {"Messfrequenz", "Measuring frequency"},
     Kind::Frequency, 1, 1, 1, Moving, MotionValue<&PlanMoving::measuringFrequency>},
    {Scope::Plan, Group::None, "effectiveFocalMm", {"Wirksame Brennweite f'", "Effective focal length f'"},
     Kind::Length, 2, 2, 1, FieldFactor, PlanValue<&PlanResult::effectiveFocal>},
    {Scope::Plan, Group::None, "ifovHMrad", {"Pixelwinkel (IFOV) horizontal", "Pixel angle (IFOV) horizontal"},
     Kind::SmallAngle, 3, 3, 1, NormalLens, PlanValue<&PlanResult::ifovHMrad>},
    {Scope::Plan, Group::None, "ifovVMrad", {"Pixelwinkel (IFOV) vertikal", "Pixel angle (IFOV) vertical"},
     Kind::SmallAngle, 3, 3, 1, NormalLens, PlanValue<&PlanResult::ifovVMrad>},
    {Scope::Plan, Group::None, "distanceToSpotPixel", {"Abstandsverhältnis, 1 Pixel", "Distance to spot, 1 pixel"},
     Kind::Ratio, 0, 0, 1, NormalLens, PlanValue<&PlanResult::distanceToSpotPixel>},
    {Scope::Plan, Group::None, "distanceToSpotMfov", {"Abstandsverhältnis, %s Pixel", "Distance to spot, %s pixels"},
     Kind::Ratio, 0, 0, 1, NormalLens, PlanValue<&PlanResult::distanceToSpotMfov>, nullptr, SpotPixelsLabel},
    {Scope::Plan, Group::None, "hyperfocalM", {"Hyperfokale Entfernung", "Hyperfocal distance"},
     Kind::Distance, 2, 2, 1, NormalLens, PlanValue<&PlanResult::hyperfocalM>},
    {Scope::Plan, Group::None, "blurLimitUm", {"Grenze der Schärfe (Zerstreuungskreis)", "Blur limit (circle of confusion)"},
     Kind::SmallLength, 3, 3, 1000, NormalLens, Micrometres<&PlanResult::blurLimitUm>, DiffractionLimitedNote},
    {Scope::Plan, Group::None, "airyDiameterUm", {"Beugungsscheibchen (Airy)", "Diffraction spot (Airy disc)"},
     Kind::SmallLength, 3, 3, 1000, NormalLens, Micrometres<&PlanResult::airyDiameterUm>},
    {Scope::Plan, Group::None, "airyToPitch", {"Beugungsscheibchen / Pixelgröße", "Diffraction spot / pixel size"},
     Kind::Number, 2, 2, 1, NormalLens, PlanValue<&PlanResult::airyToPitch>, DiffractionNote},
    {Scope::Plan, Group::None, "nearEdgeIncidenceDeg", {"Einfallswinkel am nahen Rand", "Angle of incidence at the near edge"},
     Kind::Angle, 1, 1, 1, NormalLensTilted, PlanValue<&PlanResult::nearEdgeIncidenceDeg>},
    {Scope::Plan, Group::None, "farEdgeIncidenceDeg", {"Einfallswinkel am fernen Rand", "Angle of incidence at the far edge"},
     Kind::Angle, 1, 1, 1, NormalLensTilted, PlanValue<&PlanResult::farEdgeIncidenceDeg>},
    {Scope::Plan, Group::None, "cornerIncidenceDeg", {"Einfallswinkel an den fernen Ecken", "Angle of incidence at the far corners"},
     Kind::Angle, 1, 1, 1, NormalLensTilted, PlanValue<&PlanResult::cornerIncidenceDeg>, SteepViewNote},
    {Scope::Plan, Group::None, "depressionDeg", {"Blickrichtung unter der Waagerechten", "Line of sight below the horizontal"},
     Kind::Angle, 1, 1, 1, Tilted, PlanValue<&PlanResult::depressionDeg>},
    {Scope::Plan, Group::None, "airModel", {"Luft", "Air"},
     Kind::Text, 0, 0, 1, NormalLens, Always1, nullptr, nullptr, AirModelWords, AirModelName},
    {Scope::Plan, Group::None, "airTemperatureC", {"Lufttemperatur", "Air temperature"},
     Kind::Temperature, 1, 1, 1, AirModelled, AirTemperature},
    {Scope::Plan, Group::None, "humidity", {"Relative Luftfeuchte", "Relative humidity"},
     Kind::Percentage, 0, 0, 1, AirModelled, Humidity},
    {Scope::Plan, Group::Window, "aperture", {"Fenster, freie Öffnung", "Window, clear aperture"},
     Kind::Text, 0, 0, 1, WindowGiven, Always1, nullptr, nullptr, WindowApertureWords, WindowApertureName},
    {Scope::Plan, Group::Window, "diameter", {"Fensterdurchmesser", "Window diameter"},
     Kind::Length, 1, 1, 1, Never, WindowDiameter},
    {Scope::Plan, Group::Window, "width", {"Fensterbreite", "Window width"},
     Kind::Length, 1, 1, 1, Never, GivenWindowValue<&ProtectiveWindow::width>},
    {Scope::Plan, Group::Window, "height", {"Fensterhöhe", "Window height"},
     Kind::Length, 1, 1, 1, Never, GivenWindowValue<&ProtectiveWindow::height>},
    {Scope::Plan, Group::Window, "distance", {"Fenster vor dem Objektiv", "Window in front of the lens"},
     Kind::Length, 1, 1, 1, WindowGiven, GivenWindowValue<&ProtectiveWindow::distance>},
    {Scope::Plan, Group::Window, "transmission", {"Fenstertransmission", "Window transmission"},
     Kind::Number, 2, 2, 1, WindowGiven, GivenWindowValue<&ProtectiveWindow::transmission>, WindowTransmissionNote},
    {Scope::Plan, Group::Window, "pupil", {"Eintrittspupille f / N", "Entrance pupil f / N"},
     Kind::Length, 1, 1, 1, WindowGiven, WindowValue<&WindowFootprint::pupil>},
    {Scope::Plan, Group::Window, "beamWidth", {"Strahl im Fenster, horizontal", "Beam on the window, horizontal"},
     Kind::Length, 1, 1, 1, WindowGiven, WindowValue<&WindowFootprint::width>},
    {Scope::Plan, Group::Window, "beamHeight", {"Strahl im Fenster, vertikal", "Beam on the window, vertical"},
     Kind::Length, 1, 1, 1, WindowGiven, WindowValue<&WindowFootprint::height>},
    {Scope::Plan, Group::Window, "beamDiagonal", {"Strahl im Fenster, diagonal", "Beam on the window, diagonal"},
     Kind::Length, 1, 1, 1, WindowGiven, WindowValue<&WindowFootprint::diagonal>},
    {Scope::Plan, Group::Window, "clips", {"Fenster beschneidet das Messfeld", "Window cuts the field"},
     Kind::Flag, 0, 0, 1, Never, WindowClips},
    {Scope::Plan, Group::Window, "largestDistance", {"Größter Fensterabstand ohne Beschnitt", "Largest window distance without clipping"},
     Kind::Length, 1, 1, 1, WindowGiven, LargestWindowDistance, WindowClipsNote},
    {Scope::Plan, Group::Recognition, "criteria", {"Kriterien", "Criteria"},
     Kind::Text, 0, 0, 1, NormalLensTargetSize, WhenRecognised, nullptr, nullptr, CriteriaWords, CriteriaName},
    {Scope::Plan, Group::Recognition, "targetSizeM", {"Größe des Messobjekts", "Target size"},
     Kind::Distance, 2, 2, 1, Never, RecognitionValue<&PlanRecognition::targetSizeM>},
    {Scope::Plan, Group::Recognition, "detectionM", {"Entdeckung (%s Pixel)", "Detection (%s pixels)"},
     Kind::Distance, 1, 1, 1, NormalLensTargetSize, RecognitionValue<&PlanRecognition::detectionM>, GeometricRangesNote,
     CriteriaPixels<&RecognitionCriteria::detection>},
    {Scope::Plan, Group::Recognition, "recognitionM", {"Erkennung (%s Pixel)", "Recognition (%s pixels)"},
     Kind::Distance, 1, 1, 1, NormalLensTargetSize, RecognitionValue<&PlanRecognition::recognitionM>, nullptr,
     CriteriaPixels<&RecognitionCriteria::recognition>},
    {Scope::Plan, Group::Recognition, "identificationM", {"Identifizierung (%s Pixel)", "Identification (%s pixels)"},
     Kind::Distance, 1, 1, 1, NormalLensTargetSize, RecognitionValue<&PlanRecognition::identificationM>, nullptr,
     CriteriaPixels<&RecognitionCriteria::identification>},

    {Scope::Column, Group::None, "distanceM", {"Messabstand", "Distance"},
     Kind::Distance, 2, 2, 1, Always, Distance, CloseUpAndMinimumNotes},
    {Scope::Column, Group::None, "belowMinimumDistance", {"Unter dem Mindestabstand", "Below the minimum distance"},
     Kind::Flag, 0, 0, 1, Never, BelowMinimum},
    {Scope::Column, Group::None, "areaWidth", {"Messfeldbreite B", "Area width B"},
     Kind::Length, 1, 2, 1, Always, ColumnValue<&PlanColumn::areaWidth>, ThinLensNotes},
    {Scope::Column, Group::None, "areaHeight", {"Messfeldhöhe H", "Area height H"},
     Kind::Length, 1, 2, 1, Always, ColumnValue<&PlanColumn::areaHeight>},
    {Scope::Column, Group::None, "pixelWidth", {"Pixelbreite b", "Pixel width b"},
     Kind::SmallLength, 2, 3, 1, Always, ColumnValue<&PlanColumn::pixelWidth>},
    {Scope::Column, Group::None, "pixelHeight", {"Pixelhöhe h", "Pixel height h"},
     Kind::SmallLength, 2, 3, 1, Always, ColumnValue<&PlanColumn::pixelHeight>},
    {Scope::Column, Group::None, "mfovWidth", {"Messfleckbreite (%s Pixel)", "Spot width (%s pixels)"},
     Kind::Length, 2, 3, 1, Always, ColumnValue<&PlanColumn::mfovWidth>, nullptr, SpotPixelsLabel},
    {Scope::Column, Group::None, "mfovHeight", {"Messfleckhöhe (%s Pixel)", "Spot height (%s pixels)"},
     Kind::Length, 2, 3, 1, Always, ColumnValue<&PlanColumn::mfovHeight>, nullptr, SpotPixelsLabel},
    {Scope::Column, Group::None, "movingMinTargetWidth", {"Kleinstes Messfeld, Breite (bewegt)", "Smallest target width (moving)"},
     Kind::Length, 1, 2, 1, Moving, ColumnValue<&PlanColumn::movingMinTargetWidth>},
    {Scope::Column, Group::None, "movingMinTargetHeight", {"Kleinstes Messfeld, Höhe (bewegt)", "Smallest target height (moving)"},
     Kind::Length, 1, 2, 1, Moving, ColumnValue<&PlanColumn::movingMinTargetHeight>},
    {Scope::Column, Group::Tilt, "areaNear", {"Geneigt: Mitte bis naher Rand", "Tilted: centre to near edge"},
     Kind::Length, 1, 2, 1, Tilted, TiltValue<&PlanTilt::areaNear>},
    {Scope::Column, Group::Tilt, "areaFar", {"Geneigt: Mitte bis ferner Rand", "Tilted: centre to far edge"},
     Kind::Length, 1, 2, 1, Tilted, TiltValue<&PlanTilt::areaFar>, BeyondHorizonNote<PlanTiltFigure::Area>},
    {Scope::Column, Group::Tilt, "areaHeight", {"Geneigt: Messfeldhöhe H", "Tilted: area height H"},
     Kind::Length, 1, 2, 1, Tilted, TiltValue<&PlanTilt::areaHeight>},
    {Scope::Column, Group::Tilt, "widthNear", {"Geneigt: Messfeldbreite am nahen Rand", "Tilted: area width at the near edge"},
     Kind::Length, 1, 2, 1, NormalLensTilted, TiltValue<&PlanTilt::widthNear>},
    {Scope::Column, Group::Tilt, "widthFar", {"Geneigt: Messfeldbreite am fernen Rand", "Tilted: area width at the far edge"},
     Kind::Length, 1, 2, 1, NormalLensTilted, TiltValue<&PlanTilt::widthFar>},
    {Scope::Column, Group::Tilt, "pixelNear", {"Geneigt: Pixelhöhe h am nahen Rand", "Tilted: pixel height h at the near edge"},
     Kind::SmallLength, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::pixelNear>},
    {Scope::Column, Group::Tilt, "pixelHeight", {"Geneigt: Pixelhöhe h", "Tilted: pixel height h"},
     Kind::SmallLength, 2, 3, 1, Tilted, TiltValue<&PlanTilt::pixelHeight>, BeyondHorizonNote<PlanTiltFigure::Pixel>},
    {Scope::Column, Group::Tilt, "pixelFar", {"Geneigt: Pixelhöhe h am fernen Rand", "Tilted: pixel height h at the far edge"},
     Kind::SmallLength, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::pixelFar>},
    {Scope::Column, Group::Tilt, "pixelAcrossNear", {"Geneigt: Pixelbreite b am nahen Rand", "Tilted: pixel width b at the near edge"},
     Kind::SmallLength, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::pixelAcrossNear>},
    {Scope::Column, Group::Tilt, "pixelAcrossCentre", {"Geneigt: Pixelbreite b", "Tilted: pixel width b"},
     Kind::SmallLength, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::pixelAcrossCentre>},
    {Scope::Column, Group::Tilt, "pixelAcrossFar", {"Geneigt: Pixelbreite b am fernen Rand", "Tilted: pixel width b at the far edge"},
     Kind::SmallLength, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::pixelAcrossFar>},
    {Scope::Column, Group::Tilt, "mfovNear", {"Geneigt: Messfleckhöhe am nahen Rand", "Tilted: spot height at the near edge"},
     Kind::Length, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::mfovNear>},
    {Scope::Column, Group::Tilt, "mfovHeight", {"Geneigt: Messfleckhöhe", "Tilted: spot height"},
     Kind::Length, 2, 3, 1, Tilted, TiltValue<&PlanTilt::mfovHeight>, BeyondHorizonNote<PlanTiltFigure::Spot>},
    {Scope::Column, Group::Tilt, "mfovFar", {"Geneigt: Messfleckhöhe am fernen Rand", "Tilted: spot height at the far edge"},
     Kind::Length, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::mfovFar>},
    {Scope::Column, Group::Tilt, "mfovAcrossNear", {"Geneigt: Messfleckbreite am nahen Rand", "Tilted: spot width at the near edge"},
     Kind::Length, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::mfovAcrossNear>},
    {Scope::Column, Group::Tilt, "mfovAcrossCentre", {"Geneigt: Messfleckbreite", "Tilted: spot width"},
     Kind::Length, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::mfovAcrossCentre>},
    {Scope::Column, Group::Tilt, "mfovAcrossFar", {"Geneigt: Messfleckbreite am fernen Rand", "Tilted: spot width at the far edge"},
     Kind::Length, 2, 3, 1, NormalLensTilted, TiltValue<&PlanTilt::mfovAcrossFar>},
    {Scope::Column, Group::DepthOfField, "nearM", {"Scharf ab", "Sharp from"},
     Kind::Distance, 2, 2, 1, NormalLens, SharpFrom},
    {Scope::Column, Group::DepthOfField, "farM", {"Scharf bis", "Sharp to"},
     Kind::Distance, 2, 2, 1, NormalLens, SharpTo},
    {Scope::Column, Group::None, "diffractionDetail", {"Beugungsscheibchen auf dem Messobjekt", "Diffraction spot on the target"},
     Kind::Length, 2, 2, 1, DiffractionLimited, ColumnValue<&PlanColumn::diffractionDetail>},
    {Scope::Column, Group::None, "pixelsOnTarget", {"Pixel über dem Messobjekt", "Pixels across the target"},
     Kind::Count, 1, 1, 1, TargetSize, ColumnValue<&PlanColumn::pixelsOnTarget>},
    {Scope::Column, Group::None, "mountingHeightM", {"Montagehöhe über der Fläche", "Mounting height above the surface"},
     Kind::Distance, 2, 2, 1, Tilted, ColumnValue<&PlanColumn::mountingHeightM>},
    {Scope::Column, Group::None, "horizontalM", {"Waagerechter Abstand zum Zielpunkt", "Horizontal distance to the aim point"},
     Kind::Distance, 2, 2, 1, Tilted, ColumnValue<&PlanColumn::horizontalM>},
    {Scope::Column, Group::None, "airTransmission", {"Transmission der Luft", "Air transmission"},
     Kind::Number, 3, 3, 1, AirModelled, ColumnValue<&PlanColumn::airTransmission>, AirNotes},
    {Scope::Column, Group::CamerasAcross, "requiredOverlap", {"Verlangte Überlappung", "Overlap asked for"},
     Kind::Length, 1, 1, 1, Never, RequiredOverlap},
    {Scope::Column, Group::CamerasAcross, "cameras", {"Kameras nebeneinander", "Cameras side by side"},
     Kind::Count, 0, 0, 1, SeveralCameras, CamerasNeeded, CamerasAcrossNotes},
    {Scope::Column, Group::CamerasAcross, "spacing", {"Abstand der Kameras", "Spacing of the cameras"},
     Kind::Length, 1, 1, 1, SeveralCameras, CamerasValue<&CamerasAcrossFit::spacing>},
    {Scope::Column, Group::CamerasAcross, "overlap", {"Überlappung der Nachbarn", "Overlap between neighbours"},
     Kind::Length, 1, 1, 1, SeveralCameras, CamerasValue<&CamerasAcrossFit::overlap>},
    {Scope::Column, Group::LineScan, "advance", {"Vorschub je %s", "Advance per %s"},
     Kind::SmallLength, 1, 2, 1, LineScan, LineScanValue<&PlanColumnMoving::advance>, nullptr, SampleWord},
    {Scope::Column, Group::LineScan, "acrossLine", {"Pixel quer zur Zeile", "Pixel across the line"},
     Kind::SmallLength, 2, 3, 1, LineScan, LineScanValue<&PlanColumnMoving::acrossLine>},
    {Scope::Column, Group::LineScan, "gap", {"Lücke zwischen zwei Abtastungen", "Gap between samples"},
     Kind::SmallLength, 1, 2, 1, LineScan, LineScanValue<&PlanColumnMoving::gap>, GapNotes},
    {Scope::Column, Group::LineScan, "coverage", {"Abdeckung", "Coverage"},
     Kind::Percentage, 0, 0, 1, LineScan, LineScanValue<&PlanColumnMoving::coverage>},
    {Scope::Column, Group::LineScan, "smear", {"Ein Messwert überstreicht", "One value spans"},
     Kind::Length, 2, 3, 1, AveragedScans, LineScanValue<&PlanColumnMoving::smear>},
    {Scope::Column, Group::LineScan, "requiredFrequency", {"Abtastfrequenz ohne Lücken ab", "Sampling without gaps from"},
     Kind::Frequency, 1, 1, 1, LineScan, LineScanValue<&PlanColumnMoving::requiredFrequency>},
    {Scope::Column, Group::LineScan, "maxAveragingWithoutGaps", {"Akkumulation ohne Lücken, höchstens", "Averaging without gaps, at most"},
     Kind::Count, 0, 0, 1, Snapshot, LineScanValue<&PlanColumnMoving::maxAveragingWithoutGaps>},
    {Scope::Column, Group::LineScan, "maxAveragingForDetail", {"Akkumulation für das Detail, höchstens", "Averaging within the detail, at most"},
     Kind::Count, 0, 0, 1, AveragedScansWithDetail, LineScanValue<&PlanColumnMoving::maxAveragingForDetail>},
};
// clang-format on

} // namespace

// The view covers a constant array that lives as long as the program, so it and pointers to its
// entries may be kept. The order of the entries is the order of display.
std::span<const PlanFigure> PlanFigures()
{
    return kFigures;
}

// Gives the name of the JSON object and the first part of a figure's id. An empty result means
// that the key stands by itself.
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
    // Shares its name with the plan's motion. The objects do not collide, one lying in the plan
    // and one in a column, but ids do not tell the scopes apart: a key used in both groups would
    // make FindPlanFigure return the first.
    case Group::LineScan:
        return "moving";
    case Group::Window:
        return "window";
    case Group::CamerasAcross:
        return "camerasAcross";
    }
    // Covers a value outside the enumerators and treats it like a figure without a group.
    return "";
}

// Decides between an object and null. It looks at whether the group exists, not at whether its
// figures have values, so an object that applies may still hold nulls.
bool PlanFigureGroupApplies(PlanFigureGroup group, const PlanResult& plan, const PlanColumn* column)
{
    switch (group) {
    // Neither depends on optional data: the tilt group counts as applying even at a tilt of 0.
    case Group::None:
    case Group::Tilt:
        return true;
    case Group::Moving:
        return plan.moving.has_value();
    case Group::Recognition:
        return plan.recognition.has_value();
    case Group::DepthOfField:
        // A null column gives false instead of a crash, so column groups can be asked about before
        // a column is at hand.
        return column && column->depthOfField.has_value();
    case Group::LineScan:
        return column && column->moving.has_value();
    case Group::Window:
        return plan.window.has_value();
    case Group::CamerasAcross:
        // Follows the request, as SeveralCameras does: a column without a workable arrangement
        // still has its object, with the overlap asked for in it.
        return plan.request.site.across.has_value();
    }
    return false;
}

std::string PlanFigureId(const PlanFigure& figure)
{
    const std::string_view group = PlanFigureGroupKey(figure.group);
    // The far side of a tilted area becomes "tilt.areaFar", while a figure without a group keeps
    // its bare key, as "distanceM". The prefix is what separates "areaHeight" from
    // "tilt.areaHeight".
    return group.empty() ? std::string(figure.key) : std::string(group) + "." + std::string(figure.key);
}

// Compares the full id exactly, group included, and goes through the list from the top. An unknown
// id gives nullptr, which callers must test; a found pointer stays valid for the whole run.
const PlanFigure* FindPlanFigure(std::string_view id)
{
    for (const PlanFigure& figure : kFigures)
        if (PlanFigureId(figure) == id)
            return &figure;
    return nullptr;
}

// Answers for the whole plan and does not read the value, so a shown figure can still be empty at
// one of the distances.
bool PlanFigureIsShown(const PlanFigure& figure, const PlanResult& plan)
{
    return figure.shown(plan);
}

// Keeps the order of the list and returns pointers into it, not copies. The scope is needed
// because plan figures and column figures are laid out apart and are read with different
// arguments.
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
    // A figure with an argument of its own gets exactly that one value, so its label may hold one
    // placeholder.
    if (figure.labelArgument)
        return FillTemplate(text, {figure.labelArgument(plan, language)});
    // The spot's side is passed twice to serve a label of the form "%d x %d". Labels without a
    // placeholder come this way as well and leave both values unused.
    const std::string mfov = std::to_string(plan.mfov);
    return FillTemplate(text, {mfov, mfov});
}

std::string PlanFigureText(const PlanFigure& figure, const PlanResult& plan, const PlanColumn* column, UnitSystem units,
                           Language language)
{
    // A figure of plan scope may be given a null column; one of column scope needs the column, as
    // most of its readers dereference it unchecked.
    const PlanFigureValue value = figure.value(plan, column);
    // For a text figure the number is no more than a sign of existence. It is tested before the
    // words are built, because those may read a group that is absent.
    if (figure.words)
        return value.value ? figure.words(plan, units, language) : std::string(kNoValueMarker);
    // Must come before the number is formatted: the value may be empty here, which would read as
    // missing, or be infinite itself.
    if (value.infinite)
        return kInfiniteText.ansi(language);
    // A missing number goes on as NaN, leaving it to QuantityText to write it. A close-up lens
    // takes its own decimals: a pixel width has at least 3 there instead of 2.
    return QuantityText(figure.kind, value.value.value_or(std::numeric_limits<double>::quiet_NaN()), units,
                        plan.closeUp ? figure.closeUpDecimals : figure.decimals);
}

// Asks each figure that has a notes function, shown or not, so those functions have to check their
// own conditions. The result is empty when nothing applies.
std::vector<PlanNote> PlanFigureNotes(const PlanResult& plan)
{
    std::vector<PlanNote> notes;
    for (const PlanFigure& figure : kFigures)
        if (figure.notes)
            figure.notes(plan, notes);
    // Sorts by the order in which the kinds are declared. The sort must be stable: notes of one
    // kind were added by ascending column, and the horizon notes as area, pixel and spot, and
    // equal kinds have to keep that order.
    std::stable_sort(notes.begin(), notes.end(), [](const PlanNote& a, const PlanNote& b) { return a.kind < b.kind; });
    return notes;
}
