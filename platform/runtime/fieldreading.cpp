// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/fieldreading.h"

#include "platform/runtime/numberscan.h"

namespace {

std::string_view withoutBlanksAround(std::string_view text)
{
    while (!text.empty() && IsScanSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsScanSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The one rule for every field type, for the windows, the command line's table host and the
// planner alike.
template <typename T, typename Parse>
FieldReading<T> ReadField(std::string_view text, Parse parse, const char* prompt)
{
    const WholeNumber<T> number = parse(withoutBlanksAround(text));
    if (number.status == WholeNumberStatus::Number)
        return {number.value, nullptr, false};
    return {std::nullopt, prompt, number.status == WholeNumberStatus::OutOfRange};
}

} // namespace

FieldReading<float> ReadFloatField(std::string_view text)
{
    return ReadField<float>(text, ParseWholeFloat, kNumberPrompt);
}

FieldReading<double> ReadDoubleField(std::string_view text)
{
    return ReadField<double>(text, ParseWholeDouble, kNumberPrompt);
}

FieldReading<std::int32_t> ReadIntegerField(std::string_view text)
{
    return ReadField<std::int32_t>(text, ParseWholeInt, kIntegerPrompt);
}
