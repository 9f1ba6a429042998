// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/planneranswerworker.h"

#include "catalogue/catalogue.h"
#include "platform/runtime/codepage.h"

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

PlannerAnswer Answer(const FinderCatalogue& prepared, const MeasuringTask& task, const FinderStopRequest& stop = {})
{
    PlannerAnswer answer;
    answer.task = task;
    answer.result = std::make_shared<const LensFinderResult>(FindLensesWithTexts(prepared, task, stop));
    answer.rows = PlannerRows(prepared.catalogue(), *answer.result, task);
    return answer;
}

} // namespace

PlannerAnswerWorker::PlannerAnswerWorker(const Catalogue& catalogue, QObject* parent)
    : QObject(parent)
    , prepared_(catalogue, CodePage::multibyte())
    , inBackground_(static_cast<long long>(catalogue.cameraCount()) * catalogue.lensCount() > kPairsAnsweredAtOnce)
    , newest_(std::make_shared<std::atomic<std::uint64_t>>(0))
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
    return Answer(prepared_, task);
}

void PlannerAnswerWorker::start(const MeasuringTask& task)
{
    const std::uint64_t number = ++*newest_;
    busy_ = true;
    computingTimer_.start();
    // What the thread reads is copied or outlives it: the catalogue and this worker wait
    // for the pool in the destructor.
    pool_.start([this, number, task, newest = newest_, hook = beforeAnswer_] {
        if (newest->load() != number)
            return;
        if (hook)
            hook(task);
        // A task superseded while it is computed stops the finder at its next block.
        const auto superseded = [&newest, number] { return newest->load() != number; };
        std::shared_ptr<PlannerAnswer> answer;
        try {
            answer = std::make_shared<PlannerAnswer>(Answer(prepared_, task, superseded));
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
