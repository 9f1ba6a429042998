// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/jsonwriter.h"

#include "platform/runtime/textformat.h"

#include <cmath>

namespace {

std::string quoted(const std::string& value)
{
    std::string text = "\"";
    for (unsigned char c : value) {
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
            if (c < 0x20)
                text += FormatText("\\u%04x", c);
            else
                text += static_cast<char>(c);
        }
    }
    return text + "\"";
}

} // namespace

void JsonWriter::startValue(const char* key)
{
    if (!hasMembers_.empty()) {
        text_ += hasMembers_.back() ? ",\n" : "\n";
        hasMembers_.back() = true;
        text_ += std::string(2 * hasMembers_.size(), ' ');
    }
    if (key)
        text_ += quoted(key) + ": ";
}

void JsonWriter::close(char bracket)
{
    if (hasMembers_.empty())
        return;
    bool hadMembers = hasMembers_.back();
    hasMembers_.pop_back();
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

void JsonWriter::number(const char* key, double value)
{
    startValue(key);
    text_ += std::isfinite(value) ? FormatText("%.17g", value) : std::string("null");
}

void JsonWriter::integer(const char* key, long long value)
{
    startValue(key);
    text_ += FormatText("%lld", value);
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
    text_ += quoted(value);
}

JsonWriter JsonWriter::continuation(bool hasMembers) const
{
    JsonWriter part;
    part.hasMembers_ = hasMembers_;
    if (!part.hasMembers_.empty())
        part.hasMembers_.back() = hasMembers;
    return part;
}
