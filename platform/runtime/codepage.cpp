// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/codepage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

std::optional<int> overriddenCodePage;

std::string iconvName(int codePage)
{
    if (codePage == 65001)
        return "UTF-8";
    return "CP" + std::to_string(codePage);
}

bool iconvKnows(int codePage)
{
    iconv_t cd = iconv_open("UTF-8", iconvName(codePage).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(cd);
    return true;
}

// A descriptor for the conversion, in its initial state. Each conversion's descriptor is
// opened once and kept for the thread's life: opening one costs more than converting a
// field's text, and the windows convert hundreds of those while they start.
iconv_t openedConverter(const std::string& from, const std::string& to)
{
    struct Closer
    {
        void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
    };
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<void, Closer>> converters;
    auto found = converters.find({from, to});
    if (found == converters.end()) {
        iconv_t cd = iconv_open(to.c_str(), from.c_str());
        if (cd == reinterpret_cast<iconv_t>(-1))
            return cd;
        found = converters.emplace(std::make_pair(from, to), std::unique_ptr<void, Closer>(cd)).first;
    }
    iconv_t cd = static_cast<iconv_t>(found->second.get());
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
}

// Runs iconv over the whole input; an unconvertible sequence is replaced and skipped.
// iconv writes straight into the result, which has room for the whole text from the start:
// a small output buffer makes it convert long texts over and over.
std::string convert(std::string_view input, const std::string& from, const std::string& to,
                    std::string_view replacement, std::size_t skipOnError)
{
    iconv_t cd = openedConverter(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(input);

    // No code page takes more than four bytes for a character.
    std::string out(input.size() * 4 + 16, '\0');
    std::size_t written = 0;
    auto makeRoom = [&out, &written](std::size_t needed) {
        if (out.size() - written < needed)
            out.resize(std::max(2 * out.size(), written + needed));
    };
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* dst = out.data() + written;
        std::size_t dstLeft = out.size() - written;
        std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        written = static_cast<std::size_t>(dst - out.data());
        if (rc != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG) {
            makeRoom(out.size());
            continue;
        }
        // EILSEQ or EINVAL: an invalid or truncated sequence.
        makeRoom(replacement.size());
        out.replace(written, replacement.size(), replacement);
        written += replacement.size();
        std::size_t skip = std::min(skipOnError, inLeft);
        if (from == "UTF-8") {
            // Skip the whole UTF-8 character so one bad character gives one '?'.
            skip = 1;
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    makeRoom(16);
    char* dst = out.data() + written;
    std::size_t dstLeft = out.size() - written;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.resize(static_cast<std::size_t>(dst - out.data()));
    return out;
}

// Windows' single-byte code pages decode every byte on its own, so their text decodes
// through a table of the 256 bytes' UTF-8, built once with iconv: several times faster than
// iconv itself on the long texts of a large catalogue.
bool decodesByteByByte(int codePage)
{
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258);
}

// One byte's UTF-8: a character of the Basic Multilingual Plane, at most three bytes,
// written as one four-byte store.
struct DecodedByte
{
    char bytes[4] = {};
    std::size_t length = 0;
};

const std::array<DecodedByte, 256>& decodingTable(int codePage)
{
    thread_local std::map<int, std::array<DecodedByte, 256>> tables;
    auto [table, added] = tables.try_emplace(codePage);
    if (added) {
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const std::string utf8 =
                convert(std::string_view(&single, 1), iconvName(codePage), "UTF-8", "\xEF\xBF\xBD", 1);
            DecodedByte& decoded = table->second[static_cast<std::size_t>(byte)];
            decoded.length = std::min<std::size_t>(utf8.size(), 3);
            std::copy_n(utf8.data(), decoded.length, decoded.bytes);
        }
    }
    return table->second;
}

} // namespace

int CodePage::parse(std::string_view text)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
        return 0;
    return iconvKnows(value) ? value : 0;
}

int CodePage::ansi()
{
    if (overriddenCodePage)
        return *overriddenCodePage;
    static const int fromEnvironment = [] {
        const char* setting = std::getenv("LUMARO_CODEPAGE");
        int parsed = setting ? parse(setting) : 0;
        return parsed ? parsed : 1252;
    }();
    return fromEnvironment;
}

std::optional<std::string> CodePage::unknownSetting()
{
    const char* setting = std::getenv("LUMARO_CODEPAGE");
    if (!setting || *setting == '\0' || parse(setting) != 0)
        return std::nullopt;
    return std::string(setting);
}

