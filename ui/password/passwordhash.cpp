// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/passwordhash.h"

#include "ui/password/sodiumlibrary.h"

namespace {

bool usablePassword(std::string_view password)
{
    return !password.empty() && password.size() <= crypto_pwhash_PASSWD_MAX;
}

} // namespace

std::string PasswordHash::hash(std::string_view password)
{
    const SodiumLibrary::Functions* sodium = usablePassword(password) ? SodiumLibrary::functions() : nullptr;
    if (!sodium)
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (sodium->hash(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                     crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return std::string(out);
}

bool PasswordHash::verify(std::string_view hash, std::string_view password)
{
    if (!usablePassword(password) || !looksLikeHash(hash) || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const SodiumLibrary::Functions* sodium = SodiumLibrary::functions();
    if (!sodium)
        return false;
    // libsodium reads the hash as a terminated string of at most crypto_pwhash_STRBYTES.
    char terminated[crypto_pwhash_STRBYTES] = {};
    hash.copy(terminated, hash.size());
    return sodium->verify(terminated, password.data(), password.size()) == 0;
}

bool PasswordHash::looksLikeHash(std::string_view text)
{
    return text.starts_with(prefix);
}
