// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/masterpasswordsetting.h"

#include "platform/runtime/atomicfilewriter.h"
#include "ui/password/passwordhash.h"
#include "ui/password/smallfilereader.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The size limit given to the reader; a hash with its line end has to fit in it.
constexpr std::size_t maxFileBytes = 4096;

} // namespace

MasterPasswordSetting::MasterPasswordSetting(std::string path)
    : filePath_(std::move(path))
{
}

std::string MasterPasswordSetting::defaultPath()
{
    const char* chosen = std::getenv(pathVariable);
    // A variable that is set but empty counts as unset.
    if (chosen && *chosen)
        return chosen;
    return systemPath();
}

std::string MasterPasswordSetting::systemPath()
{
    return LUMARO_SYSCONFDIR "/lumaro/master-password";
}

// Both accepts() and isSet() rest on this, so a file that cannot be read, or holds something else,
// means no master password to either.
std::optional<std::string> MasterPasswordSetting::storedHash() const
{
    std::optional<std::string> content = SmallFileReader::read(filePath_, maxFileBytes);
    if (!content)
        return std::nullopt;
    // An administrator may have edited the file by hand: a line end or blanks are no part of the hash.
    std::size_t end = content->find_last_not_of(" \t\r\n");
    // The position is that of the last character kept, hence the 1: "abc" with a line end gives 2
    // and a length of 3. A file of blanks alone becomes empty.
    content->resize(end == std::string::npos ? 0 : end + 1);
    if (!PasswordHash::looksLikeHash(*content))
        return std::nullopt;
    return content;
}

bool MasterPasswordSetting::accepts(std::string_view password) const
{
    // An empty password is refused before the file is read.
    if (password.empty())
        return false;
    std::optional<std::string> hash = storedHash();
    return hash && PasswordHash::verify(*hash, password);
}

bool MasterPasswordSetting::isSet() const
{
    return storedHash().has_value();
}

FileWriteResult MasterPasswordSetting::store(std::string_view password) const
{
    std::string hash = PasswordHash::hash(password);
    // An empty hash means that none could be made. The error goes into both errno and the result,
    // and the old file stays untouched.
    if (hash.empty()) {
        errno = EINVAL;
        return FileWriteResult{EINVAL, false};
    }
    // storedHash() cuts the added line end off again.
    return AtomicFileWriter::write(filePath_, hash + "\n", 0644);
}

FileWriteResult MasterPasswordSetting::remove() const
{
    struct stat info = {};
    // lstat() looks at a symbolic link itself, so a link whose target is gone is still found and
    // removed. A missing file is already the wanted outcome.
    if (::lstat(filePath_.c_str(), &info) != 0)
        return errno == ENOENT ? FileWriteResult{} : FileWriteResult{errno, false};
    // A device node or a FIFO named by mistake is no setting to remove.
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return FileWriteResult{0, true};
    // Another process may remove the file between the two calls; ENOENT is therefore a success
    // here too.
    if (::unlink(filePath_.c_str()) != 0 && errno != ENOENT)
        return FileWriteResult{errno, false};
    return FileWriteResult{};
}