std::string CodePage::unknownSettingMessage(std::string_view setting)
{
    std::string shown;
    for (unsigned char c : setting.substr(0, 64)) {
        if (c < 0x20 || c == 0x7F) {
            const char digits[] = "0123456789ABCDEF";
            shown.append("\\x").append(1, digits[c >> 4]).append(1, digits[c & 0xF]);
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (setting.size() > 64)
        shown += "...";
    // Any bytes of the setting that are no UTF-8 must not reach a widget or a terminal raw.
    if (!isValidUtf8(shown))
        shown = toUtf8(shown, 1252);
    return "LUMARO_CODEPAGE=\"" + shown + "\" is not a code page this system knows; code page 1252 is used.";
}

void CodePage::setAnsi(int codePage)
{
    overriddenCodePage = codePage;
}

bool CodePage::isMultibyte(int codePage)
{
    switch (codePage) {
    case 932:   // Japanese Shift-JIS
    case 936:   // Simplified Chinese GBK
    case 949:   // Korean
    case 950:   // Traditional Chinese Big5
    case 1361:  // Korean Johab
    case 20932: // Japanese EUC
    case 54936: // GB18030
    case 65001: // UTF-8
        return true;
    default:
        return false;
    }
}

int CodePage::multibyte()
{
    int cp = ansi();
    return isMultibyte(cp) ? cp : 0;
}

std::string CodePage::degreeSign(int multibyteCodePage)
{
    switch (multibyteCodePage) {
    case 0:
        return "\xB0";
    case 932:
        return "\x81\x8B";
    case 936:
        return "\xA1\xE3";
    case 949:
        return "\xA1\xC6";
    case 950:
        return "\xA2\x58";
    default:
        return {};
    }
}

std::string CodePage::toUtf8(std::string_view ansiBytes, int codePage)
{
    if (decodesByteByByte(codePage)) {
        const std::array<DecodedByte, 256>& table = decodingTable(codePage);
        std::size_t length = 0;
        for (unsigned char byte : ansiBytes)
            length += table[byte].length;
        // Room for the last four-byte store, which may reach three bytes past the text.
        std::string text(length + 3, '\0');
        char* out = text.data();
        for (unsigned char byte : ansiBytes) {
            const DecodedByte& decoded = table[byte];
            std::memcpy(out, decoded.bytes, sizeof decoded.bytes);
            out += decoded.length;
        }
        text.resize(length);
        return text;
    }
    return convert(ansiBytes, iconvName(codePage), "UTF-8", "\xEF\xBF\xBD", 1);
}

std::string CodePage::fromUtf8(std::string_view utf8, int codePage)
{
    return convert(utf8, "UTF-8", iconvName(codePage), "?", 1);
}

bool CodePage::isValidUtf8(std::string_view bytes, std::size_t* invalidAt)
{
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must lie in, which rules
        // out overlong forms, surrogates and values beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length != 0 && size - i >= length;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            valid = k == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        }
        if (!valid) {
            if (invalidAt)
                *invalidAt = i;
            return false;
        }
        i += length;
    }
    return true;
}

char32_t CodePage::codePointAt(std::string_view utf8, std::size_t offset)
{
    const unsigned char lead = static_cast<unsigned char>(utf8[offset]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && offset + k < utf8.size(); ++k)
        value = (value << 6) | (static_cast<unsigned char>(utf8[offset + k]) & 0x3F);
    return value;
}

CodePage::ExactConversion CodePage::fromUtf8Exact(std::string_view utf8, int codePage)
{
    ExactConversion result;
    std::size_t invalidAt = 0;
    if (!isValidUtf8(utf8, &invalidAt)) {
        result.failedAt = invalidAt;
        return result;
    }
    if (codePage == 65001) {
        result.text.assign(utf8);
        return result;
    }
    iconv_t cd = openedConverter("UTF-8", iconvName(codePage));
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        result.failedAt = 0;
        return result;
    }
    // No code page takes more bytes for a character than UTF-8 does, but leave room.
    std::string out(utf8.size() + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    std::size_t written = 0;
    auto run = [&](char** from, std::size_t* fromLeft) {
        while (true) {
            char* dst = out.data() + written;
            std::size_t dstLeft = out.size() - written;
            const std::size_t rc = iconv(cd, from, fromLeft, &dst, &dstLeft);
            written = static_cast<std::size_t>(dst - out.data());
            if (rc != static_cast<std::size_t>(-1))
                return true;
            if (errno != E2BIG)
                return false;
            out.resize(2 * out.size());
        }
    };
    if (!run(&in, &inLeft))
        result.failedAt = static_cast<std::size_t>(in - utf8.data());
    else
        run(nullptr, nullptr); // the end of a stateful encoding
    if (!result.failedAt) {
        out.resize(written);
        result.text = std::move(out);
    }
    return result;
}
