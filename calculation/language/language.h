// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstdint>

// The language of the catalogue side: the main window, the result tables and their messages.
enum class Language {
    German,
    English,
};

// The process keeps the language as an integer flag: 0 is German, any other value English.
inline Language LanguageFromFlag(std::int32_t flag)
{
    return flag == 0 ? Language::German : Language::English;
}
