// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "support/filesizelimit.h"

#include <sys/mount.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sched.h>
#include <string>
#include <unistd.h>

// A folder on a full disk, for tests of what a write does when the disk fills up.
//
// Where the test may mount (as root, as CI runs the tests), the calling thread gets a mount
// namespace of its own, a 128 KiB tmpfs is mounted on the folder there, and fill() takes its
// last byte: every later write fails with ENOSPC, exactly as on a real full disk, and nothing
// of it is seen outside the test. Where it may not, fill() lets the next writes to regular
// files fail past a few bytes instead (RLIMIT_FSIZE, EFBIG, "File too large"), which the
// writers meet the same way. The files a test puts there before fill() stay readable.
class FullFileSystem
{
public:
    explicit FullFileSystem(const std::filesystem::path& folder)
        : folder_(folder)
    {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
            return;
        // Private first: a mount below a shared / would show in the host's namespace too.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        mounted_ = ::mount("lumaro-full", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=128k,mode=0777") == 0;
    }
    ~FullFileSystem()
    {
        limit_.reset();
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // True on a real full tmpfs, false under the file-size limit.
    bool isTmpfs() const { return mounted_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The errno a write gets once the disk is full, and its words.
    int error() const { return mounted_ ? ENOSPC : EFBIG; }
    const char* englishReason() const { return mounted_ ? "No space left on device" : "File too large"; }
    const char* germanReason() const
    {
        return mounted_ ? "Kein Speicherplatz mehr auf dem Ger\xC3\xA4t" : "Datei zu gro\xC3\x9F";
    }

    // Takes the space that is left: after it, no write to a new file gets a byte through.
    void fill()
    {
        if (!mounted_) {
            limit_ = std::make_unique<FileSizeLimit>(0);
            return;
        }
        const std::string filler = (folder_ / ".filler").string();
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        static const char block[4096] = {};
        for (std::size_t size = sizeof block; size > 0; size /= 2) {
            while (::write(fd, block, size) == static_cast<ssize_t>(size)) {}
        }
        ::close(fd);
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::unique_ptr<FileSizeLimit> limit_;
};
