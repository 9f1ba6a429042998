// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/finderformat.h"

#include "platform/runtime/textformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// As the finder's edge tolerance: a bound a rounding error off the centimetre stays on it.
constexpr double kEdgeTolerance = 1e-6;

} // namespace

// std::to_chars writes exactly what printf does in the C locale, at a fraction of the cost:
// a large catalogue gives thousands of lines.
std::string FinderFixed(double value, int decimals)
{
    if (std::isfinite(value) && std::fabs(value) < kLargestShownMagnitude) {
        char digits[64];
        const auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (error == std::errc())
            return std::string(digits, end);
    }
    return FormatMeasure(("%." + std::to_string(decimals) + "f").c_str(), value);
}

std::string FinderSize(double millimetres, bool closeUp)
{
    return FinderFixed(millimetres, closeUp ? 2 : 1);
}

std::string FinderBound(double metres, bool upper)
{
    const double centimetres = metres * 100;
    const double nearest = std::round(centimetres);
    double shown = upper ? std::floor(centimetres) : std::ceil(centimetres);
    if (std::fabs(centimetres - nearest) <= kEdgeTolerance * std::max(1.0, std::fabs(centimetres)))
        shown = nearest;
    return FinderFixed(shown / 100, 2);
}

std::string FinderFormatted(const std::string& format, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(format.size() + 32);
    const std::string_view* value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd')
            && value != values.end()) {
            text += *value++;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}
