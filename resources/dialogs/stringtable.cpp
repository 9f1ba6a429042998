// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/dialogs/stringtable.h"

const char* StringTable::get(int id)
{
    switch (id) {
    case InfoMenuEntry:
        return "&Info";
    }
    return "";
}
