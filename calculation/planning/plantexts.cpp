// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/plantexts.h"

#include "calculation/language/bilingualtext.h"
#include "calculation/planning/measurementspot.h"
#include "calculation/planning/planfigures.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>

namespace {

// Puts a computed plan into words: the sentence of a single note, and a whole report as lines for
// a terminal. The wording sits in pairs of German and English templates, filled with values
// already formatted in the chosen unit system. PlanNoteText picks the template by the note's kind
// and takes its values from the plan or from the column the note points at. PlanReportLines gets
// labels and values from the figure list, aligns them, and ends with PlanNoteText's sentence for
// each note. The plan is read and not changed, and no state is kept between calls.
constexpr BilingualText kCameraLabel{"Kamera", "Camera"};
constexpr BilingualText kLensLabel{"Objektiv", "Lens"};
constexpr BilingualText kCloseUpSuffix{" (Nahlinse)", " (close-up lens)"};
constexpr BilingualText kSpotLabel{"Messfleck", "Measurement spot"};
constexpr BilingualText kSpotFormat{"%s x %s Pixel", "%s x %s pixels"};
constexpr BilingualText kTiltLabel{"Neigung", "Tilt"};
constexpr BilingualText kTiltFormat{"%s°", "%s°"};
constexpr BilingualText kTargetLabel{"Messobjekt", "Target"};
constexpr BilingualText kStationaryText{"ruhend", "stationary"};
// Both places are filled with ready text, the %d as well: the averaging is passed as a string made
// from the integer.
constexpr BilingualText kMovingFormat{"bewegt mit %s, %d Akkumulation(en)", "moving at %s, averaging %d"};
constexpr BilingualText kTargetSizeLabel{"Größe des Messobjekts", "Target size"};
constexpr BilingualText kNotesHeading{"Hinweise", "Notes"};

constexpr BilingualText kBelowMinimumFormat{
    "%s liegt unter dem minimalen Messabstand des Objektivs von %s: die Werte gelten für %s.",
    "%s lies below the lens's minimum distance of %s: the figures are those at %s."};
constexpr BilingualText kBeyondHorizonFormat{
    "Bei %s° Neigung liegt der ferne Rand %s hinter dem Horizont: es gibt keinen fernen Rand und keine geneigte Höhe.",
    "Tilted by %s°, the far edge of %s lies beyond the horizon: there is no far edge and no tilted height."};
// Gives the phrase that goes into the horizon sentence, in the German genitive because it follows
// "der ferne Rand". Returning references is fine here, as the three texts are static and outlive
// the call.
const BilingualText& HorizonFigure(PlanTiltFigure figure)
{
    static constexpr BilingualText kArea{"des Messfelds", "the area"};
    static constexpr BilingualText kPixel{"eines Pixels", "a pixel"};
    static constexpr BilingualText kSpot{"des Messflecks", "the measurement spot"};
    switch (figure) {
    case PlanTiltFigure::Area:
        return kArea;
    case PlanTiltFigure::Pixel:
        return kPixel;
    case PlanTiltFigure::Spot:
        return kSpot;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that checks switches can point out a figure added later without a text.
    return kArea;
}
constexpr BilingualText kSteepViewFormat{
    "Der Emissionsgrad fällt hier steil ab: %s wird %s gesehen; über 60° messen die meisten "
    "Oberflächen zu niedrige Temperaturen.",
    "Emissivity falls steeply here: %s is seen %s; above 60° most surfaces read low."};
constexpr BilingualText kSeenAtFormat{"unter %s zur Normalen", "at %s from the surface's normal"};
// Past the horizon no angle exists: the ray only grazes the surface.
constexpr BilingualText kGrazingText{"streifend", "at grazing incidence"};
constexpr BilingualText kFarEdgeText{"der ferne Rand", "the far edge"};
constexpr BilingualText kFarCornersText{"die ferne Ecke des Messfelds", "the far corner of the field"};
// Averaged scans: the scans at the highest frequency, whatever the averaging.
constexpr BilingualText kScanGapsFormat{
    "Bei %s rückt das Messobjekt je Zeile %s vor, ein Pixel erfasst quer zur Zeile %s: Lücken von %s; "
    "ohne Lücken ab einer Zeilenfrequenz von %s.",
    "At %s the target advances %s per scan and a pixel covers %s across the line: gaps of %s; no gaps from "
    "a scan frequency of %s on."};
constexpr BilingualText kScanGapsEverFormat{
    "Bei %s rückt das Messobjekt je Zeile %s vor, ein Pixel erfasst quer zur Zeile %s: Lücken von %s, "
    "selbst bei der höchsten Zeilenfrequenz der Kamera (ohne Lücken ab %s).",
    "At %s the target advances %s per scan and a pixel covers %s across the line: gaps of %s, even at the "
    "camera's highest scan frequency (no gaps from %s on)."};
// Snapshots: one scan every averaging / frequency seconds.
constexpr BilingualText kGapsFormat{
    "Bei %s rückt das Messobjekt je Messung %s vor, ein Pixel erfasst quer zur Zeile %s: Lücken von %s; "
    "ohne Lücken ab %s, mit höchstens %s Akkumulation(en).",
    "At %s the target moves %s per measurement and a pixel covers %s across the line: gaps of %s; no gaps "
    "from %s on, with averaging %s at most."};
constexpr BilingualText kGapsEverFormat{
    "Bei %s rückt das Messobjekt je Messung %s vor, ein Pixel erfasst quer zur Zeile %s: Lücken von %s, "
    "selbst bei der höchsten Messfrequenz der Kamera.",
    "At %s the target moves %s per measurement and a pixel covers %s across the line: gaps of %s, even at "
    "the camera's highest frequency."};
constexpr BilingualText kThinLensFormat{
    "Bei %s bildet das Objektiv %s weniger ab als angegeben: die dünne Linse ergibt ein Messfeld von %s.",
    "At %s the lens images %s less than shown: thin-lens field %s."};
constexpr BilingualText kDiffractionLimitedFormat{
    "Beugungsbegrenzt: das Beugungsscheibchen (%s) ist größer als ein Pixel (%s); die Schärfentiefe gilt für das "
    "Scheibchen, und das Paar löst Details ab %s auf, nicht ab einem Pixel.",
    "Diffraction-limited: the Airy disc (%s) is larger than a pixel (%s); depth of field is set against the disc, "
    "and the pair resolves details from %s on, not from one pixel."};
constexpr BilingualText kGeometricRangesFormat{
    "Die Reichweiten für Entdeckung, Erkennung und Identifizierung sind rein geometrisch (%s Pixel über der "
    "Objektgröße, Kriterien %s): Atmosphäre, Kontrast und Rauschen des Detektors verkürzen sie.",
    "The detection, recognition and identification ranges are geometric only (%s pixels across the target size, "
    "%s criteria): atmosphere, contrast and detector noise shorten them."};
constexpr BilingualText kDiffractionFormat{
    "Das Beugungsscheibchen (%s) ist größer als der Messfleck von %d x %d Pixeln auf dem Sensor (%s): das "
    "Objektiv bildet unschärfer ab, als der Messfleck auflöst.",
    "The diffraction spot (%s) is larger than the spot of %d x %d pixels on the sensor (%s): the lens blurs "
    "more than the spot resolves."};
// The site.
constexpr BilingualText kWindowCornersFormat{
    "Das Fenster beschneidet die Ecken des Messfelds: die Diagonale braucht %s, das Fenster hat %s",
    "The window cuts the field's corners: its diagonal needs %s, the window has %s"};
constexpr BilingualText kWindowRoundFormat{
    "Das Fenster beschneidet das Messfeld: die Diagonale braucht %s, das Fenster hat %s",
    "The window cuts the field: its diagonal needs %s, the window has %s"};
constexpr BilingualText kWindowSidesFormat{
    "Das Fenster beschneidet die Seiten des Messfelds: es braucht %s, das Fenster hat %s",
    "The window cuts the field's sides: it needs %s, the window has %s"};
// This and the pupil text are second halves: they begin with a semicolon and carry the full stop
// that the three clipping texts above leave out. Changing the punctuation of one part means
// changing the other.
constexpr BilingualText kWindowReachFormat{"; bis %s vor dem Objektiv beschneidet es nicht.",
                                           "; up to %s in front of the lens it does not."};
constexpr BilingualText kWindowPupilFormat{"; schon die Eintrittspupille von %s ist größer.",
                                           "; the lens's pupil of %s alone is larger."};
constexpr BilingualText kWindowTransmissionFormat{"Die Fenstertransmission der Kamera auf %s stellen.",
                                                  "Set the camera's window transmission to %s."};
constexpr BilingualText kAirAbsorbsFormat{
    "Die Luft absorbiert bei %s %s: Messabstand und Luftfeuchte in der Kamera einstellen.",
    "The air absorbs %s at %s: set the camera's distance and humidity."};
constexpr BilingualText kNoCamerasAcrossFormat{
    "Bei %s deckt keine Zahl von Kameras %s ab: ein Messfeld von %s ist nicht breiter als die Überlappung von %s.",
    "At %s no number of cameras covers %s: a field of %s is no wider than the overlap of %s."};
constexpr BilingualText kCloseUpDistancesFormat{
    "Eine Nahlinse arbeitet nur im Arbeitsabstand von %s: die angegebenen Abstände bleiben unberücksichtigt.",
    "A close-up lens works at its working distance of %s only: the distances given are ignored."};

// "3 x 3 pixels", on a line camera "1 x 3 pixels": n along the line by the one across it.
std::string SpotText(const PlanResult& plan, Language language)
{
    // The plan holds just the n of the n x n spot; how many pixels that makes each way depends on
    // the camera's optics. For n = 3 on a line camera this yields 1 across the line, so the text
    // must not be built from plan.mfov alone.
    const SpotPixels spot = SpotPixelsOf(OpticsOf(plan.subject), plan.mfov);
    return FillTemplate(kSpotFormat.ansi(language), {FixedText(spot.alongWidth, 0), FixedText(spot.alongHeight, 0)});
}

// Blanks between the label column and the values, and between value columns.
constexpr std::size_t kColumnGap = 2;

// A value as the request gave it ("%g"), in the unit system, with its unit.
std::string GivenText(QuantityKind kind, double base, UnitSystem units)
{
    // "%g" prints up to six significant digits and drops trailing zeros, so 2.5 stays "2.5". It
    // also hides the noise of a single-precision value: a speed of 0.1 held as float is slightly
    // above 0.1 as a double, yet prints as "0.1".
    return FormatMeasure("%g", ShownValue(kind, base, units)) + " " + UnitSymbol(kind, units);
}

std::string Quantity(QuantityKind kind, double base, UnitSystem units, int decimals)
{
    return QuantityText(kind, base, units, decimals);
}

// Takes metres, the base unit of the distance kind, and shows two decimals. The notes name their
// columns through this one function, so a distance reads the same in each of them.
std::string DistanceText(double metres, UnitSystem units)
{
    return Quantity(QuantityKind::Distance, metres, units, 2);
}

// Fills up with blanks to the width, on the left when right-aligned. Text at or beyond the width
// comes back uncut; the early return also keeps width - text.size() from wrapping round, as both
// are unsigned. The width counts bytes, which matches characters because the texts are ANSI bytes
// and not UTF-8.
std::string Padded(const std::string& text, std::size_t width, bool right)
{
    if (text.size() >= width)
        return text;
    const std::string blanks(width - text.size(), ' ');
    return right ? blanks + text : text + blanks;
}

// Label-value lines with the values in one column.
void AppendLabelled(const std::vector<std::pair<std::string, std::string>>& rows, std::vector<std::string>& lines)
{
    // Two passes: the first finds the longest label, the second pads each label to that width plus
    // the gap. With labels of 4 and 10 bytes the values of both lines start after 12 bytes. An
    // empty list adds no line.
    std::size_t width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, label.size());
    for (const auto& [label, value] : rows)
        lines.push_back(Padded(label, width + kColumnGap, false) + value);
}

// What a clipping window lacks, and how near it must come to pass the field.
std::string WindowClipsText(const PlanResult& plan, UnitSystem units, Language language)
{
    // Needs both the beam's footprint from the result and the window from the request, since both
    // are dereferenced below. If either is absent the note has no text.
    if (!plan.window || !plan.request.site.window)
        return std::string();
    const WindowFootprint& beam = *plan.window;
    const ProtectiveWindow& window = *plan.request.site.window;
    auto length = [units](double mm) { return Quantity(QuantityKind::Length, mm, units, 1); };
    // Writes width and height with the unit once at the end, "120.0 x 80.0 mm" in style, which is
    // why it uses the bare number function and adds the symbol itself.
    auto size = [units](double width, double height) {
        return QuantityNumber(QuantityKind::Length, width, units, 1) + " x "
               + QuantityNumber(QuantityKind::Length, height, units, 1) + " " + UnitSymbol(QuantityKind::Length, units);
    };
    std::string text;
    // A round window is compared by diameter with the field's diagonal, another one by width and
    // height with the beam's two sides. The diameter is read without a check, so round() has to
    // mean that one is set. For a round window cornersOnly then decides between cutting the
    // corners and cutting the field as a whole.
    if (window.round())
        text = FillTemplate((beam.cornersOnly ? kWindowCornersFormat : kWindowRoundFormat).ansi(language),
                            {length(beam.diagonal), length(*window.diameter)});
    else
        text = FillTemplate(kWindowSidesFormat.ansi(language),
                            {size(beam.width, beam.height), size(window.width, window.height)});
    // With a largest distance there is a place near the lens where the window would still pass the
    // field, and the sentence names it. When it is empty no such place exists, and the sentence
    // gives the pupil's size as the reason.
    if (beam.largestDistance)
        return text + FillTemplate(kWindowReachFormat.ansi(language), {length(*beam.largestDistance)});
    return text + FillTemplate(kWindowPupilFormat.ansi(language), {length(beam.pupil)});
}

} // namespace

