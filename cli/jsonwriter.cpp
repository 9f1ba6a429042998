// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/jsonwriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr int kNumberDigits = 17;
constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53

// The bytes a JSON string cannot hold as they are.
constexpr std::array<bool, 256> EscapedBytes()
{
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 0x20; ++c)
        escaped[c] = true;
    escaped['"'] = true;
    escaped['\\'] = true;
    return escaped;
}
constexpr std::array<bool, 256> kEscaped = EscapedBytes();

// Whether any of eight bytes must be escaped: one below 0x20, a quote or a backslash (the
// exact tests for a byte below n and a zero byte, one word at a time).
bool AnyEscaped(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    auto anyZero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    return ((bytes - kOnes * 0x20) & ~bytes & kHighs) != 0 || anyZero(bytes ^ (kOnes * '"'))
           || anyZero(bytes ^ (kOnes * '\\'));
}

// Appended to the text: a document of thousands of values makes no text of each.
void AppendQuoted(std::string& text, std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    std::size_t plain = 0;
    // Long runs of plain bytes are passed over eight at a time.
    std::size_t i = 0;
    for (;; i += sizeof(std::uint64_t)) {
        std::uint64_t bytes = 0;
        if (i + sizeof bytes > value.size())
            break;
        std::memcpy(&bytes, value.data() + i, sizeof bytes);
        if (AnyEscaped(bytes))
            break;
    }
    for (; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (!kEscaped[c])
            continue;
        text.append(value, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            text += "\\u00";
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        }
    }
    text.append(value, plain);
    text += '"';
}

} // namespace

void JsonWriter::startValue(const char* key)
{
    if (!hasMembers_.empty()) {
        text_ += hasMembers_.back() ? ",\n" : "\n";
        hasMembers_.back() = true;
        text_.append(2 * hasMembers_.size(), ' ');
    }
    // Keys are this program's own names, which need no escaping.
    if (key) {
        text_ += '"';
        text_ += key;
        text_ += "\": ";
    }
}

void JsonWriter::close(char bracket)
{
    if (hasMembers_.empty())
        return;
    bool hadMembers = hasMembers_.back();
    hasMembers_.pop_back();
    // An empty container closes on its own line, as []. Otherwise the bracket is indented by the
    // depth left after the pop.
    if (hadMembers)
        text_.append("\n").append(2 * hasMembers_.size(), ' ');
    text_ += bracket;
}

void JsonWriter::beginObject(const char* key)
{
    startValue(key);
    text_ += '{';
    hasMembers_.push_back(false);
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray(const char* key)
{
    startValue(key);
    text_ += '[';
    hasMembers_.push_back(false);
}

void JsonWriter::endArray()
{
    close(']');
}

// "%.17g" in the C locale, which std::to_chars writes alike without a locale to switch.
void JsonWriter::number(const char* key, double value)
{
    startValue(key);
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    char digits[64];
    // A whole number below 2^53 is the integer itself in "%.17g", and twice as fast so.
    const bool whole =
        value == std::trunc(value) && std::fabs(value) < kLargestExactWhole && !(value == 0 && std::signbit(value));
    const std::to_chars_result written =
        whole ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value))
              : std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kNumberDigits);
    text_.append(digits, written.ptr);
}

void JsonWriter::integer(const char* key, long long value)
{
    startValue(key);
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, written.ptr);
}

void JsonWriter::boolean(const char* key, bool value)
{
    startValue(key);
    text_ += value ? "true" : "false";
}

void JsonWriter::null(const char* key)
{
    startValue(key);
    text_ += "null";
}

void JsonWriter::string(const char* key, const std::string& value)
{
    startValue(key);
    AppendQuoted(text_, value);
}

JsonWriter JsonWriter::continuation(bool hasMembers) const
{
    JsonWriter part;
    part.hasMembers_ = hasMembers_;
    if (!part.hasMembers_.empty())
        part.hasMembers_.back() = hasMembers;
    return part;
}
