// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <vector>

// Writes one JSON document with two-space indentation. Numbers are written with 17
// significant digits so that a script reads back the very double; a number without a
// finite value becomes null. Strings must be UTF-8.
class JsonWriter
{
public:
    void beginObject(const char* key = nullptr);
    void endObject();
    void beginArray(const char* key = nullptr);
    void endArray();

    void number(const char* key, double value);
    void integer(const char* key, long long value);
    void boolean(const char* key, bool value);
    void string(const char* key, const std::string& value);
    // A member that does not exist, whatever its kind.
    void null(const char* key);
    // For array elements.
    void number(double value) { number(nullptr, value); }
    void string(const std::string& value) { string(nullptr, value); }

    // The document, ended by a line feed.
    std::string text() const { return text_ + "\n"; }

private:
    void startValue(const char* key);
    void close(char bracket);

    std::string text_;
    std::vector<bool> hasMembers_; // one per open object or array
};
