// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reads a small regular file whole. A file that is missing, unreadable, not a regular
// file or larger than the limit gives nothing; a FIFO or device named by mistake never
// blocks the caller.
class SmallFileReader
{
public:
    static std::optional<std::string> read(const std::string& path, std::size_t maxBytes);
};
