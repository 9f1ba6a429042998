// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planningmodels.h"
#include "calculation/planning/taskinput.h"
#include "cli/commandline.h"

// The options find and plan share beyond the task's numbers. None is taken where the others
// make it meaningless: such an option is refused with a message naming both, never ignored.

// --speed, --averaging and --sampling describe a moving target and need --moving; --moving
// needs --speed.
void CheckMovingOptions(const CommandLine& options);

// --sampling averaged|snapshot (with --moving); averaged scans when it is not given.
SamplingModel SamplingOption(const CommandLine& options);

// --criteria datasheet|johnson|D,R,I (with --target-size); the data sheet's when not given.
RecognitionCriteria CriteriaOption(const CommandLine& options);

// The site's options, the same in find and plan but for the mounting height, which is
// --height in plan and --mounting-height in find (whose --height is the target's): the
// camera above a floor (--height with --horizontal or --depression), a window
// (--window-diameter or --window-size WxH, with --window-distance and
// --window-transmission), the air (--air-temperature, --humidity) and several cameras
// across (--across with --overlap and, in find, --max-cameras). Read into the texts the
// task's fields are read from, so that both refuse what the planner refuses.
void ReadSiteOptions(const CommandLine& options, const char* heightOption, TaskFieldTexts& texts);

// The option a site field comes from; nullptr for the task's other fields.
const char* SiteOptionOf(TaskField field, const char* heightOption);

// The site's options as find and plan list them, less the mounting height.
const std::vector<OptionSpec>& SiteOptionSpecs();
