// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <cstdint>

// The interface language of the catalogue side, one flag for the whole process: 0 German,
// any other value English. Every run starts in English; only the main window's language
// button changes it.
extern std::int32_t UiLanguage;

// The flag as the core's texts take it.
inline Language CurrentUiLanguage()
{
    return LanguageFromFlag(UiLanguage);
}
