// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// The parts of the program that are modules, opened when they are first needed so that the
// libraries only they use are not loaded at every start (the planner with Qt Charts,
// printing with Qt PrintSupport). A module is found from the program's own folder: modules/
// in the build folder, lib/<triplet>/lumaro installed; no run path, which would be searched
// for every library, and nothing taken from the environment. A module opened stays loaded.
class ProgramModule
{
public:
    // The address of the module's entry point; nullptr with the reason in error.
    static void* entry(const char* fileName, const char* entryName, std::string* error);
};
