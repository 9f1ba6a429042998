// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// Standard output as a stream buffer that writes in large pieces as it fills, so that a long
// answer (the finder's on a large catalogue) is never whole in memory, while a short one
// still goes out at the end in one piece. Each piece goes out by WriteStandardOutput(),
// escaped for a terminal; a piece never ends between the two bytes of a character that the
// escaping reads together. After a failed write the rest is dropped and the first failure
// kept for finish().
class StreamedOutput : public std::streambuf
{
public:
    static constexpr std::size_t kPieceSize = std::size_t(1) << 20;

    explicit StreamedOutput(int descriptor, std::size_t pieceSize = kPieceSize);

    // Writes what is still held. False when any write failed; error says why.
    bool finish(std::string& error);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    void writeHeld(bool last);

    int descriptor_;
    std::size_t pieceSize_;
    std::string held_;
    bool failed_ = false;
    std::string error_;
};
