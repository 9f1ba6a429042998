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

// True for the characters "%d" and "%f" skip: blank, tab, line feed, carriage return,
// vertical tab and form feed.
bool IsScanSpace(char c);
