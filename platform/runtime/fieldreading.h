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
    bool outOfRange = false;      // a number, but one the field's type cannot hold
};

inline constexpr const char* kNumberPrompt = "Please enter a number.";
inline constexpr const char* kIntegerPrompt = "Please enter an integer.";

// A field reads when its whole text, blanks around it aside, is one decimal number of the
// field's type, written with a point (ParseWholeFloat and its kin in numberscan.h). Anything
// else gets the prompt of the field's type: a decimal comma, a unit or word after the number,
// a hexadecimal form, "nan" and "inf", and a value the type cannot hold (1e39 for a float,
// 1e400 for a double, 99999999999 for an integer), so that no field reads as a number the
// user did not mean.
FieldReading<float> ReadFloatField(std::string_view text);
FieldReading<double> ReadDoubleField(std::string_view text);
FieldReading<std::int32_t> ReadIntegerField(std::string_view text);
