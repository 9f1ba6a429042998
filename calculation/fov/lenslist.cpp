// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/lenslist.h"

#include "catalogue/catalogue.h"
#include "platform/runtime/codepage.h"

namespace {

// True when the text ends in a 0xB0 that stands for itself, not the second byte of a
// double-byte character: removing it then leaves the rest of the text decoding as before.
bool endsWithSingleDegreeByte(const std::string& text, int multibyteCodePage)
{
    if (text.empty() || static_cast<unsigned char>(text.back()) != 0xB0)
        return false;
    const std::string whole = CodePage::toUtf8(text, multibyteCodePage);
    const std::string rest = CodePage::toUtf8(std::string_view(text).substr(0, text.size() - 1), multibyteCodePage);
    return whole.compare(0, rest.size(), rest) == 0;
}

} // namespace

std::string LensListEntryText(const std::string& lensName, LensFit fit, int multibyteCodePage)
{
    std::string text = fit == LensFit::Standard ? "* " + lensName : lensName;
    if (multibyteCodePage != 0 && endsWithSingleDegreeByte(text, multibyteCodePage)) {
        text.pop_back();
        text += CodePage::degreeSign(multibyteCodePage);
    }
    return text;
}

std::vector<LensListEntry> BuildLensListEntries(const Catalogue& catalogue, int camera, int multibyteCodePage)
{
    std::vector<LensListEntry> entries;
    if (camera < 0 || camera >= catalogue.cameraCount())
        return entries;
    for (int lens = 0; lens < catalogue.lensCount(); ++lens) {
        const LensFit fit = catalogue.fit(camera, lens);
        if (fit == LensFit::NotOffered)
            continue;
        entries.push_back({LensListEntryText(catalogue.lens(lens).name, fit, multibyteCodePage), fit, lens});
    }
    return entries;
}
