// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <string>

// The planner's help, the README's planner section in English and its German counterpart
// docs/planner-help.de.md, as Markdown in UTF-8 (not in the ANSI code page, which may lack
// some of its characters). The build takes both from those files, so the help never says
// other than the README.
const std::string& PlannerHelpMarkdown(Language language);
