// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <string_view>

// Salted, slow password hashes: Argon2id with libsodium's interactive limits, in the
// self-describing text form "$argon2id$v=19$m=...,t=...,p=...$salt$hash". Each hash or
// verification costs about a tenth of a second and 64 MiB, on purpose.
class PasswordHash
{
public:
    // Every hash of this kind starts with it.
    static constexpr std::string_view prefix = "$argon2id$";

    // The hash of a non-empty password; empty when the password is empty or hashing
    // fails (libsodium unusable, too little memory).
    static std::string hash(std::string_view password);
    // True when the password is not empty and matches the hash.
    static bool verify(std::string_view hash, std::string_view password);
    static bool looksLikeHash(std::string_view text);
};
