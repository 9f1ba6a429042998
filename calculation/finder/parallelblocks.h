// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <functional>

// How many threads the finder shares its work among: the processor's cores, at most eight
// (beyond that a catalogue's answer gains little and a shared machine loses more).
std::size_t FinderThreads();

// Calls work(block) once for every block below count, on up to FinderThreads() threads,
// blocks taken in rising order; returns when all are done. An exception thrown by work is
// thrown again here, after the others have stopped.
void RunBlocks(std::size_t count, const std::function<void(std::size_t block)>& work);
