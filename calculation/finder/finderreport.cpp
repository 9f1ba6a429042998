// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/finderreport.h"

#include "calculation/finder/finderformat.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/finder/parallelblocks.h"
#include "calculation/language/bilingualtext.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>

// The finder's report: the task, a line per fitting pair with its margin, a line per camera
// without a fit with the lens that comes nearest, its numbers and what would make it fit.

namespace {

// The texts of the report, German beside English. "%s" takes a text already formatted: a
// number, or a unit symbol after its numbers.
constexpr BilingualText kTaskFormat{"Messobjekt %s x %s %s bei %s %s", "Target %s x %s %s at %s %s"};
// The optional parts of the task's line bring their own leading comma or blank, because
// AppendTask() appends them directly behind what stands there.
constexpr BilingualText kDetailFormat{", Detail %s %s", ", detail %s %s"};
constexpr BilingualText kStationaryText{", ruhend", ", stationary"};
constexpr BilingualText kMovingFormat{", bewegt mit %s %s, %d Akkumulation(en)", ", moving with %s %s, averaging %d"};
constexpr BilingualText kSnapshotText{" als Einzelzeilen", " as snapshots"};
constexpr BilingualText kTiltFormat{", um %s geneigt", ", tilted by %s"};
constexpr BilingualText kWindowTaskText{", durch ein Fenster", ", through a window"};
constexpr BilingualText kAcrossTaskFormat{", mit Kameras nebeneinander", ", with cameras side by side"};
constexpr BilingualText kMostCamerasFormat{" (höchstens %s)", " (at most %s)"};

constexpr BilingualText kNormalText{"normal", "normal"};
constexpr BilingualText kRotatedText{"gedreht", "rotated"};
constexpr BilingualText kAreaFormat{"Messfeld %s %s", "area %s %s"};
constexpr BilingualText kPixelFormat{"Pixel %s %s", "pixel %s %s"};
constexpr BilingualText kSmallestFormat{"kleinstes Messfeld %s %s", "smallest target %s %s"};
constexpr BilingualText kSmallestMovingFormat{"kleinstes Messfeld (bewegt) %s %s", "smallest target (moving) %s %s"};
constexpr BilingualText kPixelsFormat{"%s x %s Pixel auf dem Messobjekt", "%s x %s pixels on target"};
// The counts arrive as finished text like the rest; Fill() treats %d and %s alike, and the order
// of the placeholders must match the values in both languages.
constexpr BilingualText kRatioFormat{"Abstandsverhältnis %s:1 (%d x %d Pixel), %s:1 pro Pixel",
                                     "distance to spot %s:1 (%d x %d pixels), %s:1 per pixel"};
constexpr BilingualText kRangeFormat{"passt bei %s bis %s %s", "fits at %s to %s %s"};
constexpr BilingualText kOpenRangeFormat{"passt ab %s %s", "fits from %s %s on"};
constexpr BilingualText kWorkingDistanceFormat{"passt nur bei %s %s", "fits at %s %s only"};

// The separator is written out here, so a change of kFieldSeparator has to be repeated in this
// text.
constexpr BilingualText kMissFormat{"%s | kein passendes Objektiv: %s", "%s | no fitting lens: %s"};
constexpr BilingualText kNoLensText{"kein Objektiv lieferbar", "no lens offered"};
constexpr BilingualText kAreaTooSmallText{"Messfeld zu klein", "area too small"};
constexpr BilingualText kDetailTooCoarseText{"Detail zu grob", "detail too coarse"};
constexpr BilingualText kSpotTooLargeText{"Messfleck größer als das Messobjekt", "spot larger than target"};
constexpr BilingualText kTooCloseForEveryText{"zu nah für jedes Objektiv", "too close for every lens"};
constexpr BilingualText kTooCloseForSomeFormat{"zu nah für %d von %d Objektiven", "too close for %d of %d lenses"};
constexpr BilingualText kOffWorkingDistanceText{"nicht im Arbeitsabstand der Nahlinse",
                                                "not at the close-up working distance"};
constexpr BilingualText kSpotBeyondSensorText{"Messfleck mit mehr Pixeln als der Sensor",
                                              "spot of more pixels than the sensor"};
constexpr BilingualText kWindowClipsText{"Fenster beschneidet das Messfeld", "the window cuts the field"};
constexpr BilingualText kTooManyCamerasText{"zu viele Kameras nebeneinander", "too many cameras across"};

constexpr BilingualText kMarginFormat{"Reserve %s (%s)", "margin %s (%s)"};
constexpr BilingualText kTightMarginFormat{"knapp: Reserve %s (%s)", "tight: margin %s (%s)"};
constexpr BilingualText kNearEndText{"nahes Ende", "near end"};
constexpr BilingualText kFarEndText{"fernes Ende", "far end"};
constexpr BilingualText kSpotSideText{"Messfleck", "spot"};
constexpr BilingualText kAreaSideText{"Messfeld", "area"};

// The lens nearest to fitting: "nearest * LW 24°: spot 5.00 mm > detail 4.00 mm (+25 %); fits
// with a detail of 5.00 mm or at 0.800 m".
constexpr BilingualText kNearestFormat{"am nächsten %s: %s", "nearest %s: %s"};
constexpr BilingualText kAreaWidthFormat{"Messfeldbreite %s < Messobjekt %s (%s)", "area width %s < target %s (%s)"};
constexpr BilingualText kAreaHeightFormat{"Messfeldhöhe %s < Messobjekt %s (%s)", "area height %s < target %s (%s)"};
constexpr BilingualText kDetailShortFormat{"Messfleck %s > Detail %s (%s)", "spot %s > detail %s (%s)"};
constexpr BilingualText kWidenedShortFormat{"bewegtes Messfeld %s > Detail %s (%s)",
                                            "widened target %s > detail %s (%s)"};
constexpr BilingualText kSpotOnTargetFormat{"Messfleck %s-mal so groß wie das Messobjekt", "spot %s times the target"};
constexpr BilingualText kMinimumDistanceFormat{"Mindestabstand %s > %s", "minimum distance %s > %s"};
constexpr BilingualText kFocalLengthFormat{"Abstand %s nicht größer als die Brennweite %s",
                                           "distance %s not larger than the focal length %s"};
constexpr BilingualText kWorkingDistanceShortFormat{"arbeitet nur bei %s", "works at %s only"};
constexpr BilingualText kSpotPixelsFormat{"Messfleck %s Pixel > Sensor %s Pixel", "spot %s pixels > sensor %s pixels"};
constexpr BilingualText kWindowShortFormat{"Strahl im Fenster %s > Fenster %s (%s)",
                                           "beam on the window %s > window %s (%s)"};
constexpr BilingualText kCamerasShortFormat{"%s Kameras nebeneinander > %s", "%s cameras across > %s"};
constexpr BilingualText kNoCamerasText{"keine Zahl von Kameras deckt die Breite mit der Überlappung ab",
                                       "no number of cameras covers the width with the overlap"};
// Several cameras across: "3 cameras across, 854.9 mm apart, overlapping by 15.5 mm".
constexpr BilingualText kCamerasFormat{"%s Kameras nebeneinander, %s Abstand, %s Überlappung",
                                       "%s cameras across, %s apart, overlapping by %s"};
constexpr BilingualText kOneCameraText{"1 Kamera", "1 camera"};
constexpr BilingualText kChangesFormat{"passt %s", "fits %s"};
constexpr BilingualText kDetailChangeFormat{"mit einem Detail von %s", "with a detail of %s"};
constexpr BilingualText kSpeedChangeFormat{"bei %s", "at %s"};
constexpr BilingualText kDistanceChangeFormat{"bei %s", "at %s"};
constexpr BilingualText kOrText{" oder ", " or "};

constexpr std::string_view kFieldSeparator = " | ";

// The format with each "%s" and "%d" replaced by the next value, in order, appended: what
// FillTemplate() gives, without a text of its own.
void Fill(std::string& out, std::string_view format, std::initializer_list<std::string_view> values)
{
    // Copies the format in stretches; start marks the first character not yet copied. In "area %s
    // %s" the first placeholder is met at 5: "area " goes out, then the value, and start moves to
    // 7. Inserted values are not scanned, so a percent sign in one stays as it is. Placeholders
    // left over when the values run out stay in the text.
    const std::string_view* value = values.begin();
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd') && value != values.end()) {
            out.append(format, start, i - start);
            out += *value++;
            start = ++i + 1;
        }
    }
    // Appends what follows the last replaced placeholder, or the whole format when there was none;
    // start can equal the length, which append() accepts as an empty rest.
    out.append(format, start);
}

