// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/numberscan.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t cLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::size_t skipSpace(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsScanSpace(text[i]))
        ++i;
    return i;
}

// The longest prefix that strtod could take, copied so the conversion never reads past
// the view (which need not be zero-terminated).
std::string numberCandidate(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && end - from < 512) {
        char c = text[end];
        bool plausible = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+'
                         || c == '-' || c == '.' || c == '(' || c == ')' || c == '_';
        if (!plausible)
            break;
        ++end;
    }
    return std::string(text.substr(from, end - from));
}

} // namespace

bool IsScanSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<ScannedNumber<std::int32_t>> ScanInt(std::string_view text)
{
    std::size_t start = skipSpace(text);
    std::size_t i = start;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digitsStart = i;
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Saturate: a count beyond the 32-bit range is as unusable as any other bad count.
        if (value < LLONG_MAX / 20)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    if (value < INT32_MIN)
        value = INT32_MIN;
    return ScannedNumber<std::int32_t>{static_cast<std::int32_t>(value), i};
}

namespace {

// strtod or strtof in the C locale over a copied candidate, so a point is always the
// decimal separator and the view is never read past its end.
template <typename T, typename Convert>
std::optional<ScannedNumber<T>> scanFloating(std::string_view text, Convert convert)
{
    std::size_t start = skipSpace(text);
    std::string candidate = numberCandidate(text, start);
    if (candidate.empty())
        return std::nullopt;
    char* end = nullptr;
    T value = convert(candidate.c_str(), &end, cLocale());
    std::size_t used = static_cast<std::size_t>(end - candidate.c_str());
    if (used == 0)
        return std::nullopt;
    return ScannedNumber<T>{value, start + used};
}

} // namespace

std::optional<ScannedNumber<double>> ScanDouble(std::string_view text)
{
    return scanFloating<double>(text, strtod_l);
}

std::optional<ScannedNumber<float>> ScanFloat(std::string_view text)
{
    return scanFloating<float>(text, strtof_l);
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the decimal form of the whole text; notes whether a digit of the mantissa is not 0.
bool isDecimalNumber(std::string_view text, bool& nonZeroMantissa)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    nonZeroMantissa = false;
    auto mantissaDigits = [&] {
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
            nonZeroMantissa = nonZeroMantissa || text[i] != '0';
    };
    mantissaDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits();
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == text.size();
}

template <typename T, typename Convert>
WholeNumber<T> parseWholeFloating(std::string_view text, Convert convert)
{
    bool nonZero = false;
    if (!isDecimalNumber(text, nonZero))
        return {};
    const std::string copy(text);
    char* end = nullptr;
    const T value = convert(copy.c_str(), &end, cLocale());
    if (end != copy.c_str() + copy.size())
        return {};
    // Infinite: beyond the type's range; 0 from a number that is not: below it.
    if (std::isinf(value) || (value == 0 && nonZero))
        return {WholeNumberStatus::OutOfRange, T{}};
    return {WholeNumberStatus::Number, value};
}

} // namespace

WholeNumber<float> ParseWholeFloat(std::string_view text)
{
    return parseWholeFloating<float>(text, strtof_l);
}

WholeNumber<double> ParseWholeDouble(std::string_view text)
{
    return parseWholeFloating<double>(text, strtod_l);
}

WholeNumber<std::int32_t> ParseWholeInt(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return {};
    // The magnitude may reach 2^31 for a negative number; anything beyond stops growing.
    const long long limit = negative ? -static_cast<long long>(INT32_MIN) : INT32_MAX;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return {};
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (magnitude > limit)
        return {WholeNumberStatus::OutOfRange, 0};
    return {WholeNumberStatus::Number, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}
