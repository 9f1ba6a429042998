// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/passwordcheck.h"

#include <utility>

// Joins the master password and the stored one into a single check: either is enough, and the
// stored file is read only when the master password does not settle the answer.
PasswordCheck::PasswordCheck(MasterPasswordSetting master, PasswordStore stored)
    : masterSetting_(std::move(master))
    , storedPassword_(std::move(stored))
{
}

bool PasswordCheck::anyPasswordSet() const
{
    return masterSetting_.isSet() || storedPassword_.isSet();
}

bool PasswordCheck::isAccepted(std::string_view password) const
{
    return !password.empty() && (masterSetting_.accepts(password) || storedPassword_.accepts(password));
}