// A value of the task as it was given, not rounded to the precision of the results.
std::string Given(QuantityKind kind, double base, UnitSystem units)
{
    // %g drops trailing zeros, so a task distance of 1.20 m reads 1.2, where the fixed decimals of
    // the results would pad it.
    return FormatMeasure("%g", ShownValue(kind, base, units));
}

// How much a value misses its limit: "+3 %", "-13 %"; a tenth of a per cent below 10 %.
std::string Excess(double value, double limit)
{
    // The limit must not be zero. A spot of 5 against a detail of 4 gives 0.25 and "+25 %"; a
    // width of 390 against 400 gives "-2.5 %".
    const double share = value / limit - 1;
    const double percent = std::fabs(share) * 100;
    std::string text(share < 0 ? "-" : "+");
    // The step at 10 is tested before rounding, so 9.97 comes out as 10.0 and 10.2 as 10.
    text += FixedText(percent, percent < 10 ? 1 : 0);
    text += " %";
    return text;
}

// A factor in three significant figures: "1.50", "15000", not "15000.00".
std::string Factor(double value)
{
    // The power of ten sets the decimals: 1.5 has floor(log10) 0 and gets two, 0.25 has -1 and
    // gets three, 15000 has 4 and would get -2, held at 0. Zero and negative values have no usable
    // logarithm and take two.
    const int decimals = value > 0 ? std::max(0, 2 - static_cast<int>(std::floor(std::log10(value)))) : 2;
    return FixedText(value, decimals);
}

