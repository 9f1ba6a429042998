// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "bench/generatedcatalogue.h"
#include "calculation/finder/findercatalogue.h"
#include "calculation/finder/lensfinder.h"
#include "catalogue/catalogueloader.h"
#include "cli/findjson.h"
#include "support/temporaryfolder.h"

#include <gtest/gtest.h>
#include <sstream>

// The document of an answer that keeps only its matches' places (a very large catalogue's)
// is the document of the answer that keeps their figures, matches in several blocks.
TEST(FindJson, AnswerOfPlacesWritesTheSameDocument)
{
    const TemporaryFolder folder;
    const CatalogueLoadResult loaded = LoadCatalogue(folder.write("data.txt", GeneratedCatalogue(3000, 20)).string());
    ASSERT_TRUE(loaded.catalogue);
    const FinderCatalogue prepared(*loaded.catalogue, 0);
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    const auto document = [&](AnswerFigures figures) {
        std::ostringstream out;
        WriteFinderJson(out, "data.txt", task, prepared, FindLenses(prepared, task, {}, figures), UnitSystem::Metric,
                        Language::English);
        return out.str();
    };
    const std::string kept = document(AnswerFigures::Kept);
    EXPECT_GT(kept.size(), 1000000u);
    EXPECT_EQ(document(AnswerFigures::PlacesOnly), kept);
}
