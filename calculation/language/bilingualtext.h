// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <string>

// One text of the catalogue side in both languages, written as UTF-8 in the source.
struct BilingualText
{
    const char* german;
    const char* english;

    const char* utf8(Language language) const { return language == Language::German ? german : english; }
    // The text as the windows hold it: bytes in the process's ANSI code page.
    std::string ansi(Language language) const;
};
