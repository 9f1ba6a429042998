// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The process's ANSI code page and the conversions at the byte/Unicode boundary.
// Texts inside the program are bytes in the ANSI code page; widgets, the clipboard and
// standard output get UTF-8 converted here. The code page is 1252 unless LUMARO_CODEPAGE
// names another, so the program behaves as on a Western system by default.
class CodePage
{
public:
    // The ANSI code page: an explicit override, else LUMARO_CODEPAGE, else 1252.
    static int ansi();
    // The multibyte code page: 0 when the ANSI code page is a single-byte one.
    static int multibyte();
    static bool isMultibyte(int codePage);

    // Overrides the environment for the rest of the process (lumaro-calc --codepage).
    static void setAnsi(int codePage);
    // Parses a LUMARO_CODEPAGE-style value; returns 0 when it is not a known code page.
    static int parse(std::string_view text);
    // The LUMARO_CODEPAGE setting when it is given but names no code page this system knows,
    // so that 1252 is used in its place; nothing when it is unset, empty or known.
    static std::optional<std::string> unknownSetting();
    // What the program tells the user about such a setting (UTF-8; the setting's bytes with
    // control characters written as \xNN).
    static std::string unknownSettingMessage(std::string_view setting);

    // The bytes that stand for the degree sign under a multibyte code page:
    // 0 -> the Windows-1252 byte 0xB0; 932, 936, 949, 950 -> their two bytes; any other -> none.
    static std::string degreeSign(int multibyteCodePage);

    // Converts between ANSI bytes and UTF-8. Bytes that do not decode become U+FFFD;
    // characters the code page lacks become '?'.
    static std::string toUtf8(std::string_view ansiBytes, int codePage);
    static std::string toUtf8(std::string_view ansiBytes) { return toUtf8(ansiBytes, ansi()); }
    static std::string fromUtf8(std::string_view utf8, int codePage);
    static std::string fromUtf8(std::string_view utf8) { return fromUtf8(utf8, ansi()); }

    // UTF-8 converted without replacing anything; on failure, where it failed.
    struct ExactConversion
    {
        std::string text;
        std::optional<std::size_t> failedAt; // offset of the first character that does not convert
    };
    // Converts valid UTF-8 (see isValidUtf8) to the code page; a character the code page
    // lacks stops the conversion at its offset.
    static ExactConversion fromUtf8Exact(std::string_view utf8, int codePage);
    // Well-formed UTF-8: no stray continuation bytes, cut sequences, overlong forms,
    // surrogates or values beyond U+10FFFF. Sets the offset of the first bad byte otherwise.
    static bool isValidUtf8(std::string_view bytes, std::size_t* invalidAt = nullptr);
    // The code point of the valid UTF-8 character at the offset.
    static char32_t codePointAt(std::string_view utf8, std::size_t offset);
};
