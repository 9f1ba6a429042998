// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/password/sodiumlibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SodiumLibrary::Functions> open()
{
    // Never closed: the functions are kept for the process's life.
    void* library = dlopen(LUMARO_SODIUM_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    decltype(&sodium_init) init = nullptr;
    SodiumLibrary::Functions functions{};
    // sodium_init() fails only without a random source.
    if (!resolve(library, "sodium_init", init) || !resolve(library, "crypto_pwhash_str", functions.hash)
        || !resolve(library, "crypto_pwhash_str_verify", functions.verify) || init() < 0)
        return std::nullopt;
    return functions;
}

} // namespace

const SodiumLibrary::Functions* SodiumLibrary::functions()
{
    static const std::optional<Functions> opened = open();
    return opened ? &*opened : nullptr;
}
