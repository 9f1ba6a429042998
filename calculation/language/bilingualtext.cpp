// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/language/bilingualtext.h"

#include "platform/runtime/codepage.h"

std::string BilingualText::ansi(Language language) const
{
    return CodePage::fromUtf8(utf8(language));
}
