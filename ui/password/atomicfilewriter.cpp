// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/atomicfilewriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The temporary file must live in the target's folder: rename() is atomic only within
// one file system.
bool splitPath(const std::string& path, std::string& folder, std::string& name)
{
    std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty();
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a crash; a folder that cannot be synced is no failure.
void syncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool AtomicFileWriter::write(const std::string& path, std::string_view content, mode_t mode)
{
    std::string folder;
    std::string name;
    if (!splitPath(path, folder, name)) {
        errno = EISDIR;
        return false;
    }
    // Checked with the effective ids, as open() would check them.
    if (::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) == 0
        && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    // A hidden name tells a leftover of a crash apart; a very long target name gets a short one.
    // Appended piece by piece: "." + std::string trips a false -Wrestrict alarm of GCC 12 at -O3.
    std::string tempName = ".";
    tempName.append(name.size() + 8 > NAME_MAX ? std::string_view("lumaro") : std::string_view(name)).append(".XXXXXX");
    std::string tempPattern = (folder == "/" ? "/" : folder + "/") + tempName;
    std::vector<char> temp(tempPattern.begin(), tempPattern.end());
    temp.push_back('\0');

    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.data(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.data());
        errno = savedErrno;
        return false;
    }
    syncFolder(folder);
    return true;
}
