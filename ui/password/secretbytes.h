// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>

// Handling a secret's bytes without telling anything by the time it takes, and without
// leaving them in memory: what the password store needs of libsodium besides the hash, kept
// here so that reading the store does not load the library.
class SecretBytes
{
public:
    // Overwrites the bytes with zeros; the compiler may not leave the write out.
    static void wipe(void* bytes, std::size_t size);
    // True when both runs of bytes are equal; the time depends on the size alone.
    static bool equal(const void* a, const void* b, std::size_t size);
};
