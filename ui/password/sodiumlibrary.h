// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <sodium.h>

// libsodium's password hash, opened when a password is first hashed or checked: the program
// does not link the library, so a start that never sees the password dialog does not load
// it. The library is opened by the name it was built against and stays open.
class SodiumLibrary
{
public:
    struct Functions
    {
        decltype(&crypto_pwhash_str) hash;
        decltype(&crypto_pwhash_str_verify) verify;
    };

    // The functions, with the library initialised; nullptr when it cannot be opened or
    // initialised (no random source).
    static const Functions* functions();
};
