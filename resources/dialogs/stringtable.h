// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// The program's string resources by id.
class StringTable
{
public:
    // The About entry of the main window's system menu, "&Info".
    static constexpr int InfoMenuEntry = 101;

    // An unknown id gives the empty text, never a null pointer, as a missing string
    // resource reads empty.
    static const char* get(int id);
};
