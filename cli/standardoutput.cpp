// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/standardoutput.h"

#include "platform/runtime/textformat.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Writes a whole text to a descriptor and makes control characters visible when that descriptor is
// a terminal. WriteStandardOutput asks isatty, passes the text through EscapedForTerminal if
// needed and then writes until nothing is left.
std::string EscapedForTerminal(std::string_view utf8)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const unsigned char next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
            shown += FormatText("\\x%02x", c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            shown += FormatText("\\u%04x", next);
            ++i;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

bool WriteStandardOutput(int descriptor, std::string_view text, std::string& error)
{
    const std::string escaped = isatty(descriptor) ? EscapedForTerminal(text) : std::string();
    // The view points into escaped, which must therefore outlive the loop.
    std::string_view left = escaped.empty() ? text : std::string_view(escaped);
    while (!left.empty()) {
        const ssize_t written = write(descriptor, left.data(), left.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as a failure, since retrying could loop forever; errno has a
        // meaning only for a negative result.
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
