// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How the text of a number field reads, for the windows' data exchange and for the command
// line's stand-in of the main window alike: the value it reads as, or the prompt that stops
// the read at that field.
template <typename T>
struct FieldReading
{
    std::optional<T> value;       // the number the field reads as
    const char* prompt = nullptr; // set when it reads as none
};

inline constexpr const char* kNumberPrompt = "Please enter a number.";
inline constexpr const char* kIntegerPrompt = "Please enter an integer.";

// A field takes the number its text begins with, after blanks, and ignores the rest; a
// text that does not begin with a number gets the prompt of the field's type.
FieldReading<float> ReadFloatField(std::string_view text);
FieldReading<double> ReadDoubleField(std::string_view text);
FieldReading<std::int32_t> ReadIntegerField(std::string_view text);
