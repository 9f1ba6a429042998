// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/texttable.h"

#include <string>
#include <vector>

using TextMatrix = std::vector<std::vector<std::string>>;

// One grid as text: every cell followed by a TAB, the last one too, and one LF per row.
std::string GridText(const TextMatrix& cells);

// The results window's clipboard text: the setup, angle and distance grids in that order,
// an empty line after the first two blocks, nothing after the last. LF only, never CR;
// the bytes are the cells' bytes unchanged.
std::string BuildClipboardText(const TextMatrix& setup, const TextMatrix& angle, const TextMatrix& distance);
std::string BuildClipboardText(const TextTable& setup, const TextTable& angle, const TextTable& distance);
