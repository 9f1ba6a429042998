// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <string_view>

// The text for a terminal: control characters (C0 but tab and line feed, DEL, and the C1
// range U+0080 to U+009F) written as \x1b or \u009b, so that a catalogue name cannot move
// the cursor, clear the screen or retitle the window. The text is UTF-8.
std::string EscapedForTerminal(std::string_view utf8);

// Writes the whole text to the descriptor, escaped when it is a terminal, byte-exact
// otherwise. False when a write fails (a full disk, a closed pipe); error says why.
bool WriteStandardOutput(int descriptor, std::string_view text, std::string& error);
