// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/streamedoutput.h"

#include "cli/standardoutput.h"

#include <string_view>

namespace {

// The lead byte of U+0080 to U+009F, which the terminal escaping reads with the next byte.
constexpr char kC1Lead = '\xC2';

} // namespace

StreamedOutput::StreamedOutput(int descriptor, std::size_t pieceSize)
    : descriptor_(descriptor)
    , pieceSize_(pieceSize)
{
}

bool StreamedOutput::finish(std::string& error)
{
    writeHeld(true);
    error = error_;
    return !failed_;
}

StreamedOutput::int_type StreamedOutput::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        const char byte = traits_type::to_char_type(c);
        xsputn(&byte, 1);
    }
    return traits_type::not_eof(c);
}

std::streamsize StreamedOutput::xsputn(const char* text, std::streamsize count)
{
    if (!failed_) {
        held_.append(text, static_cast<std::size_t>(count));
        if (held_.size() >= pieceSize_)
            writeHeld(false);
    }
    return count;
}

void StreamedOutput::writeHeld(bool last)
{
    if (failed_ || held_.empty())
        return;
    // A lead byte at the end waits for the byte after it.
    const bool keepLead = !last && held_.back() == kC1Lead;
    const std::string_view piece(held_.data(), held_.size() - (keepLead ? 1 : 0));
    if (!WriteStandardOutput(descriptor_, piece, error_)) {
        failed_ = true;
        held_.clear();
        held_.shrink_to_fit();
        return;
    }
    held_.erase(0, piece.size());
}
