// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>

// Reads a password from standard input. From a terminal the echo is off while the user
// types and the prompt goes to standard error; from a pipe it is simply the next line,
// so scripts and tests can feed it. The caller wipes the password when done.
class PasswordPrompt
{
public:
    // The line without its line end; a "\r" before it (input from a Windows editor) is
    // dropped too. False when the input ended before a line or could not be read.
    static bool read(const char* prompt, std::string& password);
};
