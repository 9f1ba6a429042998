// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// What became of a write: done, or why not.
struct FileWriteResult
{
    // The errno of the step that failed; 0 when nothing failed.
    int error = 0;
    // The target exists and is not a regular file (a folder, a device, a FIFO, a socket):
    // it is left alone.
    bool notRegularFile = false;

    bool written() const { return error == 0 && !notRegularFile; }
    explicit operator bool() const { return written(); }

    // Why it failed in the system's English words ("No space left on device"), whatever the
    // locale; the windows say it in their own language (kFileWriteReasons).
    const char* englishReason() const;
};

// Replaces a file in one step: the content goes to a temporary file beside the target, every
// write, the fsync and the close are checked, and only then is it renamed over the target.
// Readers see the old file or the new one, never a part; on any failure (a full disk above
// all) the temporary file is removed and the old file stays byte for byte.
//
// A symbolic link is followed to the file it names, which is replaced; the link stays. A
// target that is not a regular file is refused, so a device node or a FIFO is never turned
// into a file. A target that the caller may not write (an administrator's chmod 0444) is
// not replaced either, though the folder would allow the rename: it fails with EACCES, as
// opening it for writing would.
class AtomicFileWriter
{
public:
    // The new file gets the mode asked for.
    static FileWriteResult write(const std::string& path, std::string_view content, mode_t mode);
    // The new file keeps the mode of the file it replaces; a new one gets the usual mode of
    // the process (0666 less the umask).
    static FileWriteResult write(const std::string& path, std::string_view content);
};
