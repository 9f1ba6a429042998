// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/secretbytes.h"

#include <string.h>

void SecretBytes::wipe(void* bytes, std::size_t size)
{
    explicit_bzero(bytes, size);
}

bool SecretBytes::equal(const void* a, const void* b, std::size_t size)
{
    // Every byte is looked at, whatever the first difference; volatile keeps the compiler
    // from ending the loop early.
    const volatile unsigned char* left = static_cast<const volatile unsigned char*>(a);
    const volatile unsigned char* right = static_cast<const volatile unsigned char*>(b);
    unsigned char difference = 0;
    for (std::size_t i = 0; i < size; ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}
