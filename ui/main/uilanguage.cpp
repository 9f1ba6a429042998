// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/uilanguage.h"

std::int32_t UiLanguage = 1;