// Builds the sentence of one note. Values come from the plan as a whole, or from the column the
// note's index names; a column note whose column or figure is absent mostly yields an empty string
// instead of reading an empty optional. The text is made afresh on each call, so the same plan can
// be shown in another language or unit system without computing it again.
std::string PlanNoteText(const PlanNote& note, const PlanResult& plan, UnitSystem units, Language language)
{
    // The index is checked at both ends, so -1, the mark of a note without a column, and an index
    // past the end both become null. The cast to int keeps the comparison signed; against the
    // unsigned size -1 would turn into a huge number.
    const PlanColumn* column =
        note.column >= 0 && note.column < static_cast<int>(plan.columns.size()) ? &plan.columns[note.column] : nullptr;
    const std::string tilt = FormatMeasure("%g", plan.tiltDeg);
    switch (note.kind) {
    case PlanNoteKind::BelowMinimumDistance: {
        const std::string distance = column ? DistanceText(column->distanceM, units) : std::string();
        // The column's distance fills the first and the last place: the figures are still those at
        // the distance asked for and are not moved to the lens's minimum.
        return FillTemplate(kBelowMinimumFormat.ansi(language),
                            {distance, DistanceText(plan.minDistanceM, units), distance});
    }
    case PlanNoteKind::BeyondHorizon:
        return FillTemplate(kBeyondHorizonFormat.ansi(language), {tilt, HorizonFigure(note.figure).ansi(language)});
    case PlanNoteKind::SteepView: {
        // A field with a width of its own sees its far corners more steeply than its edge.
        const bool corners = plan.fov.hfov > 0.01;
        // An empty corner angle means the ray lies past the horizon, so the phrase without a
        // number takes the place of the angle.
        const std::string seen = plan.cornerIncidenceDeg
                                     ? FillTemplate(kSeenAtFormat.ansi(language),
                                                    {Quantity(QuantityKind::Angle, *plan.cornerIncidenceDeg, units, 1)})
                                     : kGrazingText.ansi(language);
        return FillTemplate(kSteepViewFormat.ansi(language),
                            {(corners ? kFarCornersText : kFarEdgeText).ansi(language), seen});
    }
    case PlanNoteKind::GapsBetweenMeasurements: {
        if (!column || !column->moving)
            return std::string();
        const PlanColumnMoving& moving = *column->moving;
        const std::string distance = DistanceText(column->distanceM, units);
        const std::string advance = Quantity(QuantityKind::SmallLength, moving.advance, units, 1);
        const std::string across = Quantity(QuantityKind::SmallLength, moving.acrossLine, units, 2);
        const std::string gap = Quantity(QuantityKind::SmallLength, moving.gap, units, 1);
        const std::string required = Quantity(QuantityKind::Frequency, moving.requiredFrequency, units, 1);
        // The two sampling models need different sentences. With averaged scans the averaging does
        // not alter the advance from scan to scan, so no averaging limit is named; with snapshots
        // the averaging stretches the time between samples and the limit matters.
        if (plan.request.sampling == SamplingModel::AveragedScans) {
            // Gaps remain at the camera's best when the frequency needed exceeds its highest one.
            // Needing 120 Hz from a camera that reaches 80 Hz picks the "even at the highest"
            // wording; needing 60 Hz picks the one that names 60 Hz as the way out.
            const bool ever = moving.requiredFrequency > plan.subject.camera.maxFrequency;
            return FillTemplate((ever ? kScanGapsEverFormat : kScanGapsFormat).ansi(language),
                                {distance, advance, across, gap, required});
        }
        // Averaging over fewer than one snapshot is impossible, so a limit below 1 means gaps at
        // the highest frequency too. Written as a negated comparison, the test also catches NaN,
        // which would otherwise be printed as a limit.
        if (!(moving.maxAveragingWithoutGaps >= 1))
            return FillTemplate(kGapsEverFormat.ansi(language), {distance, advance, across, gap});
        return FillTemplate(kGapsFormat.ansi(language),
                            {distance, advance, across, gap, required, FixedText(moving.maxAveragingWithoutGaps, 0)});
    }
    case PlanNoteKind::ThinLens: {
        if (!column || !column->thinLensShare)
            return std::string();
        // The share is what the thin lens images less than the pinhole figures, so both sides of
        // the field shrink by the factor 1 - share. A share of 0.05 turns a width of 400 mm into
        // 380 mm and is shown with one decimal as 5.0 %; from 0.1 on, whole per cent are enough.
        const double share = *column->thinLensShare;
        const std::string field = QuantityNumber(QuantityKind::Length, column->areaWidth * (1 - share), units, 1)
                                  + " x "
                                  + QuantityNumber(QuantityKind::Length, column->areaHeight * (1 - share), units, 1)
                                  + " " + UnitSymbol(QuantityKind::Length, units);
        return FillTemplate(
            kThinLensFormat.ansi(language),
            {DistanceText(column->distanceM, units), FixedText(share * 100, share < 0.1 ? 1 : 0) + " %", field});
    }
    case PlanNoteKind::DiffractionLimited: {
        // The disc is held in micrometres but the small-length kind is given millimetres here,
        // hence the division by 1000.
        const double airyMm = plan.airyDiameterUm.value_or(0) / 1000;
        // The pitch is recovered from the disc and its ratio to the pitch: a disc of 24 µm with a
        // ratio of 2 gives 0.024 / 2 = 0.012 mm. An absent or zero ratio gives 0 instead of a
        // division by zero.
        const double pitchMm = plan.airyToPitch && *plan.airyToPitch > 0 ? airyMm / *plan.airyToPitch : 0;
        std::string details;
        // Joins the detail of each column that has one with its distance in brackets, separated by
        // commas. Columns without a diffraction figure are left out, so the list can be shorter
        // than the distance table.
        for (const PlanColumn& c : plan.columns)
            if (c.diffractionDetail)
                details += (details.empty() ? "" : ", ")
                           + Quantity(QuantityKind::Length, *c.diffractionDetail, units, 2) + " ("
                           + DistanceText(c.distanceM, units) + ")";
        return FillTemplate(kDiffractionLimitedFormat.ansi(language),
                            {Quantity(QuantityKind::SmallLength, airyMm, units, 3),
                             Quantity(QuantityKind::SmallLength, pitchMm, units, 3), details});
    }
    case PlanNoteKind::GeometricRanges: {
        const RecognitionCriteria& c = plan.request.criteria;
        const std::string pixels = FormatMeasure("%g", c.detection) + " / " + FormatMeasure("%g", c.recognition) + " / "
                                   + FormatMeasure("%g", c.identification);
        // The order matters, since the choice below picks by index: data sheet, Johnson, then the
        // own values. Any other set falls to the last name.
        static constexpr BilingualText kNames[] = {
            {"Datenblatt", "data-sheet"}, {"Johnson", "Johnson"}, {"eigene", "own"}};
        const BilingualText& name = c.set == RecognitionCriteria::Set::DataSheet ? kNames[0]
                                    : c.set == RecognitionCriteria::Set::Johnson ? kNames[1]
                                                                                 : kNames[2];
        return FillTemplate(kGeometricRangesFormat.ansi(language), {pixels, name.ansi(language)});
    }
    case PlanNoteKind::DiffractionSpotLarger: {
        const double airyMm = plan.airyDiameterUm.value_or(0) / 1000;
        const double pitchMm = plan.airyToPitch && *plan.airyToPitch > 0 ? airyMm / *plan.airyToPitch : 0;
        const std::string mfov = std::to_string(plan.mfov);
        // The disc is compared with the spot's side on the sensor, n pixels of one pitch each:
        // with n = 3 and a pitch of 0.012 mm that is 0.036 mm. The sentence writes n twice and
        // does not use the line camera's 1 x n form that SpotText gives.
        return FillTemplate(kDiffractionFormat.ansi(language),
                            {Quantity(QuantityKind::SmallLength, airyMm, units, 3), mfov, mfov,
                             Quantity(QuantityKind::SmallLength, plan.mfov * pitchMm, units, 3)});
    }
    case PlanNoteKind::CloseUpDistancesIgnored:
        // For a close-up lens the minimum distance holds its working distance, the one distance it
        // can be used at.
        return FillTemplate(kCloseUpDistancesFormat.ansi(language), {DistanceText(plan.minDistanceM, units)});
    case PlanNoteKind::WindowClips:
        return WindowClipsText(plan, units, language);
    case PlanNoteKind::WindowTransmission:
        return FillTemplate(kWindowTransmissionFormat.ansi(language),
                            {FixedText(plan.request.site.window ? plan.request.site.window->transmission : 1, 2)});
    case PlanNoteKind::AirAbsorbs: {
        if (!column || !column->airTransmission)
            return std::string();
        return FillTemplate(kAirAbsorbsFormat.ansi(language),
                            {Quantity(QuantityKind::Percentage, 1 - *column->airTransmission, units, 0),
                             DistanceText(column->distanceM, units)});
    }
    case PlanNoteKind::NoCamerasAcross: {
        if (!column || !plan.request.site.across)
            return std::string();
        // The width to cover is kept in millimetres while the distance kind counts in metres, so
        // 12000 mm is passed as 12. Field and overlap stay lengths in millimetres.
        return FillTemplate(kNoCamerasAcrossFormat.ansi(language),
                            {DistanceText(column->distanceM, units),
                             Quantity(QuantityKind::Distance, plan.request.site.across->width / 1000, units, 2),
                             Quantity(QuantityKind::Length, column->camerasAcrossField, units, 1),
                             Quantity(QuantityKind::Length, column->camerasAcrossOverlap, units, 1)});
    }
    }
    return std::string();
}

