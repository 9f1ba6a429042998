// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <exception>
#include <functional>

// Asked by the finder between blocks of its work, from whichever thread runs a block: true
// says the answer is no longer wanted (a newer task came), and the finder ends early by
// throwing FinderStopped. Empty: never stopped.
using FinderStopRequest = std::function<bool()>;

class FinderStopped : public std::exception
{
public:
    const char* what() const noexcept override { return "the lens finder was stopped"; }
};
