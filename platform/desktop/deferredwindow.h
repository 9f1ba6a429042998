// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A window that belongs to its owner from the start but whose widgets are built later: when
// the owner calls build() (once nobody waits for its own first paint any more), or on the
// first use, whichever comes first. What the owner sets up before then is kept and done to
// the window, in the same order, as soon as it is built, so the built window is the same
// as one built at once.
template <typename Window>
class DeferredWindow
{
public:
    using Factory = std::function<std::unique_ptr<Window>()>;
    using Step = std::function<void(Window&)>;

    explicit DeferredWindow(Factory factory)
        : factory_(std::move(factory))
    {
    }
    DeferredWindow(const DeferredWindow&) = delete;
    DeferredWindow& operator=(const DeferredWindow&) = delete;

    bool isBuilt() const { return window_ != nullptr; }

    // Builds the window now unless it exists.
    void build() { get(); }

    // The window, built first if need be.
    Window& get()
    {
        if (!window_) {
            window_ = factory_();
            const std::vector<Step> steps = std::exchange(pendingSteps_, {});
            for (const Step& step : steps)
                step(*window_);
        }
        return *window_;
    }
    Window& operator*() { return get(); }
    Window* operator->() { return &get(); }

    // Done to the window at once when it exists, else right after it is built.
    void whenBuilt(Step step)
    {
        if (window_)
            step(*window_);
        else
            pendingSteps_.push_back(std::move(step));
    }

private:
    Factory factory_;
    std::unique_ptr<Window> window_;
    std::vector<Step> pendingSteps_;
};
