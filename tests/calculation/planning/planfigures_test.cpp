// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/planfigures.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Scripts read plan's JSON by these names: a figure may be added, none renamed or dropped.
TEST(PlanFigures, JsonNamesStayAsScriptsKnowThem)
{
    // The check runs one way: each id here must exist among the figures, while a figure absent
    // from this list, such as farEdgeIncidenceDeg, passes unnoticed.
    const std::vector<std::string> kept{
        "moving.speed",
        "moving.averaging",
        "moving.measuringFrequency",
        "ifovHMrad",
        "ifovVMrad",
        "distanceToSpotPixel",
        "distanceToSpotMfov",
        "hyperfocalM",
        "airyDiameterUm",
        "airyToPitch",
        "recognition.targetSizeM",
        "recognition.detectionM",
        "recognition.recognitionM",
        "recognition.identificationM",
        "distanceM",
        "belowMinimumDistance",
        "areaWidth",
        "areaHeight",
        "pixelWidth",
        "pixelHeight",
        "mfovWidth",
        "mfovHeight",
        "tilt.areaNear",
        "tilt.areaFar",
        "tilt.areaHeight",
        "tilt.pixelHeight",
        "tilt.mfovHeight",
        "depthOfField.nearM",
        "depthOfField.farM",
        "pixelsOnTarget",
        "moving.advance",
        "moving.acrossLine",
        "moving.gap",
        "moving.coverage",
        "moving.requiredFrequency",
        "moving.maxAveragingWithoutGaps",
    };
    // One set per scope, so an id must be unique within its scope only; the same id once in each
    // would pass.
    std::set<std::string> plan;
    std::set<std::string> column;
    for (const PlanFigure& figure : PlanFigures()) {
        const std::string id = PlanFigureId(figure);
        // Bound by reference so that the insert below fills the chosen set itself; with a copy
        // both would stay empty and every kept id would count as gone.
        std::set<std::string>& scope = figure.scope == PlanFigureScope::Plan ? plan : column;
        EXPECT_TRUE(scope.insert(id).second) << id << " stands twice";
        // Compares the characters; EXPECT_NE would compare two pointers.
        EXPECT_STRNE(figure.label.german, "") << id;
        EXPECT_STRNE(figure.label.english, "") << id;
        EXPECT_NE(figure.value, nullptr) << id;
    }
    // Either scope will do, so a figure that moves from one to the other is not noticed here.
    for (const std::string& id : kept)
        EXPECT_TRUE(plan.count(id) || column.count(id)) << id << " is gone";
    // A figure is found by its id, the optics' before the columns'.
    ASSERT_NE(FindPlanFigure("tilt.areaFar"), nullptr);
    // The ASSERT before this ends the test on null, which this line would otherwise dereference.
    EXPECT_EQ(FindPlanFigure("tilt.areaFar")->scope, PlanFigureScope::Column);
    EXPECT_EQ(FindPlanFigure("nothing"), nullptr);
}
