// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannerfigures.h"

#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/plantexts.h"
#include "calculation/quantity/quantitytext.h"
#include "platform/runtime/textformat.h"

#include <algorithm>

std::string PlannerPairName(const std::string& cameraText, const std::string& lensText)
{
    return cameraText + ", " + lensText;
}

PlannerFigureTable PlannerFigures(const std::vector<PlannerPairPlan>& pairs, UnitSystem units, Language language)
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

    // One row per figure that applies to any pair, labelled as its first such pair names it.
    for (const PlanFigure& figure : PlanFigures()) {
        const auto labelled = std::find_if(pairs.begin(), pairs.end(), [&figure](const PlannerPairPlan& pair) {
            return PlanFigureIsShown(figure, pair.plan);
        });
        if (labelled == pairs.end())
            continue;
        std::vector<std::string> row{PlanFigureLabel(figure, labelled->plan, language)};
        for (const PlannerPairPlan& pair : pairs) {
            const PlanColumn* column = pair.plan.columns.empty() ? nullptr : &pair.plan.columns.front();
            const bool shown =
                PlanFigureIsShown(figure, pair.plan) && (figure.scope == PlanFigureScope::Plan || column != nullptr);
            row.push_back(shown ? PlanFigureText(figure, pair.plan, column, units, language) : kNoValueMarker);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<std::string> PlannerNotes(const std::vector<PlannerPairPlan>& pairs, UnitSystem units, Language language)
{
    std::vector<std::string> notes;
    for (const PlannerPairPlan& pair : pairs)
        for (const PlanNote& note : pair.plan.notes) {
            const std::string text = PlanNoteText(note, pair.plan, units, language);
            notes.push_back(pairs.size() > 1 ? PlannerPairName(pair.cameraText, pair.lensText) + ": " + text : text);
        }
    return notes;
}

std::string PlannerFiguresHeading(float distanceM, UnitSystem units, Language language)
{
    return FillTemplate(PlannerTextOf(PlannerText::FiguresHeading, language),
                        {QuantityText(QuantityKind::Distance, distanceM, units, 2)});
}
