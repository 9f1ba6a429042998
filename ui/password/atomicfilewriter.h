// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Replaces a file in one step: the content goes to a temporary file beside the target,
// reaches the disk, gets the mode asked for and is renamed over the target. Readers see
// the old file or the new one, never a part, and a failure leaves the old file as it was.
// A target that the caller may not write (an administrator's chmod 0444) is not replaced,
// though the folder would allow the rename: it fails as opening it for writing would.
class AtomicFileWriter
{
public:
    // False on any failure, with errno telling why; the temporary file is gone then.
    static bool write(const std::string& path, std::string_view content, mode_t mode);
};
