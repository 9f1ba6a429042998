// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/fontconfigwarmup.h"

#include <dlfcn.h>

namespace {

using InitFunction = int (*)();

// Qt's GUI library brings fontconfig with it; looked up by name, since the program itself
// neither links nor compiles against it.
InitFunction fontConfigInit()
{
    return reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    if (const InitFunction init = fontConfigInit())
        loader_ = std::thread(init);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (loader_.joinable())
        loader_.join();
}