// Takes millimetres, where Distance() takes metres; a value handed to the wrong one is off by a
// factor of a thousand.
std::string Length(double millimetres, UnitSystem units)
{
    return QuantityText(QuantityKind::Length, millimetres, units, 1);
}

std::string Distance(double metres, UnitSystem units)
{
    return QuantityText(QuantityKind::Distance, metres, units, 2);
}

} // namespace

// The report's texts in the code page, each converted once however many lines use it, and
// the unit symbols of the system.
class FinderReportTexts
{
public:
    // The unit symbols are fetched at once, while a text is converted when a line first asks for
    // it.
    FinderReportTexts(UnitSystem units, Language language)
        : units(units)
        , length(UnitSymbol(QuantityKind::Length, units))
        , distance(UnitSymbol(QuantityKind::Distance, units))
        , speed(UnitSymbol(QuantityKind::Speed, units))
        , language(language)
    {
    }

    // Looks the text up by its address, so it needs a lasting object such as the constants above:
    // a temporary's address could come back for another text. The returned reference stays valid
    // as more texts are added, since std::map does not move its entries, and callers rely on that
    // when they pass several in one call. Adding entries changes the map without a lock, so an
    // object belongs to one thread at a time.
    const std::string& operator()(const BilingualText& text)
    {
        auto [entry, added] = converted.try_emplace(&text);
        if (added)
            entry->second = text.ansi(language);
        return entry->second;
    }

    const UnitSystem units;
    const std::string length;
    const std::string distance;
    const std::string speed;
    const Language language;
    std::map<const BilingualText*, std::string> converted;
};

