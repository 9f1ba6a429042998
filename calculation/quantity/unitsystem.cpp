// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/quantity/unitsystem.h"

// Turns a unit system into its name and back. The lookup compares with the names the first
// function returns, so both directions agree; the match is exact, including case.
std::string_view UnitSystemName(UnitSystem system)
{
    switch (system) {
    case UnitSystem::Metric:
        return "metric";
    case UnitSystem::Imperial:
        return "imperial";
    }
    return "metric";
}

std::optional<UnitSystem> UnitSystemNamed(std::string_view name)
{
    for (UnitSystem system : {UnitSystem::Metric, UnitSystem::Imperial})
        if (UnitSystemName(system) == name)
            return system;
    return std::nullopt;
}
