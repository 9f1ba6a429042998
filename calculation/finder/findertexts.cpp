// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/finderformat.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/language/bilingualtext.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

// The finder's report: the task, a line per fitting pair with its margin, a line per camera
// without a fit with the lens that comes nearest, its numbers and what would make it fit.

namespace {

// The texts of the report, German beside English. "%s" takes a text already formatted: a
// number, or a unit symbol after its numbers.
constexpr BilingualText kTaskFormat{"Messobjekt %s x %s %s bei %s %s", "Target %s x %s %s at %s %s"};
// The texts from here to kMostCamerasFormat are optional tails of the task line. Each brings its
// own leading comma or space, so TaskText can append it without looking at what stands before it.
constexpr BilingualText kDetailFormat{", Detail %s %s", ", detail %s %s"};
constexpr BilingualText kStationaryText{", ruhend", ", stationary"};
// The averaging count under "%d" is handed over as text too, like the values under "%s". One
// argument list serves both languages, so the German and the English text need the same
// placeholders in the same order.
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
// Takes four arguments: the ratio for the spot, the spot's width and height in pixels, and the
// ratio for a single pixel.
constexpr BilingualText kRatioFormat{"Abstandsverhältnis %s:1 (%d x %d Pixel), %s:1 pro Pixel",
                                     "distance to spot %s:1 (%d x %d pixels), %s:1 per pixel"};
// RangeText picks one of the next three: a closed range, a range without a far end, or the single
// distance of a close-up lens.
constexpr BilingualText kRangeFormat{"passt bei %s bis %s %s", "fits at %s to %s %s"};
constexpr BilingualText kOpenRangeFormat{"passt ab %s %s", "fits from %s %s on"};
constexpr BilingualText kWorkingDistanceFormat{"passt nur bei %s %s", "fits at %s %s only"};

// The bar in this text is the same as kFieldSeparator, so a change of the separator has to be made
// in both places.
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

// The two margin texts take the same arguments, first the share and then the side, because
// MarginText chooses between them within a single call.
constexpr BilingualText kMarginFormat{"Reserve %s (%s)", "margin %s (%s)"};
constexpr BilingualText kTightMarginFormat{"knapp: Reserve %s (%s)", "tight: margin %s (%s)"};
constexpr BilingualText kNearEndText{"nahes Ende", "near end"};
constexpr BilingualText kFarEndText{"fernes Ende", "far end"};
constexpr BilingualText kSpotSideText{"Messfleck", "spot"};
constexpr BilingualText kAreaSideText{"Messfeld", "area"};

// The lens nearest to fitting: "nearest * LW 24°: spot 5.00 mm > detail 4.00 mm (+25 %); fits
// with a detail of 5.00 mm or at 0.800 m".
constexpr BilingualText kNearestFormat{"am nächsten %s: %s", "nearest %s: %s"};
// In the texts with a comparison, the value reached comes first and the limit second. The "<" or
// ">" is fixed in the text and not worked out from the numbers, so a shortfall has to be recorded
// under the kind that matches its direction.
constexpr BilingualText kAreaWidthFormat{"Messfeldbreite %s < Messobjekt %s (%s)", "area width %s < target %s (%s)"};
constexpr BilingualText kAreaHeightFormat{"Messfeldhöhe %s < Messobjekt %s (%s)", "area height %s < target %s (%s)"};
constexpr BilingualText kDetailShortFormat{"Messfleck %s > Detail %s (%s)", "spot %s > detail %s (%s)"};
constexpr BilingualText kWidenedShortFormat{"bewegtes Messfeld %s > Detail %s (%s)",
                                            "widened target %s > detail %s (%s)"};
constexpr BilingualText kSpotOnTargetFormat{"Messfleck %s-mal so groß wie das Messobjekt", "spot %s times the target"};
constexpr BilingualText kMinimumDistanceFormat{"Mindestabstand %s > %s", "minimum distance %s > %s"};
// Both values are lengths in millimetres, although the first is a distance, so that it can be
// compared with the focal length at a glance.
constexpr BilingualText kFocalLengthFormat{"Abstand %s nicht größer als die Brennweite %s",
                                           "distance %s not larger than the focal length %s"};
constexpr BilingualText kWorkingDistanceShortFormat{"arbeitet nur bei %s", "works at %s only"};
constexpr BilingualText kSpotPixelsFormat{"Messfleck %s Pixel > Sensor %s Pixel", "spot %s pixels > sensor %s pixels"};
constexpr BilingualText kWindowShortFormat{"Strahl im Fenster %s > Fenster %s (%s)",
                                           "beam on the window %s > window %s (%s)"};
constexpr BilingualText kCamerasShortFormat{"%s Kameras nebeneinander > %s", "%s cameras across > %s"};
// Stands in for kCamerasShortFormat when the number of cameras needed is infinite.
constexpr BilingualText kNoCamerasText{"keine Zahl von Kameras deckt die Breite mit der Überlappung ab",
                                       "no number of cameras covers the width with the overlap"};
// Several cameras across: "3 cameras across, 854.9 mm apart, overlapping by 15.5 mm".
constexpr BilingualText kCamerasFormat{"%s Kameras nebeneinander, %s Abstand, %s Überlappung",
                                       "%s cameras across, %s apart, overlapping by %s"};
constexpr BilingualText kOneCameraText{"1 Kamera", "1 camera"};
constexpr BilingualText kChangesFormat{"passt %s", "fits %s"};
constexpr BilingualText kDetailChangeFormat{"mit einem Detail von %s", "with a detail of %s"};
constexpr BilingualText kSpeedChangeFormat{"bei %s", "at %s"};
// Reads the same as the speed text; the unit put after the number tells the two apart, as in "at
// 0.800 m".
constexpr BilingualText kDistanceChangeFormat{"bei %s", "at %s"};
constexpr BilingualText kOrText{" oder ", " or "};

constexpr const char* kFieldSeparator = " | ";

// The report's texts in the code page, each converted once however many lines use it, and
// the unit symbols of the system.
class ReportTexts
{
public:
    // The unit symbols are looked up at once, the bilingual texts only when a line first asks for
    // them. The symbols are taken from the parameter, which hides the member of the same name
    // here, so they don't depend on the order of the members.
    ReportTexts(UnitSystem units, Language language)
        : units(units)
        , length(UnitSymbol(QuantityKind::Length, units))
        , distance(UnitSymbol(QuantityKind::Distance, units))
        , speed(UnitSymbol(QuantityKind::Speed, units))
        , language_(language)
    {
    }

