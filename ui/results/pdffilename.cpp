// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/results/pdffilename.h"

#include "platform/runtime/codepage.h"

#include <string_view>

namespace {

constexpr std::size_t kMaxStemBytes = 200;
constexpr std::string_view kStandardLensMark = "* ";
constexpr std::string_view kFallbackStem = "lumaro";
// Refused in names on the file systems a PDF is often copied to (memory sticks, shares).
constexpr std::string_view kRefusedCharacters = "/\\:*?\"<>|";

bool isControl(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// UTF-8 of U+0080..U+009F, the C1 controls that undefined code-page bytes decode to.
bool isC1Control(std::string_view utf8, std::size_t at)
{
    return at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at]) == 0xC2
           && static_cast<unsigned char>(utf8[at + 1]) >= 0x80 && static_cast<unsigned char>(utf8[at + 1]) <= 0x9F;
}

// One blank between words; anything unsafe counts as a blank.
std::string cleaned(std::string_view utf8)
{
    std::string out;
    bool blankPending = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        bool blank = byte == ' ' || isControl(byte) || kRefusedCharacters.find(utf8[i]) != std::string_view::npos;
        if (isC1Control(utf8, i)) {
            blank = true;
            ++i;
        }
        if (blank) {
            blankPending = !out.empty();
            continue;
        }
        if (blankPending)
            out += ' ';
        blankPending = false;
        out += utf8[i];
    }
    return out;
}

// Cut at a character boundary, never inside a UTF-8 sequence.
void limit(std::string& utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes)
        return;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    utf8.resize(end);
    while (!utf8.empty() && utf8.back() == ' ')
        utf8.pop_back();
}

} // namespace

std::string PdfFileNameFor(const std::string& cameraText, const std::string& lensText)
{
    std::string_view lens = lensText;
    if (lens.starts_with(kStandardLensMark))
        lens.remove_prefix(kStandardLensMark.size());
    const std::string camera = cleaned(CodePage::toUtf8(cameraText));
    const std::string lensName = cleaned(CodePage::toUtf8(lens));

    std::string stem = camera;
    if (!lensName.empty())
        stem += (stem.empty() ? "" : " - ") + lensName;
    // A leading dot hides the file.
    const std::size_t start = stem.find_first_not_of(". ");
    stem = start == std::string::npos ? std::string() : stem.substr(start);
    limit(stem, kMaxStemBytes);
    if (stem.empty())
        stem = kFallbackStem;
    return stem + ".pdf";
}
