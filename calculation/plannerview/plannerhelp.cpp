// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannerhelp.h"

#include "plannerhelptext.h"

// Both texts are built once, on the first call, and the returned reference stays valid until the
// program ends.
const std::string& PlannerHelpMarkdown(Language language)
{
    static const std::string english(kPlannerHelpEnglish);
    static const std::string german(kPlannerHelpGerman);
    return language == Language::German ? german : english;
}
