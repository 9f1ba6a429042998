// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <optional>
#include <string_view>

// The units the planning figures are read and written in. Inside, lengths stay millimetres
// and distances metres whatever the choice; only texts and typed inputs follow it.
enum class UnitSystem {
    Metric,   // mm, m, m/s; µm for small lengths
    Imperial, // in, ft, ft/s; mil (0.001 in) for small lengths
};

// "metric" and "imperial": the names of the command line, the task file and the JSON.
std::string_view UnitSystemName(UnitSystem system);
std::optional<UnitSystem> UnitSystemNamed(std::string_view name);
