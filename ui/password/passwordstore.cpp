// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/passwordstore.h"

#include "platform/runtime/atomicfilewriter.h"
#include "ui/password/passwordhash.h"
#include "ui/password/secretbytes.h"
#include "ui/password/smallfilereader.h"

#include <cerrno>
#include <utility>

namespace {

// Checks a password against one small file and replaces that file's content. A check reads the
// file, lets the hash prefix choose between verifying a hash and comparing old masked bytes, and
// wipes the buffer before returning. Storing writes the hash form, so the next check takes the
// hash path.
std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool legacyFormMatches(std::string& content, std::string_view password)
{
    if (content.size() != password.size())
        return false;
    for (char& byte : content)
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ PasswordStore::legacyMask);
    return SecretBytes::equal(content.data(), password.data(), content.size());
}

} // namespace

PasswordStore::PasswordStore(std::string path)
    : filePath_(std::move(path))
{
}

bool PasswordStore::accepts(std::string_view password) const
{
    if (password.empty())
        return false;
    std::optional<std::string> content = SmallFileReader::read(filePath_, maxFileBytes);
    if (!content || content->empty())
        return false;
    bool accepted = PasswordHash::looksLikeHash(*content)
                        ? PasswordHash::verify(withoutTrailingBlanks(*content), password)
                        : legacyFormMatches(*content, password);
    // The old form is the password itself once unmasked.
    SecretBytes::wipe(content->data(), content->size());
    return accepted;
}

bool PasswordStore::isSet() const
{
    std::optional<std::string> content = SmallFileReader::read(filePath_, maxFileBytes);
    const bool set = content && !content->empty();
    if (content)
        SecretBytes::wipe(content->data(), content->size());
    return set;
}

FileWriteResult PasswordStore::store(std::string_view newPassword) const
{
    std::string hash = PasswordHash::hash(newPassword);
    if (hash.empty()) {
        errno = EINVAL;
        return FileWriteResult{EINVAL, false};
    }
    return AtomicFileWriter::write(filePath_, hash + "\n", 0600);
}
