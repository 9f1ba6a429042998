// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/plantexts.h"

#include "calculation/language/bilingualtext.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A number a cell shows: empty where the figure does not exist; infinite for a depth of
// field that reaches to infinity.
struct CellValue
{
    std::optional<double> value;
    bool infinite = false;
};

enum class Applies {
    Always,
    NormalLens,
    Tilted,
    TargetSize,
    Moving,
    // Angle-based figures with a target size: not for a close-up lens.
    NormalLensTargetSize,
};

bool AppliesTo(Applies applies, const PlanResult& plan)
{
    switch (applies) {
    case Applies::Always:
        return true;
    case Applies::NormalLens:
        return !plan.closeUp;
    case Applies::Tilted:
        return plan.tiltDeg != 0;
    case Applies::TargetSize:
        return plan.targetSizeM.has_value();
    case Applies::Moving:
        return plan.moving.has_value();
    case Applies::NormalLensTargetSize:
        return !plan.closeUp && plan.targetSizeM.has_value();
    }
    return false;
}

// "%d" in a label stands for n of the n x n spot.
struct FigureEntry
{
    PlanFigureRow row;
    BilingualText label;
    const char* format;
    Applies applies;
    CellValue (*value)(const PlanResult&);
};

const FigureEntry kFigures[] = {
    {PlanFigureRow::MeasuringFrequency,
     {"Messfrequenz", "Measuring frequency"},
     "%.1f Hz",
     Applies::Moving,
     [](const PlanResult& p) {
         return CellValue{p.moving ? std::optional(p.moving->measuringFrequency) : std::nullopt};
     }},
    {PlanFigureRow::IfovH,
     {"Pixelwinkel (IFOV) horizontal", "Pixel angle (IFOV) horizontal"},
     "%.3f mrad",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.ifovHMrad}; }},
    {PlanFigureRow::IfovV,
     {"Pixelwinkel (IFOV) vertikal", "Pixel angle (IFOV) vertical"},
     "%.3f mrad",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.ifovVMrad}; }},
    {PlanFigureRow::DistanceToSpotPixel,
     {"Abstandsverhältnis, 1 Pixel", "Distance to spot, 1 pixel"},
     "%.0f:1",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.distanceToSpotPixel}; }},
    {PlanFigureRow::DistanceToSpotMfov,
     {"Abstandsverhältnis, %d x %d Pixel", "Distance to spot, %d x %d pixels"},
     "%.0f:1",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.distanceToSpotMfov}; }},
    {PlanFigureRow::Hyperfocal,
     {"Hyperfokale Entfernung", "Hyperfocal distance"},
     "%.2f m",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.hyperfocalM}; }},
    {PlanFigureRow::AiryDiameter,
     {"Beugungsscheibchen (Airy)", "Diffraction spot (Airy disc)"},
     "%.1f µm",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.airyDiameterUm}; }},
    {PlanFigureRow::AiryToPitch,
     {"Beugungsscheibchen / Pixelgröße", "Diffraction spot / pixel size"},
     "%.2f",
     Applies::NormalLens,
     [](const PlanResult& p) { return CellValue{p.airyToPitch}; }},
    {PlanFigureRow::Detection,
     {"Entdeckung (1.5 Pixel)", "Detection (1.5 pixels)"},
     "%.1f m",
     Applies::NormalLensTargetSize,
     [](const PlanResult& p) {
         return CellValue{p.recognition ? std::optional(p.recognition->detectionM) : std::nullopt};
     }},
    {PlanFigureRow::Recognition,
     {"Erkennung (6 Pixel)", "Recognition (6 pixels)"},
     "%.1f m",
     Applies::NormalLensTargetSize,
     [](const PlanResult& p) {
         return CellValue{p.recognition ? std::optional(p.recognition->recognitionM) : std::nullopt};
     }},
    {PlanFigureRow::Identification,
     {"Identifizierung (12 Pixel)", "Identification (12 pixels)"},
     "%.1f m",
     Applies::NormalLensTargetSize,
     [](const PlanResult& p) {
         return CellValue{p.recognition ? std::optional(p.recognition->identificationM) : std::nullopt};
     }},
};

// Lengths get one more decimal for a close-up lens, as in the results window.
struct ColumnEntry
{
    PlanColumnRow row;
    BilingualText label;
    const char* format;
    const char* closeUpFormat;
    Applies applies;
    CellValue (*value)(const PlanColumn&);
};

template <typename Member>
CellValue MovingValue(const PlanColumn& column, Member member)
{
    return CellValue{column.moving ? std::optional<double>((*column.moving).*member) : std::nullopt};
}

