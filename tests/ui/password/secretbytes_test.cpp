// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/secretbytes.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// A difference anywhere, first byte or last, makes two runs unequal; an empty run equals
// any other empty run.
TEST(SecretBytesTest, EqualLooksAtEveryByte)
{
    struct Case
    {
        std::string a;
        std::string b;
        bool equal;
    };
    const Case cases[] = {
        {"", "", true},
        {"secret", "secret", true},
        {"secret", "Secret", false},
        {"secret", "secreT", false},
        {std::string("a\0b", 3), std::string("a\0c", 3), false},
        {"\xff\x01", "\x01\xff", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretBytes::equal(c.a.data(), c.b.data(), c.a.size()), c.equal) << c.a << " / " << c.b;
}

TEST(SecretBytesTest, WipeLeavesOnlyZeros)
{
    std::string secret = "Mast3r";
    SecretBytes::wipe(secret.data(), secret.size());
    EXPECT_EQ(secret, std::string(6, '\0'));
}

} // namespace
