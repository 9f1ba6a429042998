// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannerfigures.h"

#include "calculation/finder/lensfinder.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/planfigures.h"
#include "calculation/planning/plantexts.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"
#include "platform/runtime/textformat.h"

#include <algorithm>

// Puts the plans of the selected pairs side by side as text: a table with a label column and one
// column per pair, the notes below it, and the line for a pair that has stopped fitting. Table and
// notes walk the same list of pairs in the same order, and both name a pair through this function,
// so a note can be matched to its column by its text.
std::string PlannerPairName(const std::string& cameraText, const std::string& lensText)
{
    return cameraText + ", " + lensText;
}

std::string PlannerPairHeading(const std::string& cameraText, const std::string& lensText)
{
    return cameraText + "\n" + lensText;
}

std::string PlannerNoLongerFitsText(const Catalogue& catalogue, int camera, const LensListEntry& entry,
                                    const MeasuringTask& task, Language language)
{
    // The fit is worked out afresh from the task passed in, so the answer does not depend on any
    // ranked result made earlier.
    const PairFit fit = FitPair(catalogue, camera, entry, task);
    if (fit.match)
        return std::string();
    // The reasons as the list of cameras without a fit words them, for this one lens.
    CameraMiss miss;
    miss.camera = camera;
    miss.offeredLenses = 1;
    miss.areaTooSmall = fit.areaTooSmall;
    miss.detailTooCoarse = fit.detailTooCoarse;
    miss.spotTooLarge = fit.spotTooLarge;
    // A miss counts the lenses that are too close, while the fit only has a yes or no: with one
    // lens offered, yes becomes 1 of 1.
    miss.tooCloseLenses = fit.tooClose ? 1 : 0;
    miss.offWorkingDistance = fit.offWorkingDistance;
    return FillTemplate(PlannerTextOf(PlannerText::NoLongerFits, language),
                        {PlannerPairName(catalogue.camera(camera).name, entry.text),
                         CameraMissReasonsText(miss, UnitSystem::Metric, language)});
}

PlannerFigureTable PlannerFigures(const std::vector<PlannerPairPlan>& pairs, UnitSystem units, Language language)
{
    PlannerFigureTable table;
    table.headers.push_back(PlannerTextOf(PlannerText::FigureHeader, language));
    // Both header lists begin with the label column, so index i + 1 is pair i in either, as it is
    // in every row.
    table.headings.push_back(table.headers.front());
    for (const PlannerPairPlan& pair : pairs) {
        table.headers.push_back(PlannerPairName(pair.cameraText, pair.lensText));
        table.headings.push_back(PlannerPairHeading(pair.cameraText, pair.lensText));
    }
    if (pairs.empty())
        return table;

    std::vector<std::string> rank{PlannerTextOf(PlannerText::RankLabel, language)};
    // A pair without a rank still gets a cell, as a shorter row would shift the pairs after it to
    // the left.
    for (const PlannerPairPlan& pair : pairs)
        rank.push_back(pair.rank ? std::to_string(*pair.rank) : PlannerTextOf(PlannerText::NoFitText, language));
    table.rows.push_back(std::move(rank));

    // One row per figure that applies to any pair, labelled as its first such pair names it.
    for (const PlanFigure& figure : PlanFigures()) {
        // The label is written from the first plan that shows the figure; the other pairs' values
        // stand under that wording.
        const auto labelled = std::find_if(pairs.begin(), pairs.end(), [&figure](const PlannerPairPlan& pair) {
            return PlanFigureIsShown(figure, pair.plan);
        });
        if (labelled == pairs.end())
            continue;
        std::vector<std::string> row{PlanFigureLabel(figure, labelled->plan, language)};
        for (const PlannerPairPlan& pair : pairs) {
            // A plan may have no column, and front() on an empty vector is undefined. A figure of
            // Plan scope can do without one; any other then shows the marker.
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
    for (const PlannerPairPlan& pair : pairs) {
        // One pair alone needs no name before its notes; from two on, each note starts with its
        // pair's name and a colon.
        const auto add = [&](const std::string& text) {
            notes.push_back(pairs.size() > 1 ? PlannerPairName(pair.cameraText, pair.lensText) + ": " + text : text);
        };
        if (pair.turnedInTable)
            add(PlannerTextOf(PlannerText::TurnedInTableNote, language));
        for (const PlanNote& note : pair.plan.notes)
            add(PlanNoteText(note, pair.plan, units, language));
    }
    return notes;
}

std::string PlannerFiguresHeading(float distanceM, UnitSystem units, Language language)
{
    return FillTemplate(PlannerTextOf(PlannerText::FiguresHeading, language),
                        {QuantityText(QuantityKind::Distance, distanceM, units, 2)});
}