    // The address of the text is the key, not its content. Pass only objects that outlive this
    // one, such as the constants above: a temporary could leave its address to another text, which
    // would then get the wrong conversion.
    const std::string& operator()(const BilingualText& text)
    {
        // A single lookup both finds the entry and makes an empty one if there is none; the
        // conversion runs only for a new entry.
        auto [entry, added] = converted_.try_emplace(&text);
        if (added)
            entry->second = text.ansi(language_);
        return entry->second;
    }

    const UnitSystem units;
    const std::string length;
    const std::string distance;
    const std::string speed;

private:
    Language language_;
    // The nodes of a std::map stay where they are when others are added. The references handed out
    // therefore remain valid while further texts are converted, which calls such as the one in
    // MarginText need, as they use two of them at once. A container that moves its elements would
    // break this.
    std::map<const BilingualText*, std::string> converted_;
};

// A value of the task as it was given, not rounded to the precision of the results.
std::string Given(QuantityKind kind, double base, UnitSystem units)
{
    // "%g" drops trailing zeros and keeps up to six significant digits: 300 stays "300" and 2.50
    // becomes "2.5". The result has no unit; the caller adds it.
    return FormatMeasure("%g", ShownValue(kind, base, units));
}

// How much a value misses its limit: "+3 %", "-13 %"; a tenth of a per cent below 10 %.
std::string Excess(double value, double limit)
{
    // The share is relative to the limit, which must not be zero. A spot of 5.00 for a detail of
    // 4.00 gives 5 / 4 - 1 = 0.25, hence "+25 %"; a width of 87 for a target of 100 gives -0.13,
    // hence "-13 %".
    const double share = value / limit - 1;
    const double percent = std::fabs(share) * 100;
    // The sign is set by hand, since the number formatted is the absolute one; a value equal to
    // its limit counts as "+". The decimals are chosen before rounding, so 9.97 still gets one.
    return (share < 0 ? "-" : "+") + FixedText(percent, percent < 10 ? 1 : 0) + " %";
}

// A factor in three significant figures: "1.50", "15000", not "15000.00".
std::string Factor(double value)
{
    // The floor of the logarithm is the number of digits before the point less one. 1.5 gives 0
    // and so two decimals, 15 gives 1 and so one, 0.05 gives -2 and so four: "0.0500". For 15000
    // the result would be -2 decimals, which the maximum lifts to 0. Zero has no logarithm and
    // gets two decimals.
    const int decimals = value > 0 ? std::max(0, 2 - static_cast<int>(std::floor(std::log10(value)))) : 2;
    return FixedText(value, decimals);
}

// Unlike Given, this returns the number together with its unit, as the shortfall texts have no
// placeholder for a symbol.
std::string Length(double millimetres, UnitSystem units)
{
    return QuantityText(QuantityKind::Length, millimetres, units, 1);
}

// Expects metres where Length expects millimetres; mixing up the two puts the result out by a
// factor of 1000.
std::string Distance(double metres, UnitSystem units)
{
    return QuantityText(QuantityKind::Distance, metres, units, 2);
}

// The kind decides how value and limit are read: millimetres for sizes and the focal length,
// metres for the minimum and the working distance, plain counts for pixels and cameras. Whoever
// fills a Shortfall has to keep to these units, since nothing is converted between them here.
std::string ShortfallText(const Shortfall& s, ReportTexts& texts)
{
    const UnitSystem units = texts.units;
    // There is no default case, so a compiler can warn when a new kind is added without a text.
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
    // The value is already a ratio of spot to target, so the limit is not read.
    case Shortfall::Kind::SpotOnTarget:
        return FillTemplate(texts(kSpotOnTargetFormat), {Factor(s.value)});
    case Shortfall::Kind::MinimumDistance:
        return FillTemplate(texts(kMinimumDistanceFormat), {Distance(s.value, units), Distance(s.limit, units)});
    case Shortfall::Kind::FocalLength:
        return FillTemplate(texts(kFocalLengthFormat), {Length(s.value, units), Length(s.limit, units)});
    // Only the working distance itself is shown; the limit is not read.
    case Shortfall::Kind::WorkingDistance:
        return FillTemplate(texts(kWorkingDistanceShortFormat), {Distance(s.value, units)});
    case Shortfall::Kind::SpotPixels:
        return FillTemplate(texts(kSpotPixelsFormat), {FixedText(s.value, 0), FixedText(s.limit, 0)});
    case Shortfall::Kind::Window:
        return FillTemplate(texts(kWindowShortFormat),
                            {Length(s.value, units), Length(s.limit, units), Excess(s.value, s.limit)});
    case Shortfall::Kind::CamerasAcross:
        // Infinity marks a width that no number of cameras covers. It has to be caught before the
        // value is formatted as a count, and the limit is left out then.
        if (std::isinf(s.value))
            return texts(kNoCamerasText);
        return FillTemplate(texts(kCamerasShortFormat), {FixedText(s.value, 0), FixedText(s.limit, 0)});
    }
    // Reached only by a kind without a case above. NearestText would still add such an empty text
    // to its list.
    return std::string();
}

