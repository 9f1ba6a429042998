// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/plannerview/plannertexts.h"
#include "platform/runtime/codepage.h"

#include <QString>

#include <string>

// The planner's texts are ANSI bytes from the core; its widgets show them decoded.
inline QString Decoded(const std::string& ansiBytes)
{
    return QString::fromStdString(CodePage::toUtf8(ansiBytes));
}

inline QString PlannerString(PlannerText text, Language language)
{
    return Decoded(PlannerTextOf(text, language));
}

// What the user typed, as the core reads it.
inline std::string Encoded(const QString& text)
{
    return CodePage::fromUtf8(text.toStdString());
}