const ColumnEntry kColumns[] = {
    {PlanColumnRow::Distance,
     {"Messabstand", "Distance"},
     "%.2f m",
     "%.2f m",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{static_cast<double>(c.distanceM)}; }},
    {PlanColumnRow::AreaWidth,
     {"Messfeldbreite B", "Area width B"},
     "%.1f mm",
     "%.2f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.areaWidth}; }},
    {PlanColumnRow::AreaHeight,
     {"Messfeldhöhe H", "Area height H"},
     "%.1f mm",
     "%.2f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.areaHeight}; }},
    {PlanColumnRow::PixelWidth,
     {"Pixelbreite b", "Pixel width b"},
     "%.2f mm",
     "%.3f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.pixelWidth}; }},
    {PlanColumnRow::PixelHeight,
     {"Pixelhöhe h", "Pixel height h"},
     "%.2f mm",
     "%.3f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.pixelHeight}; }},
    {PlanColumnRow::MfovWidth,
     {"Messfleckbreite (%d x %d Pixel)", "Spot width (%d x %d pixels)"},
     "%.2f mm",
     "%.3f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.mfovWidth}; }},
    {PlanColumnRow::MfovHeight,
     {"Messfleckhöhe (%d x %d Pixel)", "Spot height (%d x %d pixels)"},
     "%.2f mm",
     "%.3f mm",
     Applies::Always,
     [](const PlanColumn& c) { return CellValue{c.mfovHeight}; }},
    {PlanColumnRow::TiltAreaNear,
     {"Geneigt: Mitte bis naher Rand", "Tilted: centre to near edge"},
     "%.1f mm",
     "%.2f mm",
     Applies::Tilted,
     [](const PlanColumn& c) { return CellValue{c.tilt.areaNear}; }},
    {PlanColumnRow::TiltAreaFar,
     {"Geneigt: Mitte bis ferner Rand", "Tilted: centre to far edge"},
     "%.1f mm",
     "%.2f mm",
     Applies::Tilted,
     [](const PlanColumn& c) { return CellValue{c.tilt.areaFar}; }},
    {PlanColumnRow::TiltAreaHeight,
     {"Geneigt: Messfeldhöhe H", "Tilted: area height H"},
     "%.1f mm",
     "%.2f mm",
     Applies::Tilted,
     [](const PlanColumn& c) { return CellValue{c.tilt.areaHeight}; }},
    {PlanColumnRow::TiltPixelHeight,
     {"Geneigt: Pixelhöhe h", "Tilted: pixel height h"},
     "%.2f mm",
     "%.3f mm",
     Applies::Tilted,
     [](const PlanColumn& c) { return CellValue{c.tilt.pixelHeight}; }},
    {PlanColumnRow::TiltMfovHeight,
     {"Geneigt: Messfleckhöhe", "Tilted: spot height"},
     "%.2f mm",
     "%.3f mm",
     Applies::Tilted,
     [](const PlanColumn& c) { return CellValue{c.tilt.mfovHeight}; }},
    {PlanColumnRow::SharpFrom,
     {"Scharf ab", "Sharp from"},
     "%.2f m",
     "%.2f m",
     Applies::NormalLens,
     [](const PlanColumn& c) {
         return CellValue{c.depthOfField ? std::optional(c.depthOfField->nearM) : std::nullopt};
     }},
    {PlanColumnRow::SharpTo,
     {"Scharf bis", "Sharp to"},
     "%.2f m",
     "%.2f m",
     Applies::NormalLens,
     [](const PlanColumn& c) {
         if (!c.depthOfField)
             return CellValue{};
         return CellValue{c.depthOfField->farM, !c.depthOfField->farM};
     }},
    {PlanColumnRow::PixelsOnTarget,
     {"Pixel über dem Messobjekt", "Pixels across the target"},
     "%.1f",
     "%.1f",
     Applies::TargetSize,
     [](const PlanColumn& c) { return CellValue{c.pixelsOnTarget}; }},
    {PlanColumnRow::Advance,
     {"Vorschub je Messung", "Advance per measurement"},
     "%.1f mm",
     "%.2f mm",
     Applies::Moving,
     [](const PlanColumn& c) { return MovingValue(c, &PlanColumnMoving::advance); }},
    {PlanColumnRow::AcrossLine,
     {"Pixel quer zur Zeile", "Pixel across the line"},
     "%.2f mm",
     "%.3f mm",
     Applies::Moving,
     [](const PlanColumn& c) { return MovingValue(c, &PlanColumnMoving::acrossLine); }},
    {PlanColumnRow::Gap,
     {"Lücke zwischen Messungen", "Gap between measurements"},
     "%.1f mm",
     "%.2f mm",
     Applies::Moving,
     [](const PlanColumn& c) { return MovingValue(c, &PlanColumnMoving::gap); }},
    {PlanColumnRow::Coverage,
     {"Abdeckung", "Coverage"},
     "%.0f %%",
     "%.0f %%",
     Applies::Moving,
     [](const PlanColumn& c) {
         CellValue value = MovingValue(c, &PlanColumnMoving::coverage);
         if (value.value)
             *value.value *= 100;
         return value;
     }},
    {PlanColumnRow::RequiredFrequency,
     {"Messfrequenz ohne Lücken ab", "Frequency without gaps from"},
     "%.1f Hz",
     "%.1f Hz",
     Applies::Moving,
     [](const PlanColumn& c) { return MovingValue(c, &PlanColumnMoving::requiredFrequency); }},
    {PlanColumnRow::MaxAveragingWithoutGaps,
     {"Akkumulation ohne Lücken, höchstens", "Averaging without gaps, at most"},
     "%.0f",
     "%.0f",
     Applies::Moving,
     [](const PlanColumn& c) { return MovingValue(c, &PlanColumnMoving::maxAveragingWithoutGaps); }},
};

constexpr BilingualText kInfiniteText{"unendlich", "infinity"};

constexpr BilingualText kCameraLabel{"Kamera", "Camera"};
constexpr BilingualText kLensLabel{"Objektiv", "Lens"};
constexpr BilingualText kCloseUpSuffix{" (Nahlinse)", " (close-up lens)"};
constexpr BilingualText kSpotLabel{"Messfleck", "Measurement spot"};
constexpr BilingualText kSpotFormat{"%d x %d Pixel", "%d x %d pixels"};
constexpr BilingualText kTiltLabel{"Neigung", "Tilt"};
constexpr BilingualText kTiltFormat{"%s°", "%s°"};
constexpr BilingualText kTargetLabel{"Messobjekt", "Target"};
constexpr BilingualText kStationaryText{"ruhend", "stationary"};
constexpr BilingualText kMovingFormat{"bewegt mit %s m/s, %d Akkumulation(en)", "moving at %s m/s, averaging %d"};
constexpr BilingualText kTargetSizeLabel{"Größe des Messobjekts", "Target size"};
constexpr BilingualText kNotesHeading{"Hinweise", "Notes"};

constexpr BilingualText kBelowMinimumFormat{
    "%s m liegt unter dem minimalen Messabstand des Objektivs von %s m: die Werte gelten für %s m.",
    "%s m lies below the lens's minimum distance of %s m: the figures are those at %s m."};
constexpr BilingualText kBeyondHorizonFormat{
    "Bei %s° Neigung liegt der ferne Rand %s hinter dem Horizont: es gibt keinen fernen Rand und keine geneigte Höhe.",
    "Tilted by %s°, the far edge of %s lies beyond the horizon: there is no far edge and no tilted height."};
constexpr BilingualText kHorizonFigures[] = {
    {"des Messfelds", "the area"},
    {"eines Pixels", "a pixel"},
    {"des Messflecks", "the measurement spot"},
};
constexpr BilingualText kSteepViewFormat{
    "Die Sichtlinie trifft die Oberfläche unter %s° zur Normalen: über 60° fällt der Emissionsgrad der meisten "
    "Oberflächen, die Temperaturen werden zu niedrig gemessen.",
    "The line of sight meets the surface at %s° from its normal: above 60° most surfaces' emissivity falls, so "
    "temperatures read low."};
constexpr BilingualText kGapsFormat{
    "Bei %s m rückt das Messobjekt je Messung %s mm vor, ein Pixel erfasst quer zur Zeile %s mm: Lücken von %s mm; "
    "ohne Lücken ab %s Hz, mit höchstens %s Akkumulation(en).",
    "At %s m the target moves %s mm per measurement and a pixel covers %s mm across the line: gaps of %s mm; no gaps "
    "from %s Hz on, with averaging %s at most."};
constexpr BilingualText kGapsEverFormat{
    "Bei %s m rückt das Messobjekt je Messung %s mm vor, ein Pixel erfasst quer zur Zeile %s mm: Lücken von %s mm, "
    "selbst bei der höchsten Messfrequenz der Kamera.",
    "At %s m the target moves %s mm per measurement and a pixel covers %s mm across the line: gaps of %s mm, even at "
    "the camera's highest frequency."};
constexpr BilingualText kDiffractionFormat{
    "Das Beugungsscheibchen (%s µm) ist größer als der Messfleck von %d x %d Pixeln auf dem Sensor (%s µm): das "
    "Objektiv bildet unschärfer ab, als der Messfleck auflöst.",
    "The diffraction spot (%s µm) is larger than the spot of %d x %d pixels on the sensor (%s µm): the lens blurs "
    "more than the spot resolves."};
constexpr BilingualText kCloseUpDistancesFormat{
    "Eine Nahlinse arbeitet nur im Arbeitsabstand von %s m: die angegebenen Abstände bleiben unberücksichtigt.",
    "A close-up lens works at its working distance of %s m only: the distances given are ignored."};

// Blanks between the label column and the values, and between value columns.
constexpr std::size_t kColumnGap = 2;

std::string Number(const char* format, double value)
{
    return FormatMeasure(format, value);
}

std::string CellText(const CellValue& value, const char* format, Language language)
{
    if (value.infinite)
        return kInfiniteText.ansi(language);
    if (!value.value)
        return FormatMeasure(format, std::numeric_limits<double>::quiet_NaN());
    return FormatMeasure(format, *value.value);
}

// A label with the spot size filled in where it names one.
std::string Label(const BilingualText& label, const PlanResult& plan, Language language)
{
    const std::string text = label.ansi(language);
    return text.find("%d") == std::string::npos ? text : FormatText(text.c_str(), plan.mfov, plan.mfov);
}

const FigureEntry& EntryOf(PlanFigureRow row)
{
    return *std::find_if(std::begin(kFigures), std::end(kFigures),
                         [row](const FigureEntry& s) { return s.row == row; });
}

const ColumnEntry& EntryOf(PlanColumnRow row)
{
    return *std::find_if(std::begin(kColumns), std::end(kColumns),
                         [row](const ColumnEntry& s) { return s.row == row; });
}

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
    std::size_t width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, label.size());
    for (const auto& [label, value] : rows)
        lines.push_back(Padded(label, width + kColumnGap, false) + value);
}

std::string DistanceText(float metres)
{
    return Number("%.2f", metres);
}

} // namespace

std::vector<PlanFigureRow> PlanFigureRowsShown(const PlanResult& plan)
{
    std::vector<PlanFigureRow> rows;
    for (const FigureEntry& entry : kFigures)
        if (AppliesTo(entry.applies, plan))
            rows.push_back(entry.row);
    return rows;
}

std::vector<PlanColumnRow> PlanColumnRowsShown(const PlanResult& plan)
{
    std::vector<PlanColumnRow> rows;
    for (const ColumnEntry& entry : kColumns)
        if (AppliesTo(entry.applies, plan))
            rows.push_back(entry.row);
    return rows;
}

std::string PlanFigureLabel(PlanFigureRow row, const PlanResult& plan, Language language)
{
    return Label(EntryOf(row).label, plan, language);
}

std::string PlanFigureText(PlanFigureRow row, const PlanResult& plan, Language language)
{
    const FigureEntry& entry = EntryOf(row);
    // The formats are the same in both languages; "µm" needs the code page.
    return CellText(entry.value(plan), CodePage::fromUtf8(entry.format).c_str(), language);
}

std::string PlanColumnLabel(PlanColumnRow row, const PlanResult& plan, Language language)
{
    return Label(EntryOf(row).label, plan, language);
}

std::string PlanCellText(PlanColumnRow row, const PlanResult& plan, const PlanColumn& column, Language language)
{
    const ColumnEntry& entry = EntryOf(row);
    return CellText(entry.value(column), plan.closeUp ? entry.closeUpFormat : entry.format, language);
}

std::string PlanNoteText(const PlanNote& note, const PlanResult& plan, Language language)
{
    const PlanColumn* column =
        note.column >= 0 && note.column < static_cast<int>(plan.columns.size()) ? &plan.columns[note.column] : nullptr;
    const std::string tilt = Number("%g", plan.tiltDeg);
    switch (note.kind) {
    case PlanNoteKind::BelowMinimumDistance: {
        const std::string distance = column ? DistanceText(column->distanceM) : std::string();
        return FormatText(kBelowMinimumFormat.ansi(language).c_str(), distance.c_str(),
                          DistanceText(plan.minDistanceM).c_str(), distance.c_str());
    }
    case PlanNoteKind::BeyondHorizon:
        return FormatText(kBeyondHorizonFormat.ansi(language).c_str(), tilt.c_str(),
                          kHorizonFigures[static_cast<int>(note.figure)].ansi(language).c_str());
    case PlanNoteKind::SteepView:
        return FormatText(kSteepViewFormat.ansi(language).c_str(), tilt.c_str());
    case PlanNoteKind::GapsBetweenMeasurements: {
        if (!column || !column->moving)
            return std::string();
        const PlanColumnMoving& moving = *column->moving;
        const std::string distance = DistanceText(column->distanceM);
        const std::string advance = Number("%.1f", moving.advance);
        const std::string across = Number("%.2f", moving.acrossLine);
        const std::string gap = Number("%.1f", moving.gap);
        if (!(moving.maxAveragingWithoutGaps >= 1))
            return FormatText(kGapsEverFormat.ansi(language).c_str(), distance.c_str(), advance.c_str(), across.c_str(),
                              gap.c_str());
        return FormatText(kGapsFormat.ansi(language).c_str(), distance.c_str(), advance.c_str(), across.c_str(),
                          gap.c_str(), Number("%.1f", moving.requiredFrequency).c_str(),
                          Number("%.0f", moving.maxAveragingWithoutGaps).c_str());
    }
    case PlanNoteKind::DiffractionSpotLarger: {
        const double airy = plan.airyDiameterUm.value_or(0);
        const double pitchUm = plan.airyToPitch && *plan.airyToPitch > 0 ? airy / *plan.airyToPitch : 0;
        return FormatText(kDiffractionFormat.ansi(language).c_str(), Number("%.1f", airy).c_str(), plan.mfov, plan.mfov,
                          Number("%.1f", plan.mfov * pitchUm).c_str());
    }
    case PlanNoteKind::CloseUpDistancesIgnored:
        return FormatText(kCloseUpDistancesFormat.ansi(language).c_str(), DistanceText(plan.minDistanceM).c_str());
    }
    return std::string();
}

std::vector<std::string> PlanReportLines(const std::string& cameraText, const std::string& lensText,
                                         const PlanResult& plan, Language language)
{
    std::vector<std::pair<std::string, std::string>> figures{
        {kCameraLabel.ansi(language), cameraText},
        {kLensLabel.ansi(language), lensText + (plan.closeUp ? kCloseUpSuffix.ansi(language) : std::string())},
        {kSpotLabel.ansi(language), FormatText(kSpotFormat.ansi(language).c_str(), plan.mfov, plan.mfov)},
        {kTiltLabel.ansi(language), FormatText(kTiltFormat.ansi(language).c_str(), Number("%g", plan.tiltDeg).c_str())},
        {kTargetLabel.ansi(language),
         plan.moving ? FormatText(kMovingFormat.ansi(language).c_str(), Number("%g", plan.moving->speed).c_str(),
                                  static_cast<int>(plan.moving->averaging))
                     : kStationaryText.ansi(language)},
    };
    if (plan.targetSizeM)
        figures.emplace_back(kTargetSizeLabel.ansi(language), Number("%g m", *plan.targetSizeM));
    for (PlanFigureRow row : PlanFigureRowsShown(plan))
        figures.emplace_back(PlanFigureLabel(row, plan, language), PlanFigureText(row, plan, language));
    std::vector<std::string> lines;
    AppendLabelled(figures, lines);

    // The distance table: labels on the left, each column right-aligned.
    const std::vector<PlanColumnRow> rows = PlanColumnRowsShown(plan);
    std::vector<std::vector<std::string>> cells;
    std::size_t labelWidth = 0;
    std::vector<std::size_t> widths(plan.columns.size(), 0);
    for (PlanColumnRow row : rows) {
        std::vector<std::string> texts{PlanColumnLabel(row, plan, language)};
        labelWidth = std::max(labelWidth, texts[0].size());
        for (std::size_t i = 0; i < plan.columns.size(); ++i) {
            texts.push_back(PlanCellText(row, plan, plan.columns[i], language));
            widths[i] = std::max(widths[i], texts.back().size());
        }
        cells.push_back(std::move(texts));
    }
    lines.emplace_back();
    for (const std::vector<std::string>& texts : cells) {
        std::string line = Padded(texts[0], labelWidth, false);
        for (std::size_t i = 0; i < widths.size(); ++i)
            line += std::string(kColumnGap, ' ') + Padded(texts[i + 1], widths[i], true);
        lines.push_back(line);
    }

    if (!plan.notes.empty()) {
        lines.emplace_back();
        lines.push_back(kNotesHeading.ansi(language));
        for (const PlanNote& note : plan.notes)
            lines.push_back("- " + PlanNoteText(note, plan, language));
    }
    return lines;
}
