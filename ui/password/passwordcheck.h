// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "ui/password/masterpasswordsetting.h"
#include "ui/password/passwordstore.h"

#include <string_view>

// Which passwords open the custom-sensor calculator: the installation's master password,
// then the one a user stored. Both are read afresh at each check.
class PasswordCheck
{
public:
    explicit PasswordCheck(MasterPasswordSetting master = MasterPasswordSetting(),
                           PasswordStore stored = PasswordStore());

    // Exact comparison, every byte counts; an empty password is never accepted.
    bool isAccepted(std::string_view password) const;
    // False when neither a master password nor a stored one exists: then nothing opens.
    bool anyPasswordSet() const;

    const MasterPasswordSetting& master() const { return masterSetting_; }
    const PasswordStore& store() const { return storedPassword_; }

private:
    MasterPasswordSetting masterSetting_;
    PasswordStore storedPassword_;
};
