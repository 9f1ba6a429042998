// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/runtime/atomicfilewriter.h"

#include <optional>
#include <string>
#include <string_view>

// The installation's master password, kept as a salted hash (see PasswordHash) in a
// system-wide file. Every user must be able to read the file to check a password
// against it; it holds a slow hash, never the password. lumaro-master-password sets it.
// The file is read at every check; absent, empty or not a hash, there is no master password.
class MasterPasswordSetting
{
public:
    // Names another file in place of the system-wide one (tests, trial installations).
    static constexpr const char* pathVariable = "LUMARO_MASTER_PASSWORD_FILE";

    explicit MasterPasswordSetting(std::string path = defaultPath());

    // The file named by LUMARO_MASTER_PASSWORD_FILE when it is set and not empty,
    // else systemPath().
    static std::string defaultPath();
    // <sysconfdir>/lumaro/master-password of this installation.
    static std::string systemPath();

    const std::string& path() const { return filePath_; }

    // True when a master password is set, p is not empty and equals it.
    bool accepts(std::string_view password) const;
    bool isSet() const;

    // Sets the master password: its hash, written atomically with mode 0644 (through a
    // symbolic link to the file it names). Fails when the password is empty (EINVAL) or the
    // file cannot be written, a target that is not a regular file included, saying why; the
    // folder must exist.
    FileWriteResult store(std::string_view password) const;
    // Removes the setting; succeeds when none is left afterwards. A symbolic link is removed,
    // not the file it names; anything else that is not a regular file is refused.
    FileWriteResult remove() const;

private:
    std::optional<std::string> storedHash() const;

    std::string filePath_;
};
