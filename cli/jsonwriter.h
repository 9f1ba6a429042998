// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <string>
#include <utility>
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

    // For a document too long to hold: the text written since the last take, handed over;
    // text() then gives only what follows, and the last take's text ends without the line
    // feed.
    std::string take() { return std::exchange(text_, std::string()); }
    // Writes on into this buffer's memory (emptied), as a take's text can be given back.
    void reuse(std::string buffer)
    {
        buffer.clear();
        text_ = std::move(buffer);
    }
    // A writer that goes on from this one's place, for a part of a long array or object
    // written apart (on another thread): its text follows this one's, as if this one had
    // written it. hasMembers says whether the open array or object has members by then.
    JsonWriter continuation(bool hasMembers) const;
    // Takes up a continuation's place after its text has followed this one's.
    void follow(const JsonWriter& continuation) { hasMembers_ = continuation.hasMembers_; }

private:
    void startValue(const char* key);
    void close(char bracket);

    std::string text_;
    std::vector<bool> hasMembers_; // one per open object or array
};
