// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/planneranswerworker.h"

#include "catalogue/catalogue.h"
#include "platform/runtime/codepage.h"

#include <mutex>
#include <utility>

namespace {

// The finder takes about half a microsecond for each camera with each lens of the catalogue
// (45 ms for 5000 cameras with 20 lenses): up to this many the answer takes under 10 ms and
// comes at once; more go off the GUI thread.
constexpr long long kPairsAnsweredAtOnce = 20000;
// A wait shorter than this goes unnoticed; a longer one is said.
constexpr int kComputingNoticeMs = 100;
// The task computed and the one that supersedes it run side by side; the newer one need
// not wait for the stale one to run out.
constexpr int kThreads = 2;

} // namespace

// The matches of the last answer let go, kept for the next one: a catalogue of 50,000 cameras
// answers with tens of megabytes of them, which fresh memory would take longer to map than
// the finder takes to find them. An answer is let go on whichever thread drops it last.
struct PlannerAnswerWorker::SpareMatches
{
    std::mutex mutex;
    std::vector<LensMatch> matches;

    std::vector<LensMatch> take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::move(matches);
    }

    // The larger of the two is kept; the other goes.
    void giveBack(std::vector<LensMatch>&& returned)
    {
        std::vector<LensMatch> gone;
        const std::lock_guard<std::mutex> lock(mutex);
        if (returned.capacity() > matches.capacity())
            std::swap(matches, returned);
        gone = std::move(returned);
    }
};

namespace {

PlannerAnswer Answer(const FinderCatalogue& prepared, const MeasuringTask& task,
                     const std::shared_ptr<PlannerAnswerWorker::SpareMatches>& spare,
                     const FinderStopRequest& stop = {})
{
    PlannerAnswer answer;
    answer.task = task;
    answer.result = std::shared_ptr<LensFinderResult>(
        new LensFinderResult(FindLensesWithTexts(prepared, task, spare->take(), stop)),
        [spare](LensFinderResult* gone) {
            spare->giveBack(std::move(gone->matches));
            delete gone;
        });
    answer.rows = PlannerRows(prepared.catalogue(), *answer.result, task);
    return answer;
}

} // namespace

PlannerAnswerWorker::PlannerAnswerWorker(const Catalogue& catalogue, QObject* parent)
    : QObject(parent)
    , prepared_(catalogue, CodePage::multibyte())
    , inBackground_(static_cast<long long>(catalogue.cameraCount()) * catalogue.lensCount() > kPairsAnsweredAtOnce)
    , newest_(std::make_shared<std::atomic<std::uint64_t>>(0))
    , spare_(std::make_shared<SpareMatches>())
{
    pool_.setMaxThreadCount(kThreads);
    computingTimer_.setSingleShot(true);
    computingTimer_.setInterval(kComputingNoticeMs);
    connect(&computingTimer_, &QTimer::timeout, this, [this] {
        if (busy_)
            emit stillComputing();
    });
}

PlannerAnswerWorker::~PlannerAnswerWorker()
{
    cancel();
    pool_.waitForDone();
}

PlannerAnswer PlannerAnswerWorker::answerNow(const MeasuringTask& task) const
{
    return Answer(prepared_, task, spare_);
}

void PlannerAnswerWorker::start(const MeasuringTask& task)
{
    const std::uint64_t number = ++*newest_;
    busy_ = true;
    computingTimer_.start();
    // What the thread reads is copied or outlives it: the catalogue and this worker wait
    // for the pool in the destructor.
    pool_.start([this, number, task, newest = newest_, spare = spare_, hook = beforeAnswer_] {
        if (newest->load() != number)
            return;
        if (hook)
            hook(task);
        // A task superseded while it is computed stops the finder at its next block.
        const auto superseded = [&newest, number] { return newest->load() != number; };
        std::shared_ptr<PlannerAnswer> answer;
        try {
            answer = std::make_shared<PlannerAnswer>(Answer(prepared_, task, spare, superseded));
        } catch (const FinderStopped&) {
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, number, answer] {
                if (newest_->load() != number)
                    return;
                busy_ = false;
                computingTimer_.stop();
                emit answered(*answer);
            },
            Qt::QueuedConnection);
    });
}

void PlannerAnswerWorker::cancel()
{
    ++*newest_;
    busy_ = false;
    computingTimer_.stop();
}
