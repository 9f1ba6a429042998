// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/passwordcheck.h"

#include <utility>

PasswordCheck::PasswordCheck(MasterPasswordSetting master, PasswordStore stored)
    : masterSetting(std::move(master))
    , storedPassword(std::move(stored))
{
}

bool PasswordCheck::anyPasswordSet() const
{
    return masterSetting.isSet() || storedPassword.isSet();
}

bool PasswordCheck::isAccepted(std::string_view password) const
{
    return !password.empty() && (masterSetting.accepts(password) || storedPassword.accepts(password));
}
