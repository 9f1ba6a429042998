// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/deferredwindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks that a window wrapped for late construction is built by its factory once, when get()
// first needs it, and that steps handed to whenBuilt() before then run on it in the order given.
// The factory counts its calls and each step adds a word to the window's list, so both show
// afterwards.
struct RecordingWindow
{
    std::vector<std::string> steps;
};

TEST(DeferredWindow, BuildsOnceAndDoesWhatWasSetUpBeforeInItsOrder)
{
    int builds = 0;
    DeferredWindow<RecordingWindow> window([&] {
        ++builds;
        return std::make_unique<RecordingWindow>();
    });
    window.whenBuilt([](RecordingWindow& w) { w.steps.push_back("widths"); });
    window.whenBuilt([](RecordingWindow& w) { w.steps.push_back("caption"); });
    EXPECT_FALSE(window.isBuilt());
    EXPECT_EQ(builds, 0);

    RecordingWindow& built = window.get();
    EXPECT_TRUE(window.isBuilt());
    EXPECT_EQ(built.steps, (std::vector<std::string>{"widths", "caption"}));

    // Once built, a step is done at once, and nothing builds it again.
    window.whenBuilt([](RecordingWindow& w) { w.steps.push_back("caption again"); });
    EXPECT_EQ(built.steps.back(), "caption again");
    window.build();
    // The same address means the window was not replaced, and three steps mean the two queued ones
    // did not run a second time.
    EXPECT_EQ(&*window, &built);
    EXPECT_EQ(window->steps.size(), 3u);
    EXPECT_EQ(builds, 1);
}

} // namespace
