// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "bench/generatedcatalogue.h"
#include "calculation/finder/findercatalogue.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/finder/pairview.h"
#include "calculation/finder/parallelblocks.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogueloader.h"
#include "support/tasks.h"
#include "support/temporaryfolder.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Several blocks of cameras and of report lines, so that the threads share them; the
// generator repeats its cameras every 120, which gives many equal pairs whose order only the
// catalogue decides.
Catalogue Generated(int cameras)
{
    const TemporaryFolder folder;
    const CatalogueLoadResult loaded =
        LoadCatalogue(folder.write("data.txt", GeneratedCatalogue(cameras, 20)).string());
    return *loaded.catalogue;
}

// The ranking worked one camera after another, the rule spelt out once more.
std::vector<std::pair<int, int>> RankedOneByOne(const Catalogue& catalogue, const MeasuringTask& task,
                                                std::vector<int>& misses)
{
    std::vector<LensMatch> matches;
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera) {
        bool matched = false;
        for (const LensListEntry& entry : BuildLensListEntries(catalogue, camera, 0))
            if (std::optional<LensMatch> match = FitPair(catalogue, camera, entry, task).match) {
                matches.push_back(std::move(*match));
                matched = true;
            }
        if (!matched)
            misses.push_back(camera);
    }
    auto larger = [](const LensMatch& m) { return std::max(m.smallestTargetWidth, m.smallestTargetHeight); };
    std::stable_sort(matches.begin(), matches.end(), [&](const LensMatch& a, const LensMatch& b) {
        if (a.cameras != b.cameras)
            return a.cameras < b.cameras;
        if (a.pixelsAcrossWidth != b.pixelsAcrossWidth)
            return a.pixelsAcrossWidth > b.pixelsAcrossWidth;
        if (larger(a) != larger(b))
            return larger(a) < larger(b);
        return a.pixelsAcrossHeight > b.pixelsAcrossHeight;
    });
    std::vector<std::pair<int, int>> ranked;
    for (const LensMatch& match : matches)
        ranked.emplace_back(match.camera, match.lens);
    return ranked;
}

} // namespace

// Shared among threads, the answer keeps the order of one camera after another: the ranking
// with its ties in catalogue order, the misses in catalogue order, and the report written
// in blocks is the report written whole. 7000 cameras without a detail give some 19,000
// matches, which are sorted in parts and merged.
TEST(FinderAnswer, ThreadsKeepTheOrderOfOneCameraAfterAnother)
{
    const Catalogue catalogue = Generated(7000);
    const FinderCatalogue prepared(catalogue, 0);
    for (const MeasuringTask& task : {TargetTask(400, 300, 1, 5), TargetTask(400, 300, 1, std::nullopt)}) {
        std::vector<int> expectedMisses;
        const std::vector<std::pair<int, int>> expected = RankedOneByOne(catalogue, task, expectedMisses);
        const LensFinderAnswer answer = FindLenses(prepared, task);
        std::vector<std::pair<int, int>> ranked;
        for (const LensMatchFigures* match : answer.ranked)
            ranked.emplace_back(match->camera, match->lens);
        EXPECT_EQ(ranked, expected);
        std::vector<int> misses;
        for (const CameraMiss& miss : answer.misses)
            misses.push_back(miss.camera);
        EXPECT_EQ(misses, expectedMisses);
        ASSERT_GT(answer.ranked.size() + answer.misses.size(), 600u); // several blocks of lines
        if (!task.detail) {
            EXPECT_GT(answer.ranked.size(), 16384u);
        }

        std::string blocks;
        int written = 0;
        WriteLensFinderReport(prepared, task, answer, UnitSystem::Metric, Language::English,
                              {[](std::string& block) { block += '<'; },
                               [&](const std::string& block) {
                                   blocks.append(block, 0, block.size() - 1);
                                   ++written;
                               }});
        EXPECT_GT(written, 2);
        EXPECT_EQ(blocks, LensFinderText(task, FindLenses(catalogue, task, 0), UnitSystem::Metric, Language::English));
    }
}