namespace {

using ReportTexts = FinderReportTexts;

// The kind decides the format, the quantity of the numbers and whether the limit and the excess
// are shown. Placeholders are filled in the order value, limit, excess.
std::string ShortfallText(const Shortfall& s, ReportTexts& texts)
{
    const UnitSystem units = texts.units;
    switch (s.kind) {
    case Shortfall::Kind::AreaWidth:
        return FillTemplate(texts(kAreaWidthFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::AreaHeight:
        return FillTemplate(texts(kAreaHeightFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::Detail:
        return FillTemplate(texts(kDetailShortFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::WidenedDetail:
        return FillTemplate(texts(kWidenedShortFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::SpotOnTarget:
        return FillTemplate(texts(kSpotOnTargetFormat), {Factor(s.value)});
    case Shortfall::Kind::MinimumDistance:
        return FillTemplate(texts(kMinimumDistanceFormat), {Distance(s.value, units), Distance(s.limit, units)});
    // Both numbers are lengths in millimetres here, the distance too, so that it compares directly
    // with the focal length; MinimumDistance passes metres.
    case Shortfall::Kind::FocalLength:
        return FillTemplate(texts(kFocalLengthFormat), {Length(s.value, units), Length(s.limit, units)});
    case Shortfall::Kind::WorkingDistance:
        return FillTemplate(texts(kWorkingDistanceShortFormat), {Distance(s.value, units)});
    case Shortfall::Kind::SpotPixels:
        return FillTemplate(texts(kSpotPixelsFormat), {FixedText(s.value, 0), FixedText(s.limit, 0)});
    case Shortfall::Kind::Window:
        return FillTemplate(texts(kWindowShortFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::CamerasAcross:
        // An infinite count means that no number of cameras will do; it has to be caught before
        // FixedText() prints it as a number.
        if (std::isinf(s.value))
            return texts(kNoCamerasText);
        return FillTemplate(texts(kCamerasShortFormat), {FixedText(s.value, 0), FixedText(s.limit, 0)});
    }
    // The cases return by themselves, so a kind without a case ends here with an empty text.
    return std::string();
}

// A suggested value rounded so that it still works: a detail up, a speed down, a distance
// towards the task's.
std::string ChangeText(const TaskChange& change, ReportTexts& texts)
{
    const UnitSystem units = texts.units;
    switch (change.kind) {
    case TaskChange::Kind::Detail:
        // A coarser detail is easier to meet, so the bound counts as a lower one and rounds up;
        // the speed below is an upper one and rounds down.
        return FillTemplate(texts(kDetailChangeFormat),
                            {QuantityBound(QuantityKind::Length, change.value, units, 1, false) + " " + texts.length});
    case TaskChange::Kind::Speed:
        return FillTemplate(texts(kSpeedChangeFormat),
                            {QuantityBound(QuantityKind::Speed, change.value, units, 2, true) + " " + texts.speed});
    case TaskChange::Kind::Distance:
        // The flag says whether the suggestion is the upper end of what fits. With the task at 1
        // m, a suggested 0.8 m is nearer, counts as an upper end and rounds down; a suggested 1.5
        // m is a lower end and rounds up. Rounding the other way could leave the fitting range.
        return FillTemplate(texts(kDistanceChangeFormat), {QuantityBound(QuantityKind::Distance, change.value, units, 2,
                                                                         change.value < change.current)
                                                           + " " + texts.distance});
    }
    return std::string();
}

void AppendNearest(std::string& out, const NearestLens& nearest, ReportTexts& texts)
{
    std::string shortfalls;
    for (const Shortfall& shortfall : nearest.shortfalls)
        shortfalls += (shortfalls.empty() ? "" : ", ") + ShortfallText(shortfall, texts);
    Fill(out, texts(kNearestFormat), {nearest.lensText, shortfalls});
    if (!nearest.changes.empty()) {
        std::string changes;
        for (std::size_t i = 0; i < nearest.changes.size(); ++i) {
            // The last of several changes is joined by the word for "or", the earlier ones by
            // commas: three read "a, b or c", two "a or b", and one stands alone.
            if (i > 0)
                changes += i + 1 == nearest.changes.size() ? texts(kOrText) : std::string(", ");
            changes += ChangeText(nearest.changes[i], texts);
        }
        out += "; ";
        Fill(out, texts(kChangesFormat), {changes});
    }
}

void AppendMargin(std::string& out, const FitMargins& margins, ReportTexts& texts)
{
    // Preset so that side points at a text whatever value smallestSide has, as the last statement
    // dereferences it without a test.
    const BilingualText* side = &kAreaSideText;
    switch (margins.smallestSide) {
    case FitMargins::Side::NearEnd:
        side = &kNearEndText;
        break;
    case FitMargins::Side::FarEnd:
        side = &kFarEndText;
        break;
    case FitMargins::Side::Spot:
        side = &kSpotSideText;
        break;
    case FitMargins::Side::Area:
        side = &kAreaSideText;
        break;
    }
    // An infinite margin has no percentage and shows the marker instead. Otherwise the whole per
    // cent is divided by 100, since the quantity takes a share: 12 goes in as 0.12. The unit
    // system is fixed because a percentage does not depend on it.
    const std::string share =
        std::isinf(margins.smallest)
            ? std::string(kNoValueMarker)
            : QuantityText(QuantityKind::Percentage, WholeMarginPercent(margins) / 100, UnitSystem::Metric, 0);
    Fill(out, texts(IsTightFit(margins) ? kTightMarginFormat : kMarginFormat), {share, texts(*side)});
}

void AppendRange(std::string& out, const LensMatchFigures& match, ReportTexts& texts)
{
    // The close-up lens is tested first: it has one working distance, held in nearestDistance, and
    // farthestDistance is not looked at. An infinite far end then gives the open form, and two
    // finite ends are both rounded inwards by RangeBound().
    if (match.closeUp())
        Fill(out, texts(kWorkingDistanceFormat), {WorkingDistance(match.nearestDistance, texts.units), texts.distance});
    else if (std::isinf(match.farthestDistance))
        Fill(out, texts(kOpenRangeFormat), {RangeBound(match.nearestDistance, false, texts.units), texts.distance});
    else
        Fill(out, texts(kRangeFormat),
             {RangeBound(match.nearestDistance, false, texts.units),
              RangeBound(match.farthestDistance, true, texts.units), texts.distance});
}

void AppendTask(std::string& out, const MeasuringTask& task, ReportTexts& texts)
{
    Fill(out, texts(kTaskFormat),
         {Given(QuantityKind::Length, task.targetWidth, texts.units),
          Given(QuantityKind::Length, task.targetHeight, texts.units), texts.length,
          Given(QuantityKind::Distance, task.distance, texts.units), texts.distance});
    if (task.detail)
        Fill(out, texts(kDetailFormat), {Given(QuantityKind::Length, *task.detail, texts.units), texts.length});
    if (task.moving) {
        Fill(out, texts(kMovingFormat),
             {Given(QuantityKind::Speed, task.speed, texts.units), texts.speed, std::to_string(task.averaging)});
        // Averaged scans are the rule; a line camera that takes snapshots is said.
        if (task.sampling == SamplingModel::Snapshot)
            out += texts(kSnapshotText);
    } else {
        out += texts(kStationaryText);
    }
    // An untilted target goes unmentioned. The degree sign is the single byte B0, as the line is
    // in the ANSI code page and not in UTF-8.
    if (task.tiltDeg > 0)
        Fill(out, texts(kTiltFormat), {Given(QuantityKind::Angle, task.tiltDeg, texts.units) + "\xB0"});
    if (task.site.window)
        out += texts(kWindowTaskText);
    if (task.site.across) {
        out += texts(kAcrossTaskFormat);
        // The bound on the cameras is optional within the optional width across, so both are
        // tested before the number is read.
        if (task.site.across->maxCameras)
            Fill(out, texts(kMostCamerasFormat), {std::to_string(*task.site.across->maxCameras)});
    }
}

// Writes the fields in a fixed order with separators between them and no line end, which is left
// to the caller. The two names come in as arguments apart from the figures, so the same code
// serves a LensMatch with its own texts and a ranked match whose texts lie in the catalogue.
void AppendMatch(std::string& out, const LensMatchFigures& match, int rank, std::string_view cameraText,
                 std::string_view lensText, ReportTexts& texts)
{
    const bool closeUp = match.closeUp();
    const UnitSystem units = texts.units;
    out += std::to_string(rank);
    out += ". ";
    out += cameraText;
    out += kFieldSeparator;
    out += lensText;
    out += kFieldSeparator;
    out += texts(match.orientation == CameraOrientation::Normal ? kNormalText : kRotatedText);
    out += kFieldSeparator;
    Fill(out, texts(kAreaFormat), {MatchSizes(match.areaWidth, match.areaHeight, closeUp, units), texts.length});
    out += kFieldSeparator;
    Fill(out, texts(kPixelFormat), {MatchSizes(match.pixelWidth, match.pixelHeight, closeUp, units), texts.length});
    out += kFieldSeparator;
    Fill(out, texts(match.moving ? kSmallestMovingFormat : kSmallestFormat),
         {MatchSizes(match.smallestTargetWidth, match.smallestTargetHeight, closeUp, units), texts.length});
    out += kFieldSeparator;
    Fill(out, texts(kPixelsFormat), {FixedText(match.pixelsAcrossWidth, 0), FixedText(match.pixelsAcrossHeight, 0)});
    out += kFieldSeparator;
    Fill(out, texts(kRatioFormat),
         {FixedText(match.distanceToSpot, 0), FixedText(match.spotPixelsWidth, 0), FixedText(match.spotPixelsHeight, 0),
          FixedText(match.distanceToSpotPixel, 0)});
    out += kFieldSeparator;
    AppendRange(out, match, texts);
    out += kFieldSeparator;
    AppendMargin(out, match.margins, texts);
    // With a width across, the count of the pair's cameras, one or several.
    if (match.camerasCounted) {
        out += kFieldSeparator;
        // One camera has no neighbour, so spacing and overlap are left out. For several, a missing
        // spacing or overlap is written as a length of 0.
        if (match.cameras == 1)
            out += texts(kOneCameraText);
        else
            Fill(out, texts(kCamerasFormat),
                 {std::to_string(match.cameras), Length(match.cameraSpacing.value_or(0), units),
                  Length(match.cameraOverlap.value_or(0), units)});
    }
}

void AppendMissReasons(std::string& out, const CameraMiss& miss, ReportTexts& texts)
{
    // A flag of its own, because out may already hold the caller's text and its being empty would
    // not tell whether a reason was written.
    bool first = true;
    auto reason = [&](std::string_view text) {
        if (!first)
            out += ", ";
        first = false;
        out += text;
    };
    if (miss.noLensOffered)
        reason(texts(kNoLensText));
    if (miss.areaTooSmall)
        reason(texts(kAreaTooSmallText));
    if (miss.detailTooCoarse)
        reason(texts(kDetailTooCoarseText));
    if (miss.spotTooLarge)
        reason(texts(kSpotTooLargeText));
    // The count must be above zero as well as equal: a camera without lenses has 0 of 0 and would
    // otherwise be called too close for every lens. With 3 of 8 lenses the counted form is used.
    if (miss.tooCloseLenses > 0 && miss.tooCloseLenses == miss.offeredLenses)
        reason(texts(kTooCloseForEveryText));
    else if (miss.tooCloseLenses > 0)
        reason(FillTemplate(texts(kTooCloseForSomeFormat),
                            {std::to_string(miss.tooCloseLenses), std::to_string(miss.offeredLenses)}));
    if (miss.offWorkingDistance)
        reason(texts(kOffWorkingDistanceText));
    if (miss.spotBeyondSensor)
        reason(texts(kSpotBeyondSensorText));
    if (miss.windowClips)
        reason(texts(kWindowClipsText));
    if (miss.tooManyCameras)
        reason(texts(kTooManyCamerasText));
    if (miss.nearest) {
        out += kFieldSeparator;
        AppendNearest(out, *miss.nearest, texts);
    }
}

void AppendMiss(std::string& out, const CameraMiss& miss, ReportTexts& texts)
{
    std::string reasons;
    AppendMissReasons(reasons, miss, texts);
    Fill(out, texts(kMissFormat), {miss.cameraText, reasons});
}

} // namespace

FinderReport::FinderReport(UnitSystem units, Language language)
    : texts_(std::make_unique<FinderReportTexts>(units, language))
{
}

// Defined here, where FinderReportTexts is complete, as the unique_ptr needs its destructor to
// delete it.
FinderReport::~FinderReport() = default;

void FinderReport::appendTask(std::string& out, const MeasuringTask& task)
{
    AppendTask(out, task, *texts_);
}

void FinderReport::appendMatch(std::string& out, const LensMatchFigures& match, int rank, std::string_view cameraText,
                               std::string_view lensText)
{
    AppendMatch(out, match, rank, cameraText, lensText, *texts_);
}

void FinderReport::appendMiss(std::string& out, const CameraMiss& miss)
{
    AppendMiss(out, miss, *texts_);
}

void FinderReport::appendMissReasons(std::string& out, const CameraMiss& miss)
{
    AppendMissReasons(out, miss, *texts_);
}

void FinderReport::appendMargin(std::string& out, const FitMargins& margins)
{
    AppendMargin(out, margins, *texts_);
}

namespace {

// The report's lines go to the writer in blocks of this many.
constexpr std::size_t kLinesPerBlock = 256;

} // namespace

// Makes a report for this one line and drops it, cached texts included. For many lines a kept
// FinderReport avoids converting the same texts again, as in LensFinderLines().
std::string MeasuringTaskText(const MeasuringTask& task, UnitSystem units, Language language)
{
    std::string text;
    FinderReport(units, language).appendTask(text, task);
    return text;
}

std::string LensMatchText(const LensMatch& match, int rank, UnitSystem units, Language language)
{
    std::string text;
    FinderReport(units, language).appendMatch(text, match, rank, match.cameraText, match.lensText);
    return text;
}

std::string CameraMissReasonsText(const CameraMiss& miss, UnitSystem units, Language language)
{
    std::string text;
    FinderReport(units, language).appendMissReasons(text, miss);
    return text;
}

std::string CameraMissText(const CameraMiss& miss, UnitSystem units, Language language)
{
    std::string text;
    FinderReport(units, language).appendMiss(text, miss);
    return text;
}

std::string FitMarginText(const FitMargins& margins, Language language)
{
    std::string text;
    // The margin is a percentage without a unit of length, so the fixed unit system does not show
    // in the text.
    FinderReport(UnitSystem::Metric, language).appendMargin(text, margins);
    return text;
}

std::vector<std::string> LensFinderLines(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                                         Language language)
{
    FinderReport report(units, language);
    std::vector<std::string> lines(1 + result.matches.size() + result.misses.size());
    report.appendTask(lines[0], task);
    int rank = 0;
    for (const LensMatch& match : result.matches) {
        report.appendMatch(lines[rank + 1], match, rank + 1, match.cameraText, match.lensText);
        ++rank;
    }
    std::size_t line = 1 + result.matches.size();
    for (const CameraMiss& miss : result.misses)
        report.appendMiss(lines[line++], miss);
    return lines;
}

// Gives the lines of LensFinderLines() as one text, each ended by a line feed, the last one too.
std::string LensFinderText(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                           Language language)
{
    FinderReport report(units, language);
    std::string text;
    report.appendTask(text, task);
    text += '\n';
    int rank = 0;
    for (const LensMatch& match : result.matches) {
        report.appendMatch(text, match, ++rank, match.cameraText, match.lensText);
        text += '\n';
    }
    for (const CameraMiss& miss : result.misses) {
        report.appendMiss(text, miss);
        text += '\n';
    }
    return text;
}

void WriteLensFinderReport(const FinderCatalogue& catalogue, const MeasuringTask& task, const LensFinderAnswer& answer,
                           UnitSystem units, Language language, const ReportBlocks& blocks)
{
    // The task's line, then the matches and the misses in blocks; a few blocks for each
    // thread are made at once, then written in order, so that only those are in memory.
    const std::size_t matches = answer.matchCount();
    const std::size_t lines = matches + answer.misses.size();
    // Rounds up: 600 lines make (600 + 255) / 256 = 3 blocks, the last with 88 lines. No lines
    // make no block, and the task's line is then the whole report.
    const std::size_t blockCount = (lines + kLinesPerBlock - 1) / kLinesPerBlock;
    const std::size_t window = 4 * FinderThreads();
    std::string first;
    FinderReport(units, language).appendTask(first, task);
    first += '\n';
    // finish may be left empty, write may not. The hook runs on the text before it is written.
    if (blocks.finish)
        blocks.finish(first);
    blocks.write(first);
    std::vector<std::string> texts(window);
    for (std::size_t start = 0; start < blockCount; start += window) {
        const std::size_t count = std::min(window, blockCount - start);
        // The slots may be filled in any order; the writing below relies on RunBlocks() coming
        // back when the whole round is done.
        RunBlocks(count, [&](std::size_t slot) {
            // A report per block, because looking up a text can add it to the report's map, which
            // must not happen from two threads at once.
            FinderReport report(units, language);
            // Built apart and moved in: neighbouring slots share a cache line.
            std::string text = std::move(texts[slot]);
            // From the second round on the slot still holds an earlier block; clearing drops that
            // text while its memory is normally kept for the new one.
            text.clear();
            const std::size_t begin = (start + slot) * kLinesPerBlock;
            const std::size_t end = std::min(lines, begin + kLinesPerBlock);
            // RankedMatch() gets this as working space and its result may refer to it, so it is
            // declared outside the loop and each match is used up before the next call.
            LensMatchFigures scratch;
            for (std::size_t line = begin; line < end; ++line) {
                if (line < matches) {
                    const LensMatchFigures& match = RankedMatch(catalogue, task, answer, line, scratch);
                    report.appendMatch(text, match, static_cast<int>(line + 1), catalogue.cameraText(match.camera),
                                       catalogue.lensText(match.lens, match.fit));
                } else {
                    report.appendMiss(text, answer.misses[line - matches]);
                }
                text += '\n';
            }
            // Runs inside the block's task, so finish has to bear calls from several threads at
            // once.
            if (blocks.finish)
                blocks.finish(text);
            // Each task writes to its own slot, and the vector keeps its size, so no lock is
            // needed.
            texts[slot] = std::move(text);
        });
        // Written one after another by the calling thread, which keeps the report's order. The
        // loop stops at count, since the slots beyond it in a short last round can still hold
        // texts already written.
        for (std::size_t slot = 0; slot < count; ++slot)
            blocks.write(texts[slot]);
    }
}