// A suggested value rounded so that it still works: a detail up, a speed down, a distance
// towards the task's.
std::string ChangeText(const TaskChange& change, ReportTexts& texts)
{
    // The last argument of QuantityBound sets the direction: false for a detail, which is a lower
    // bound, and true for a speed, which is an upper one. A distance may be either. Below the
    // current one it is the farthest that still works and is treated like a speed; above it, it is
    // the nearest and is treated like a detail. QuantityBound gives the number alone, so the unit
    // is appended here.
    const UnitSystem units = texts.units;
    switch (change.kind) {
    case TaskChange::Kind::Detail:
        return FillTemplate(texts(kDetailChangeFormat),
                            {QuantityBound(QuantityKind::Length, change.value, units, 1, false) + " " + texts.length});
    case TaskChange::Kind::Speed:
        return FillTemplate(texts(kSpeedChangeFormat),
                            {QuantityBound(QuantityKind::Speed, change.value, units, 2, true) + " " + texts.speed});
    case TaskChange::Kind::Distance:
        return FillTemplate(texts(kDistanceChangeFormat), {QuantityBound(QuantityKind::Distance, change.value, units, 2,
                                                                         change.value < change.current)
                                                           + " " + texts.distance});
    }
    return std::string();
}

// Joins the lens, all its shortfalls in the order given and, after a semicolon, the changes of the
// task that would make it fit. The shortfalls all apply together and are joined by commas; the
// changes are alternatives and end in "or".
std::string NearestText(const NearestLens& nearest, ReportTexts& texts)
{
    std::string shortfalls;
    for (const Shortfall& shortfall : nearest.shortfalls)
        shortfalls += (shortfalls.empty() ? "" : ", ") + ShortfallText(shortfall, texts);
    std::string text = FillTemplate(texts(kNearestFormat), {nearest.lensText, shortfalls});
    // Without a suggested change the whole clause is dropped, so that no "fits" is left without an
    // ending.
    if (!nearest.changes.empty()) {
        std::string changes;
        for (std::size_t i = 0; i < nearest.changes.size(); ++i) {
            // The last entry is joined by "or", the ones before it by a comma: two changes read "a
            // or b", three read "a, b or c". A single one gets neither, as i is 0.
            if (i > 0)
                changes += i + 1 == nearest.changes.size() ? texts(kOrText) : std::string(", ");
            changes += ChangeText(nearest.changes[i], texts);
        }
        text += "; " + FillTemplate(texts(kChangesFormat), {changes});
    }
    return text;
}

