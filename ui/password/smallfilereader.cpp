// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/smallfilereader.h"

#include "ui/password/secretbytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> SmallFileReader::read(const std::string& path, std::size_t maxBytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }

    // One buffer that is never reallocated, so no copy of what may be a secret is left
    // behind in freed memory; one byte more notices a file that grew past the limit meanwhile.
    std::string content(maxBytes + 1, '\0');
    std::size_t total = 0;
    bool ok = true;
    while (total < content.size()) {
        ssize_t got = ::read(fd, content.data() + total, content.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (!ok || total > maxBytes) {
        SecretBytes::wipe(content.data(), content.size());
        return std::nullopt;
    }
    content.resize(total);
    return content;
}
