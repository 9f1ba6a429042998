// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/runtime/atomicfilewriter.h"

#include <cstddef>
#include <string>
#include <string_view>

// The password a user set in the password dialog, kept in one file as a salted hash
// (see PasswordHash). The file is read at every check, so a check always sees the
// password written last, by this run or by another.
//
// Older installations kept the password itself, every byte XOR legacyMask, with no
// length, terminator or line end. Such a file (anything not starting with the hash
// prefix) still opens, by exact byte comparison, and gives way to the hash form at the
// next store().
class PasswordStore
{
public:
    static constexpr unsigned char legacyMask = 0x5A;
    // Far above any hash or old-form password; a bigger file is not ours.
    static constexpr std::size_t maxFileBytes = 64 * 1024;

    explicit PasswordStore(std::string path = "password.txt");

    const std::string& path() const { return filePath_; }

    // True when the password is not empty and equals the stored one. A missing,
    // unreadable or empty file holds no password.
    bool accepts(std::string_view password) const;
    // A password is stored: the file can be read and is not empty.
    bool isSet() const;

    // Replaces the stored password with newPassword, whole however long, as a hash in a
    // file of mode 0600 written atomically (through a symbolic link to the file it names).
    // Fails when newPassword is empty (EINVAL) or the file cannot be written, saying why;
    // the old file is untouched then.
    FileWriteResult store(std::string_view newPassword) const;

private:
    std::string filePath_;
};