// A caller that no longer wants the answer (the planner's task has changed) stops the finder
// at its next block, whether it asks while the cameras are tried, while the matches are
// ranked or while their texts are taken: FinderStopped comes instead of an answer, and the
// other threads end their blocks without starting new ones. A request that never says stop
// changes nothing.
TEST(FinderAnswer, AStopRequestEndsTheFinderAtItsNextBlock)
{
    const Catalogue catalogue = Generated(7000);
    const FinderCatalogue prepared(catalogue, 0);
    const MeasuringTask task = TargetTask(400, 300, 1, std::nullopt);
    const auto pairs = [](const LensFinderResult& result) {
        std::vector<std::pair<int, int>> shown;
        for (const LensMatch& match : result.matches)
            shown.emplace_back(match.camera, match.lens);
        return shown;
    };

    std::atomic<int> asks{0};
    const LensFinderResult asking = FindLensesWithTexts(prepared, task, {}, [&] {
        ++asks;
        return false;
    });
    EXPECT_EQ(pairs(asking), pairs(FindLensesWithTexts(prepared, task)));
    // 55 blocks of 128 cameras, the ranking's parts and the texts of some 19,000 matches.
    const int total = asks.load();
    ASSERT_GT(total, 55);

    for (const int stopAt : {1, total / 2, total}) {
        std::atomic<int> asked{0};
        EXPECT_THROW(FindLensesWithTexts(prepared, task, {}, [&] { return ++asked >= stopAt; }), FinderStopped)
            << stopAt;
        EXPECT_LE(asked.load(), stopAt + static_cast<int>(FinderThreads())) << stopAt;
    }
}

// An answer written over the matches of another is that answer: over more matches than it
// has (the task without a detail after the one with it) and fewer, with other cameras,
// lenses and texts in every place. Either holds more than one thread's stretch of copies.
TEST(FinderAnswer, AnswerOverAnEarlierOnesMatchesIsTheAnswerMadeAfresh)
{
    const Catalogue catalogue = Generated(7000);
    const FinderCatalogue prepared(catalogue, 0);
    const MeasuringTask withDetail = TargetTask(400, 300, 1, 5);
    const MeasuringTask without = TargetTask(400, 300, 1.2f, std::nullopt);
    const auto texts = [](const LensFinderResult& result) {
        std::vector<std::string> all;
        for (const LensMatch& match : result.matches) {
            all.push_back(match.cameraText);
            all.push_back(match.lensText);
        }
        return all;
    };
    const struct
    {
        const MeasuringTask& earlier;
        const MeasuringTask& task;
    } cases[] = {{without, withDetail}, {withDetail, without}};
    for (const auto& c : cases) {
        const LensFinderResult fresh = FindLensesWithTexts(prepared, c.task);
        LensFinderResult earlier = FindLensesWithTexts(prepared, c.earlier);
        ASSERT_NE(earlier.matches.size(), fresh.matches.size());
        ASSERT_GT(std::min(earlier.matches.size(), fresh.matches.size()), 4096u);
        const LensFinderResult reused = FindLensesWithTexts(prepared, c.task, std::move(earlier.matches));
        EXPECT_EQ(texts(reused), texts(fresh));
        EXPECT_EQ(LensFinderText(c.task, reused, UnitSystem::Metric, Language::English),
                  LensFinderText(c.task, fresh, UnitSystem::Metric, Language::English));
    }
}

// An answer that keeps only its matches' places (as a very large catalogue's does) ranks the
// same pairs and reads the same figures: its report is the report of the answer that keeps
// them, for a task with a detail, without one and for a moving target.
TEST(FinderAnswer, AnswerOfPlacesReadsAsTheAnswerWithFigures)
{
    const Catalogue catalogue = Generated(7000);
    const FinderCatalogue prepared(catalogue, 0);
    MeasuringTask moving = TargetTask(600, 20, 1, 30);
    moving.moving = true;
    moving.speed = 2;
    for (const MeasuringTask& task : {TargetTask(400, 300, 1, 5), TargetTask(400, 300, 1, std::nullopt), moving}) {
        const auto report = [&](const LensFinderAnswer& answer) {
            std::string text;
            WriteLensFinderReport(prepared, task, answer, UnitSystem::Metric, Language::English,
                                  {{}, [&](const std::string& block) { text += block; }});
            return text;
        };
        const LensFinderAnswer kept = FindLenses(prepared, task, {}, AnswerFigures::Kept);
        const LensFinderAnswer places = FindLenses(prepared, task, {}, AnswerFigures::PlacesOnly);
        ASSERT_TRUE(places.ranked.empty());
        ASSERT_EQ(places.matchCount(), kept.matchCount());
        ASSERT_GT(kept.matchCount(), 500u);
        EXPECT_EQ(report(places), report(kept));
    }
}