std::string MarginText(const FitMargins& margins, ReportTexts& texts)
{
    // Preset so that the pointer is valid even for a side without a case below.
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
    // A reserve is never overstated: whole percent rounded down, 37.5 % shown as 37 %.
    const double wholePercent = std::floor(margins.smallest * 100 * (1 + kFitTolerance)) / 100;
    // An infinite margin has no percentage and shows the marker instead; the rounded value above
    // is then not used. For a finite one, 0.375 becomes 37.5, is floored to 37 and goes on as
    // 0.37. The tolerance keeps a share that is a whole percent from losing one to binary
    // rounding: 0.29 * 100 is 28.999999999999996 in double and would be floored to 28.
    const std::string share = std::isinf(margins.smallest)
                                  ? std::string(kNoValueMarker)
                                  : QuantityText(QuantityKind::Percentage, wholePercent, UnitSystem::Metric, 0);
    // The comparison uses the margin itself, not the rounded percentage. A margin of exactly
    // kTightMargin is not called tight, nor is an infinite one.
    return FillTemplate(texts(margins.smallest < kTightMargin ? kTightMarginFormat : kMarginFormat),
                        {share, texts(*side)});
}

std::string RangeText(const LensMatch& match, ReportTexts& texts)
{
    // Tested first because a close-up lens is described by one distance only: nearestDistance is
    // read and farthestDistance is left alone.
    if (match.closeUp())
        return FillTemplate(texts(kWorkingDistanceFormat),
                            {WorkingDistance(match.nearestDistance, texts.units), texts.distance});
    // An infinite far end can't be printed as a number, so this has to come before the closed
    // range. The flag given to RangeBound says which end it is: false for the near one, true for
    // the far one.
    if (std::isinf(match.farthestDistance))
        return FillTemplate(texts(kOpenRangeFormat),
                            {RangeBound(match.nearestDistance, false, texts.units), texts.distance});
    return FillTemplate(texts(kRangeFormat), {RangeBound(match.nearestDistance, false, texts.units),
                                              RangeBound(match.farthestDistance, true, texts.units), texts.distance});
}

