// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/fieldreading.h"

#include "platform/runtime/numberscan.h"

namespace {

// The one rule for every field type: a stricter reading (the whole text one finite
// number) changes here and nowhere else.
template <typename T, typename Scan>
FieldReading<T> ReadField(std::string_view text, Scan scan, const char* prompt)
{
    if (auto scanned = scan(text))
        return {scanned->value, nullptr};
    return {std::nullopt, prompt};
}

} // namespace

FieldReading<float> ReadFloatField(std::string_view text)
{
    return ReadField<float>(text, ScanFloat, kNumberPrompt);
}

FieldReading<double> ReadDoubleField(std::string_view text)
{
    return ReadField<double>(text, ScanDouble, kNumberPrompt);
}

FieldReading<std::int32_t> ReadIntegerField(std::string_view text)
{
    return ReadField<std::int32_t>(text, ScanInt, kIntegerPrompt);
}