// The prepared catalogue offers what the lens list offers, with the list's own texts.
TEST(FinderAnswer, PreparedCatalogueOffersWhatTheLensListOffers)
{
    const Catalogue catalogue = Generated(700);
    const FinderCatalogue prepared(catalogue, 0);
    ASSERT_EQ(prepared.cameraCount(), catalogue.cameraCount());
    for (int camera = 0; camera < catalogue.cameraCount(); camera += 37) {
        const std::vector<LensListEntry> entries = BuildLensListEntries(catalogue, camera, 0);
        const std::span<const OfferedLens> offered = prepared.offered(camera);
        ASSERT_EQ(offered.size(), entries.size()) << camera;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(offered[i].lens, entries[i].lensIndex);
            EXPECT_EQ(offered[i].fit, entries[i].fit);
            EXPECT_EQ(prepared.lensText(offered[i]), entries[i].text);
            EXPECT_EQ(prepared.lensText(offered[i].lens, offered[i].fit), entries[i].text);
        }
    }
}

// The speed that makes a pair fit is found by judging the spot at many speeds from one view;
// each judgement must be what a whole new view at that speed says, for an area camera (level
// and tilted), a line camera the motion sweeps and a close-up lens.
TEST(FinderAnswer, SpotAtAnotherSpeedIsWhatAWholeViewSays)
{
    PairGeometry area;
    area.optics = {10, 1, 10, 0.1, 0.1, 100, 50};
    // The spot: 3 pixels of 0.1 mm at 1 m behind 10 mm, 30 mm, widened by 1.25 mm per m/s.
    area.task = TargetTask(100, 40, 1, 40);
    area.task.moving = true;
    area.task.speed = 2;
    area.maxFrequency = 50;
    area.moving = true;
    area.motionBlur = 2.5;
    PairGeometry tilted = area;
    tilted.task.tiltDeg = 40;
    tilted.task.detail = 50;
    PairGeometry line = area;
    line.optics = {10, 1, 10, 0.05, 0.05, 1, 200};
    line.maxFrequency = 1000;
    line.motionBlur = 0;
    line.task.detail = 12;
    PairGeometry closeUp = area;
    closeUp.closeUp = true;
    closeUp.closeUpPixelWidth = closeUp.closeUpPixelHeight = 0.2;
    closeUp.closeUpAreaWidth = 20;
    closeUp.closeUpAreaHeight = 10;
    closeUp.task.detail = 3;
    ASSERT_TRUE(line.sweeps());
    for (const PairGeometry& geometry : {area, tilted, line, closeUp}) {
        for (const CameraOrientation orientation : {CameraOrientation::Normal, CameraOrientation::Rotated}) {
            const PairView view = ViewPair(geometry, orientation, 1000);
            int fitting = 0;
            int judged = 0;
            for (double speed = 0.001; speed < 20; speed *= 1.05, ++judged) {
                PairGeometry at = geometry;
                at.task.speed = static_cast<float>(speed);
                at.motionBlur = geometry.motionBlur * speed / geometry.task.speed;
                const bool whole = ViewPair(at, orientation, 1000).spotFits;
                EXPECT_EQ(SpotFitsWithMotion(at, view), whole) << speed;
                fitting += whole ? 1 : 0;
            }
            // Normal, every speed range crosses the edge of fitting.
            if (orientation == CameraOrientation::Normal) {
                EXPECT_GT(fitting, 0);
                EXPECT_LT(fitting, judged);
            }
        }
    }
}
