// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/parallelblocks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMostThreads = 8;

// The helper threads, started at the first use and kept: a thread's first conversion of a
// text to UTF-8 opens its converter, which costs more than a block of lines.
class BlockPool
{
public:
    BlockPool()
    {
        try {
            for (std::size_t i = 1; i < FinderThreads(); ++i)
                helpers_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // No more threads to be had: those started share the blocks.
        }
    }

    ~BlockPool()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& helper : helpers_)
            helper.join();
    }

    // One run at a time; a second caller meanwhile runs its blocks itself.
    bool run(std::size_t count, const std::function<void(std::size_t)>& work)
    {
        const std::unique_lock<std::mutex> running(running_, std::try_to_lock);
        if (!running.owns_lock() || helpers_.empty())
            return false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            work_ = &work;
            count_ = count;
            next_ = 0;
            failure_ = nullptr;
            busy_ = helpers_.size();
            ++generation_;
        }
        wake_.notify_all();
        share();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        work_ = nullptr;
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
        return true;
    }

private:
    // Takes blocks until none is left or one has failed.
    void share()
    {
        for (std::size_t block = next_++; block < count_; block = next_++) {
            try {
                (*work_)(block);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (!failure_)
                    failure_ = std::current_exception();
                next_ = count_;
            }
        }
    }

    void serve()
    {
        std::size_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
            }
            share();
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (--busy_ == 0)
                    done_.notify_one();
            }
        }
    }

    std::vector<std::thread> helpers_;
    std::mutex running_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t busy_ = 0;
    std::size_t generation_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
};

} // namespace

std::size_t FinderThreads()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
}

void RunBlocks(std::size_t count, const std::function<void(std::size_t block)>& work)
{
    if (count > 1) {
        static BlockPool pool;
        if (pool.run(count, work))
            return;
    }
    for (std::size_t block = 0; block < count; ++block)
        work(block);
}
