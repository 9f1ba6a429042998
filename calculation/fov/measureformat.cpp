// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/measureformat.h"

#include "platform/runtime/textformat.h"

#include <cstdint>
#include <vector>

namespace {

// Where each conversion of the format starts ("%%" is no conversion).
std::vector<std::size_t> conversionStarts(const std::string& format)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        starts.push_back(i);
    }
    return starts;
}

bool isIntegerConversion(const std::string& piece, std::size_t start)
{
    std::size_t letter = piece.find_first_not_of("-+ #0123456789.l", start + 1);
    return letter != std::string::npos && (piece[letter] == 'd' || piece[letter] == 'i');
}

// The integers passed here come from 32-bit counts; anything else is clamped, never undefined.
int asInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int>(value);
}

} // namespace

std::string FormatMeasures(const char* format, std::initializer_list<double> values)
{
    const std::string text(format);
    const std::vector<std::size_t> starts = conversionStarts(text);
    if (starts.empty() || starts.size() != values.size())
        return FormatText("%s", format);

    // Each piece holds exactly one conversion: the first one also carries the text before it.
    std::string result;
    const double* value = values.begin();
    for (std::size_t i = 0; i < starts.size(); ++i, ++value) {
        std::size_t begin = i == 0 ? 0 : starts[i];
        std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        std::string piece = text.substr(begin, end - begin);
        if (isIntegerConversion(piece, starts[i] - begin))
            result += FormatText(piece.c_str(), asInt(*value));
        else
            result += FormatMeasure(piece.c_str(), *value);
    }
    return result;
}