// Builds the report from top to bottom in three blocks with a blank line between them: labelled
// values, the distance table, and the notes if there are any. The camera and lens texts are put in
// as given, so they should already be in the same ANSI encoding as the rest, or the padding and
// the display will not fit.
std::vector<std::string> PlanReportLines(const std::string& cameraText, const std::string& lensText,
                                         const PlanResult& plan, UnitSystem units, Language language)
{
    std::vector<std::pair<std::string, std::string>> figures{
        {kCameraLabel.ansi(language), cameraText},
        {kLensLabel.ansi(language), lensText + (plan.closeUp ? kCloseUpSuffix.ansi(language) : std::string())},
        {kSpotLabel.ansi(language), SpotText(plan, language)},
        {kTiltLabel.ansi(language), FillTemplate(kTiltFormat.ansi(language), {FormatMeasure("%g", plan.tiltDeg)})},
        {kTargetLabel.ansi(language),
         plan.moving
             ? FillTemplate(kMovingFormat.ansi(language), {GivenText(QuantityKind::Speed, plan.moving->speed, units),
                                                           std::to_string(plan.moving->averaging)})
             : kStationaryText.ansi(language)},
    };
    if (plan.targetSizeM)
        figures.emplace_back(kTargetSizeLabel.ansi(language),
                             GivenText(QuantityKind::Distance, *plan.targetSizeM, units));
    // Figures of the whole plan belong to no column, hence the null column. They join the
    // request's rows before the alignment, so a long figure label widens the gap for the camera
    // and lens lines as well.
    for (const PlanFigure* figure : PlanFiguresShown(plan, PlanFigureScope::Plan))
        figures.emplace_back(PlanFigureLabel(*figure, plan, language),
                             PlanFigureText(*figure, plan, nullptr, units, language));
    std::vector<std::string> lines;
    AppendLabelled(figures, lines);

    // The distance table: labels on the left, each column right-aligned.
    const std::vector<const PlanFigure*> rows = PlanFiguresShown(plan, PlanFigureScope::Column);
    // The cells are collected first because a column's width is known only after its last row has
    // been made. Each row holds its label at index 0 and then one text per plan column.
    std::vector<std::vector<std::string>> cells;
    std::size_t labelWidth = 0;
    std::vector<std::size_t> widths(plan.columns.size(), 0);
    for (const PlanFigure* row : rows) {
        std::vector<std::string> texts{PlanFigureLabel(*row, plan, language)};
        labelWidth = std::max(labelWidth, texts[0].size());
        for (std::size_t i = 0; i < plan.columns.size(); ++i) {
            texts.push_back(PlanFigureText(*row, plan, &plan.columns[i], units, language));
            widths[i] = std::max(widths[i], texts.back().size());
        }
        cells.push_back(std::move(texts));
    }
    lines.emplace_back();
    for (const std::vector<std::string>& texts : cells) {
        std::string line = Padded(texts[0], labelWidth, false);
        // Index i + 1 skips the label. The gap stands before each value and not after it, so a
        // line ends with its last value and carries no trailing blanks.
        for (std::size_t i = 0; i < widths.size(); ++i)
            line += std::string(kColumnGap, ' ') + Padded(texts[i + 1], widths[i], true);
        lines.push_back(line);
    }

    if (!plan.notes.empty()) {
        lines.emplace_back();
        lines.push_back(kNotesHeading.ansi(language));
        for (const PlanNote& note : plan.notes)
            lines.push_back("- " + PlanNoteText(note, plan, units, language));
    }
    return lines;
}
