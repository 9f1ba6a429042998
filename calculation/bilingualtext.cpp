/*
 * Converts the chosen language's UTF-8 text anew on every call, keeping nothing.
 */
#include "calculation/bilingualtext.h"

#include "platform/runtime/codepage.h"

std::string BilingualText::ansi(Language language) const
{
    return CodePage::fromUtf8(utf8(language));
}
