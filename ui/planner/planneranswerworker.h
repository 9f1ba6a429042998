// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/findercatalogue.h"
#include "calculation/finder/lensfinder.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/planning/measuringtask.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Catalogue;

// The planner's answer to a task: the finder's result and the ranked table's rows over it
// (which point into the result, held here for as long as they are).
struct PlannerAnswer
{
    MeasuringTask task;
    std::shared_ptr<const LensFinderResult> result;
    std::vector<PlannerRow> rows;
};

// Answers the planner's tasks. A small catalogue is answered at once on the caller's thread
// (well within a frame); a large one off the GUI thread, so that typing never waits for the
// finder. Only the newest task is ever answered: a newer task, or cancel(), supersedes
// whatever is still computed; the finder of a superseded task stops at its next block of
// cameras, and an answer superseded after the finder is dropped when it comes. A task that
// has not yet started when it is superseded is never computed.
class PlannerAnswerWorker : public QObject
{
    Q_OBJECT

public:
    // The catalogue must outlive the worker, which waits for its threads when it goes.
    explicit PlannerAnswerWorker(const Catalogue& catalogue, QObject* parent = nullptr);
    ~PlannerAnswerWorker() override;

    // Whether start() answers off the caller's thread: the catalogue's cameras times its
    // lenses above the pairs the finder judges within a few milliseconds.
    bool inBackground() const { return inBackground_; }
    // The tests and the benchmark choose either way on any catalogue.
    void setInBackground(bool background) { inBackground_ = background; }

    // The answer computed now, on the caller's thread.
    PlannerAnswer answerNow(const MeasuringTask& task) const;
    // Supersedes the answer awaited and computes this task's off the GUI thread: answered()
    // comes when it is done, stillComputing() first if that takes longer than a moment.
    void start(const MeasuringTask& task);
    // No answer awaited is delivered.
    void cancel();
    // An answer is awaited.
    bool busy() const { return busy_; }

    // For the tests: runs on the worker's thread before a task is computed.
    void setBeforeAnswer(std::function<void(const MeasuringTask&)> hook) { beforeAnswer_ = std::move(hook); }
    // Waits until no task is computed any more (superseded ones included).
    void waitForThreads() { pool_.waitForDone(); }

    struct SpareMatches;

signals:
    void answered(const PlannerAnswer& answer);
    // The answer awaited has taken longer than a user waits without a word.
    void stillComputing();

private:
    // The catalogue as the finder walks it, prepared once for every task; only read, by the
    // caller's thread and the pool's alike.
    FinderCatalogue prepared_;
    bool inBackground_ = false;
    bool busy_ = false;
    // The number of the newest task; an answer of another number is stale. Shared with the
    // threads, which read it to skip a task superseded before it started.
    std::shared_ptr<std::atomic<std::uint64_t>> newest_;
    // Shared with every answer, which gives its matches back when it goes.
    std::shared_ptr<SpareMatches> spare_;
    std::function<void(const MeasuringTask&)> beforeAnswer_;
    QTimer computingTimer_;
    QThreadPool pool_;
};
