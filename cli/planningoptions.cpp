// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/planningoptions.h"

void CheckMovingOptions(const CommandLine& options)
{
    const bool moving = options.has("moving");
    for (const char* option : {"speed", "averaging", "sampling"})
        if (!moving && options.has(option))
            throw UsageError(std::string("--") + option + " describes a moving target: give --moving too");
    if (moving && !options.has("speed"))
        throw UsageError("--moving needs --speed");
}

SamplingModel SamplingOption(const CommandLine& options)
{
    const std::string name = options.text("sampling", "averaged");
    const std::optional<SamplingModel> model = SamplingModelNamed(name);
    if (!model)
        throw UsageError("--sampling: \"" + name + "\" is not one of averaged, snapshot");
    return *model;
}

RecognitionCriteria CriteriaOption(const CommandLine& options)
{
    if (!options.has("criteria"))
        return RecognitionCriteria::DataSheet();
    if (!options.has("target-size"))
        throw UsageError("--criteria sets the ranges of a target size: give --target-size too");
    const std::string text = options.text("criteria", "");
    const std::optional<RecognitionCriteria> criteria = RecognitionCriteriaNamed(text);
    if (!criteria)
        throw UsageError("--criteria: \"" + text
                         + "\" is not datasheet, johnson or three rising pixel counts D,R,I (as 1,4,7)");
    return *criteria;
}
