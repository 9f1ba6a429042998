// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/planning/planningmodels.h"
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
