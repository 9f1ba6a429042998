// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/atomicfilewriter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

FileWriteResult failed(int error)
{
    // A step that fails says why; should one not, the write must still count as failed.
    errno = error != 0 ? error : EIO;
    return FileWriteResult{errno, false};
}

// The temporary file must live in the target's folder: rename() is atomic only within
// one file system.
bool splitPath(const std::string& path, std::string& folder, std::string& name)
{
    std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty();
}

// The file a path finally names: symbolic links are followed, each relative one from its own
// folder, so that the file is replaced and the link kept. A link that names nothing yet gives
// the path of the file to create.
bool resolveLinks(const std::string& path, std::string& target, std::optional<struct stat>& status)
{
    target = path;
    for (int links = 0;; ++links) {
        struct stat info = {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return false;
            status.reset();
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            status = info;
            return true;
        }
        if (links == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) >= link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string named(link.data(), static_cast<std::size_t>(length));
        const std::size_t slash = target.rfind('/');
        target = named.starts_with('/') || slash == std::string::npos ? named : target.substr(0, slash + 1) + named;
    }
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

// The process's umask, read without changing it (umask() would change it for every thread
// for a moment); the usual 022 where the kernel does not say.
mode_t currentUmask()
{
    mode_t mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value) & 0777;
                break;
            }
        }
        std::fclose(status);
    }
    return mask;
}

FileWriteResult replace(const std::string& path, std::string_view content, std::optional<mode_t> askedMode)
{
    std::string target;
    std::optional<struct stat> existing;
    if (!resolveLinks(path, target, existing))
        return failed(errno);
    std::string folder;
    std::string name;
    if (!splitPath(target, folder, name))
        return failed(EISDIR);
    if (existing && !S_ISREG(existing->st_mode)) {
        errno = S_ISDIR(existing->st_mode) ? EISDIR : EINVAL;
        return FileWriteResult{0, true};
    }
    // Checked with the effective ids, as open() would check them.
    if (existing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(errno);
    const mode_t mode = askedMode ? *askedMode : existing ? existing->st_mode & 07777 : 0666 & ~currentUmask();

    // A hidden name tells a leftover of a crash apart; a very long target name gets a short one.
    // Appended piece by piece: "." + std::string trips a false -Wrestrict alarm of GCC 12 at -O3.
    std::string tempName = ".";
    tempName.append(name.size() + 8 > NAME_MAX ? std::string_view("lumaro") : std::string_view(name)).append(".XXXXXX");
    std::string tempPattern = (folder == "/" ? "/" : folder + "/") + tempName;
    std::vector<char> temp(tempPattern.begin(), tempPattern.end());
    temp.push_back('\0');

    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.data(), target.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.data());
        return failed(savedErrno);
    }
    syncFolder(folder);
    return FileWriteResult{};
}

} // namespace

FileWriteResult AtomicFileWriter::write(const std::string& path, std::string_view content, mode_t mode)
{
    return replace(path, content, mode);
}

FileWriteResult AtomicFileWriter::write(const std::string& path, std::string_view content)
{
    return replace(path, content, std::nullopt);
}

const char* FileWriteResult::englishReason() const
{
    if (notRegularFile)
        return "it is not a regular file";
    return ::strerrordesc_np(error) ? ::strerrordesc_np(error) : "unknown error";
}
