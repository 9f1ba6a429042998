// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"
#include "calculation/plannerview/plannertask.h"
#include "calculation/quantity/unitsystem.h"
#include "platform/runtime/atomicfilewriter.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A saved planner task: the fields' texts as typed and the compared pairs by camera name and
// lens text, as a JSON file:
//   {"format": "lumaro-planner-task", "version": 1,
//    "task": {"width": "400", ..., "moving": false, ...},
//    "compared": [{"camera": "Lumaro TA-640", "lens": "* LW 24°"}]}
struct PlannerTaskFile
{
    TaskFieldTexts texts;
    // The recognition criteria as the file words them: "datasheet", "johnson" or the custom
    // pixel counts as typed, which may not read yet.
    std::string criteria = "datasheet";
    UnitSystem units = UnitSystem::Metric;                     // the system the texts are typed in
    std::vector<std::pair<std::string, std::string>> compared; // ANSI bytes

    bool operator==(const PlannerTaskFile&) const = default;
};

// The file's task, or what is wrong with it (ANSI bytes): unreadable, no regular file (a FIFO
// would hold the window until someone wrote to it), larger than 1 MiB, not JSON, no planner
// task, a value of the wrong type, a field the task cannot take, too many compared pairs.
struct PlannerTaskFileReading
{
    std::optional<PlannerTaskFile> file;
    std::string problem;
};

PlannerTaskFileReading ReadPlannerTaskFile(const QString& path, Language language);
// Written whole or not at all, through the atomic writer: on a failure the old file stays.
FileWriteResult WritePlannerTaskFile(const QString& path, const PlannerTaskFile& file);

inline constexpr int kMostComparedPairs = 4;
