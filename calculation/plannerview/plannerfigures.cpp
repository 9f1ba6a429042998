// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannerfigures.h"

#include "calculation/finder/finderformat.h"

#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/plantexts.h"
#include "platform/runtime/textformat.h"

#include <algorithm>

namespace {

constexpr PlanFigureRow kFigureRows[] = {
    PlanFigureRow::MeasuringFrequency,
    PlanFigureRow::IfovH,
    PlanFigureRow::IfovV,
    PlanFigureRow::DistanceToSpotPixel,
    PlanFigureRow::DistanceToSpotMfov,
    PlanFigureRow::Hyperfocal,
    PlanFigureRow::AiryDiameter,
    PlanFigureRow::AiryToPitch,
    PlanFigureRow::Detection,
    PlanFigureRow::Recognition,
    PlanFigureRow::Identification,
};
constexpr PlanColumnRow kColumnRows[] = {
    PlanColumnRow::Distance,       PlanColumnRow::AreaWidth,         PlanColumnRow::AreaHeight,
    PlanColumnRow::PixelWidth,     PlanColumnRow::PixelHeight,       PlanColumnRow::MfovWidth,
    PlanColumnRow::MfovHeight,     PlanColumnRow::TiltAreaNear,      PlanColumnRow::TiltAreaFar,
    PlanColumnRow::TiltAreaHeight, PlanColumnRow::TiltPixelHeight,   PlanColumnRow::TiltMfovHeight,
    PlanColumnRow::SharpFrom,      PlanColumnRow::SharpTo,           PlanColumnRow::PixelsOnTarget,
    PlanColumnRow::Advance,        PlanColumnRow::AcrossLine,        PlanColumnRow::Gap,
    PlanColumnRow::Coverage,       PlanColumnRow::RequiredFrequency, PlanColumnRow::MaxAveragingWithoutGaps,
};

template <typename Row>
bool Shows(const std::vector<Row>& shown, Row row)
{
    return std::find(shown.begin(), shown.end(), row) != shown.end();
}

// One row per figure that applies to any pair, in the plan's order.
template <typename Row, std::size_t N, typename Shown, typename Label, typename Text>
void AddRows(const Row (&rows)[N], const std::vector<PlannerPairPlan>& pairs, Shown shown, Label label, Text text,
             PlannerFigureTable& table)
{
    std::vector<std::vector<Row>> shownRows;
    for (const PlannerPairPlan& pair : pairs)
        shownRows.push_back(shown(pair.plan));
    for (Row row : rows) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!Shows(shownRows[i], row)) {
                cells.push_back(kNoValueMarker);
                continue;
            }
            cells.push_back(text(row, pairs[i].plan));
        }
        const auto labelled = std::find_if(shownRows.begin(), shownRows.end(),
                                           [row](const std::vector<Row>& s) { return Shows(s, row); });
        if (labelled == shownRows.end())
            continue;
        const PlanResult& plan = pairs[static_cast<std::size_t>(labelled - shownRows.begin())].plan;
        std::vector<std::string> line{label(row, plan)};
        line.insert(line.end(), cells.begin(), cells.end());
        table.rows.push_back(std::move(line));
    }
}

} // namespace

std::string PlannerPairName(const std::string& cameraText, const std::string& lensText)
{
    return cameraText + ", " + lensText;
}

PlannerFigureTable PlannerFigures(const std::vector<PlannerPairPlan>& pairs, Language language)
{
    PlannerFigureTable table;
    table.headers.push_back(PlannerTextOf(PlannerText::FigureHeader, language));
    for (const PlannerPairPlan& pair : pairs)
        table.headers.push_back(PlannerPairName(pair.cameraText, pair.lensText));
    if (pairs.empty())
        return table;

    std::vector<std::string> rank{PlannerTextOf(PlannerText::RankLabel, language)};
    for (const PlannerPairPlan& pair : pairs)
        rank.push_back(pair.rank ? std::to_string(*pair.rank) : PlannerTextOf(PlannerText::NoFitText, language));
    table.rows.push_back(std::move(rank));

    AddRows(
        kFigureRows, pairs, PlanFigureRowsShown,
        [language](PlanFigureRow row, const PlanResult& plan) { return PlanFigureLabel(row, plan, language); },
        [language](PlanFigureRow row, const PlanResult& plan) { return PlanFigureText(row, plan, language); }, table);
    AddRows(
        kColumnRows, pairs, PlanColumnRowsShown,
        [language](PlanColumnRow row, const PlanResult& plan) { return PlanColumnLabel(row, plan, language); },
        [language](PlanColumnRow row, const PlanResult& plan) {
            return plan.columns.empty() ? std::string(kNoValueMarker)
                                        : PlanCellText(row, plan, plan.columns.front(), language);
        },
        table);
    return table;
}

std::vector<std::string> PlannerNotes(const std::vector<PlannerPairPlan>& pairs, Language language)
{
    std::vector<std::string> notes;
    for (const PlannerPairPlan& pair : pairs)
        for (const PlanNote& note : pair.plan.notes) {
            const std::string text = PlanNoteText(note, pair.plan, language);
            notes.push_back(pairs.size() > 1 ? PlannerPairName(pair.cameraText, pair.lensText) + ": " + text : text);
        }
    return notes;
}

std::string PlannerFiguresHeading(float distanceM, Language language)
{
    return FinderFormatted(PlannerTextOf(PlannerText::FiguresHeading, language), {FinderFixed(distanceM, 2)});
}
