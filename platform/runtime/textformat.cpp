// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/textformat.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Switches the calling thread to the C locale for as long as it lives.
class CLocaleScope
{
public:
    CLocaleScope()
    {
        // Built on first use and kept for the life of the process, so later scopes pay only for
        // the switch.
        static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        previous_ = uselocale(cLocale);
    }
    // Nested scopes unwind in reverse order, each putting back the locale it found.
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

std::string vformat(const char* format, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    // A pass of vsnprintf uses up its argument list, so measuring runs on a copy and args stays
    // fresh for the second pass.
    va_copy(copy, args);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0)
        return {};
    // The length leaves out the terminating zero: 255 characters still fit here, 256 take the
    // second pass.
    if (static_cast<std::size_t>(length) < sizeof small)
        return std::string(small, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

std::string FormatMeasure(const char* format, double value)
{
    // The limit itself already gets the marker, as does -1e12, since the sign is dropped before
    // comparing.
    if (std::isfinite(value) && std::fabs(value) < kLargestShownMagnitude)
        return FormatText(format, value);

    // Replace the conversion "%[flags][width][.precision]f" by the marker at its width.
    std::string text;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            text += *p;
            continue;
        }
        if (p[1] == '%') {
            text += '%';
            ++p;
            continue;
        }
        ++p;
        bool leftAlign = false;
        // Of the flags only '-' affects the marker; a '0' flag still pads with blanks.
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') {
            leftAlign = leftAlign || *p == '-';
            ++p;
        }
        int width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + (*p++ - '0');
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
        if (*p == 'l' || *p == 'L')
            ++p;
        std::string marker = kNoValueMarker;
        // "%8.2f m" has width 8, so five blanks precede "---"; a width of 3 or less adds none and
        // never cuts the marker.
        std::string padding(
            width > static_cast<int>(marker.size()) ? static_cast<std::size_t>(width) - marker.size() : 0, ' ');
        text += leftAlign ? marker + padding : padding + marker;
        // The loop's own step skips the conversion letter; at the terminating zero it would run
        // past the format's end.
        if (!*p)
            break;
    }
    return text;
}