// Builds the line by appending: size and distance are always there, the other parts only when the
// task has them. Their order is fixed by the order of the steps below.
std::string TaskText(const MeasuringTask& task, ReportTexts& texts)
{
    std::string text =
        FillTemplate(texts(kTaskFormat), {Given(QuantityKind::Length, task.targetWidth, texts.units),
                                          Given(QuantityKind::Length, task.targetHeight, texts.units), texts.length,
                                          Given(QuantityKind::Distance, task.distance, texts.units), texts.distance});
    // The detail is optional; a task without one says nothing about it, rather than showing a
    // zero.
    if (task.detail)
        text +=
            FillTemplate(texts(kDetailFormat), {Given(QuantityKind::Length, *task.detail, texts.units), texts.length});
    // Speed, averaging and sampling are read only for a moving target. For a stationary one their
    // values have no effect on the line.
    if (task.moving) {
        text += FillTemplate(texts(kMovingFormat), {Given(QuantityKind::Speed, task.speed, texts.units), texts.speed,
                                                    std::to_string(task.averaging)});
        // Averaged scans are the rule; a line camera that takes snapshots is said.
        if (task.sampling == SamplingModel::Snapshot)
            text += texts(kSnapshotText);
    } else {
        text += texts(kStationaryText);
    }
    // The degree sign is written as its single byte in Latin-1 and Windows-1252, since the report
    // is in the code page; typed into a UTF-8 source it would be two bytes. A tilt of zero is not
    // mentioned.
    if (task.tiltDeg > 0)
        text += FillTemplate(texts(kTiltFormat), {Given(QuantityKind::Angle, task.tiltDeg, texts.units) + "\xB0"});
    if (task.site.window)
        text += texts(kWindowTaskText);
    if (task.site.across) {
        text += texts(kAcrossTaskFormat);
        // The limit on the cameras is optional within an optional part, so it is read only inside
        // this block.
        if (task.site.across->maxCameras)
            text += FillTemplate(texts(kMostCamerasFormat), {std::to_string(*task.site.across->maxCameras)});
    }
    return text;
}

// Formats the fields in a fixed order and joins them. The count of cameras follows as one more
// field only if it was determined; for several cameras, a spacing or overlap that is not set is
// shown as 0. The rank is printed as given, not checked.
std::string MatchText(const LensMatch& match, int rank, ReportTexts& texts)
{
    const bool closeUp = match.closeUp();
    const UnitSystem units = texts.units;
    // The order here is the order of the columns in the line. closeUp goes to MatchSizes for all
    // three sizes, so that they are written in the same way.
    const std::string fields[] = {
        std::to_string(rank) + ". " + match.cameraText,
        match.lensText,
        texts(match.orientation == CameraOrientation::Normal ? kNormalText : kRotatedText),
        FillTemplate(texts(kAreaFormat), {MatchSizes(match.areaWidth, match.areaHeight, closeUp, units), texts.length}),
        FillTemplate(texts(kPixelFormat),
                     {MatchSizes(match.pixelWidth, match.pixelHeight, closeUp, units), texts.length}),
        FillTemplate(texts(match.moving ? kSmallestMovingFormat : kSmallestFormat),
                     {MatchSizes(match.smallestTargetWidth, match.smallestTargetHeight, closeUp, units), texts.length}),
        FillTemplate(texts(kPixelsFormat),
                     {FixedText(match.pixelsAcrossWidth, 0), FixedText(match.pixelsAcrossHeight, 0)}),
        FillTemplate(texts(kRatioFormat),
                     {FixedText(match.distanceToSpot, 0), FixedText(match.spotPixelsWidth, 0),
                      FixedText(match.spotPixelsHeight, 0), FixedText(match.distanceToSpotPixel, 0)}),
        RangeText(match, texts),
        MarginText(match.margins, texts),
    };
    std::string text;
    for (const std::string& field : fields) {
        // The first field begins with the rank and so can't be empty. From the second field on a
        // separator is therefore always set, and an empty lens text would still keep its column.
        if (!text.empty())
            text += kFieldSeparator;
        text += field;
    }
    // With a width across, the count of the pair's cameras, one or several.
    if (match.camerasCounted)
        text += kFieldSeparator
                + (match.cameras == 1
                       ? texts(kOneCameraText)
                       : FillTemplate(texts(kCamerasFormat),
                                      {std::to_string(match.cameras), Length(match.cameraSpacing.value_or(0), units),
                                       Length(match.cameraOverlap.value_or(0), units)}));
    return text;
}

