// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/jsonwriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

void WriteElement(JsonWriter& json, int i)
{
    json.beginObject();
    json.integer("n", i);
    json.number("share", i / 3.0);
    json.string("text", "line \"" + std::to_string(i) + "\"\t\x01");
    json.endObject();
}

// An object with an array of count elements, written by one writer or, from the array on,
// by continuations of two elements each, their texts taken and joined in order.
std::string Document(int count, bool inParts)
{
    JsonWriter json;
    json.beginObject();
    json.string("name", "finder");
    json.beginArray("elements");
    std::string text;
    if (inParts) {
        text += json.take();
        for (int first = 0; first < count; first += 2) {
            JsonWriter part = json.continuation(first > 0);
            for (int i = first; i < std::min(count, first + 2); ++i)
                WriteElement(part, i);
            text += part.take();
        }
        json.follow(json.continuation(count > 0));
    } else {
        for (int i = 0; i < count; ++i)
            WriteElement(json, i);
    }
    json.endArray();
    json.beginArray("empty");
    json.endArray();
    json.endObject();
    return text + json.text();
}

} // namespace

// A long array written in parts is the document written whole, with no element, one, and an
// odd number of them.
TEST(JsonWriter, ArrayInPartsIsTheDocumentWrittenWhole)
{
    for (const int count : {0, 1, 5})
        EXPECT_EQ(Document(count, true), Document(count, false)) << count;
    EXPECT_NE(Document(5, false).find("\"text\": \"line \\\"4\\\"\\t\\u0001\""), std::string::npos);
}

// Numbers as "%.17g" writes them, a double read back exactly; no finite value is null.
TEST(JsonWriter, NumbersWithSeventeenDigits)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.10000000000000001"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
        {1.5e-7, "1.4999999999999999e-07"},
        {250, "250"},
        {-1950, "-1950"},
        {4503599627370497.0, "4503599627370497"},
        {9007199254740992.0, "9007199254740992"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        json.number(nullptr, c.value);
        EXPECT_EQ(json.text(), std::string(c.text) + "\n") << c.text;
    }
}

// Plain bytes are passed over eight at a time: a byte to escape is found wherever it stands
// in a long string, and the bytes that need none (DEL, UTF-8, a space) are kept.
TEST(JsonWriter, EscapesWhereverTheByteStands)
{
    const struct
    {
        char byte;
        const char* escaped;
    } bytes[] = {
        {'"', "\\\""},       {'\\', "\\\\"},   {'\n', "\\n"},    {'\t', "\\t"}, {'\x01', "\\u0001"},
        {'\x1f', "\\u001f"}, {'\x7f', "\x7f"}, {'\xc3', "\xc3"}, {' ', " "},
    };
    for (const auto& b : bytes)
        for (std::size_t at = 0; at < 20; ++at) {
            std::string value(19, 'a');
            value.insert(at, 1, b.byte);
            JsonWriter json;
            json.string(nullptr, value);
            const std::string expected = "\"" + std::string(at, 'a') + b.escaped + std::string(19 - at, 'a') + "\"\n";
            EXPECT_EQ(json.text(), expected) << int(static_cast<unsigned char>(b.byte)) << " at " << at;
        }
}
