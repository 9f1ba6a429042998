// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reading numbers as the C library's "%d" and "%f" read them (white space, line ends
// included, skipped first; a sign, decimals and exponents accepted), but always with a
// point as decimal separator. Each returns the value and how many characters it used,
// counted from the start of the text, or nothing when the text does not begin with a number.
template <typename T>
struct ScannedNumber
{
    T value;
    std::size_t consumed;
};

std::optional<ScannedNumber<std::int32_t>> ScanInt(std::string_view text);
std::optional<ScannedNumber<float>> ScanFloat(std::string_view text);
std::optional<ScannedNumber<double>> ScanDouble(std::string_view text);

// How a text reads as one whole number of a type.
enum class WholeNumberStatus { Number, NotANumber, OutOfRange };

template <typename T>
struct WholeNumber
{
    WholeNumberStatus status = WholeNumberStatus::NotANumber;
    T value{}; // set for Number
};

// The whole text, nothing before or after it, is one decimal number: an optional sign, digits
// with an optional point (".5" and "5." included) and an optional exponent ("1.5e-3"). A
// decimal comma, hexadecimal forms, "inf" and "nan" are no numbers. A value the type cannot
// hold is out of range: beyond its largest value, or not zero but so small that it would
// read as 0.
WholeNumber<float> ParseWholeFloat(std::string_view text);
WholeNumber<double> ParseWholeDouble(std::string_view text);
// An optional sign and decimal digits, within the 32-bit range.
WholeNumber<std::int32_t> ParseWholeInt(std::string_view text);

// True for the characters "%d" and "%f" skip: blank, tab, line feed, carriage return,
// vertical tab and form feed.
bool IsScanSpace(char c);