// Several reasons can hold for one camera, since its lenses may fail in different ways. Each flag
// is tested on its own, and the order of the tests is the order in the line.
std::string MissReasons(const CameraMiss& miss, ReportTexts& texts)
{
    std::vector<std::string> reasons;
    if (miss.noLensOffered)
        reasons.push_back(texts(kNoLensText));
    if (miss.areaTooSmall)
        reasons.push_back(texts(kAreaTooSmallText));
    if (miss.detailTooCoarse)
        reasons.push_back(texts(kDetailTooCoarseText));
    if (miss.spotTooLarge)
        reasons.push_back(texts(kSpotTooLargeText));
    // The test for more than zero matters when no lens is offered: 0 of 0 would otherwise count as
    // too close for every lens. With 5 lenses offered, 5 too close give the text for every lens,
    // and 3 give "too close for 3 of 5 lenses". The two texts exclude each other.
    if (miss.tooCloseLenses > 0 && miss.tooCloseLenses == miss.offeredLenses)
        reasons.push_back(texts(kTooCloseForEveryText));
    else if (miss.tooCloseLenses > 0)
        reasons.push_back(FillTemplate(texts(kTooCloseForSomeFormat),
                                       {std::to_string(miss.tooCloseLenses), std::to_string(miss.offeredLenses)}));
    if (miss.offWorkingDistance)
        reasons.push_back(texts(kOffWorkingDistanceText));
    if (miss.spotBeyondSensor)
        reasons.push_back(texts(kSpotBeyondSensorText));
    if (miss.windowClips)
        reasons.push_back(texts(kWindowClipsText));
    if (miss.tooManyCameras)
        reasons.push_back(texts(kTooManyCamerasText));

    std::string list;
    for (const std::string& reason : reasons)
        list += (list.empty() ? "" : ", ") + reason;
    return list;
}

// Shared by the line with the camera and the text without it, so that both give the same reasons
// and the same nearest lens.
std::string MissWithNearest(const CameraMiss& miss, ReportTexts& texts)
{
    std::string text = MissReasons(miss, texts);
    if (miss.nearest)
        text += kFieldSeparator + NearestText(*miss.nearest, texts);
    return text;
}

std::string MissText(const CameraMiss& miss, ReportTexts& texts)
{
    return FillTemplate(texts(kMissFormat), {miss.cameraText, MissWithNearest(miss, texts)});
}

} // namespace

// This and the next functions each make their own ReportTexts, so calls share no state, but each
// call converts its texts again. For many lines LensFinderLines is the cheaper way, as it uses one
// object for all.
std::string MeasuringTaskText(const MeasuringTask& task, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return TaskText(task, texts);
}

std::string LensMatchText(const LensMatch& match, int rank, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return MatchText(match, rank, texts);
}

std::string CameraMissReasonsText(const CameraMiss& miss, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return MissWithNearest(miss, texts);
}

std::string CameraMissText(const CameraMiss& miss, UnitSystem units, Language language)
{
    ReportTexts texts(units, language);
    return MissText(miss, texts);
}

// Takes no unit system because a percentage reads the same in both; Metric is there only because
// the constructor asks for a system.
std::string FitMarginText(const FitMargins& margins, Language language)
{
    ReportTexts texts(UnitSystem::Metric, language);
    return MarginText(margins, texts);
}

// Gives the task first, then the matches, then the misses, each group in the order of the result.
// Nothing is sorted here.
std::vector<std::string> LensFinderLines(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                                         Language language)
{
    ReportTexts texts(units, language);
    std::vector<std::string> lines{TaskText(task, texts)};
    // One line for the task and one for each camera result: 3 matches and 2 misses need room for
    // 6, so the vector doesn't grow again while it is filled.
    lines.reserve(1 + result.matches.size() + result.misses.size());
    // Raised before use, so the first match is number 1. The rank is just the position in
    // result.matches; misses get no number.
    int rank = 0;
    for (const LensMatch& match : result.matches)
        lines.push_back(MatchText(match, ++rank, texts));
    for (const CameraMiss& miss : result.misses)
        lines.push_back(MissText(miss, texts));
    return lines;
}

std::string LensFinderText(const MeasuringTask& task, const LensFinderResult& result, UnitSystem units,
                           Language language)
{
    const std::vector<std::string> lines = LensFinderLines(task, result, units, language);
    // Counts one character more per line for its line break, so the text is built in a single
    // allocation. The last line gets a break too, and as the task line is always there, the text
    // is not empty.
    std::size_t length = 0;
    for (const std::string& line : lines)
        length += line.size() + 1;
    std::string text;
    text.reserve(length);
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}
