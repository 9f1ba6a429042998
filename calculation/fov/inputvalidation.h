// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/customsensorinputs.h"
#include "calculation/fov/fovinputs.h"
#include "calculation/language/language.h"

#include <optional>
#include <string>

// Inputs that no calculation can use are refused before anything is computed or written:
// the windows show the message and stop their Calculate, lumaro-calc prints it and ends
// with status 2. Only the inputs the chosen calculation uses are looked at.

// The main window's inputs, with the message in the language (ANSI bytes): for a moving
// target an averaging count below 1; for a lens other than a close-up lens a distance that
// is 0 or below even after the minimum-distance rule has raised it.
std::optional<std::string> FindCatalogueInputProblem(const FovInputs& inputs, Language language);

// The custom-sensor calculator's first refused input: the field (a control of dialog 136)
// and the message that names it (English, ASCII).
struct CustomSensorInputProblem
{
    int fieldId = 0;
    std::string message;
};

// Pixel counts and pitches of 0 or below; for a standard lens the focal length and the
// distances S1 to S5, for a customized lens what its mode uses: the target distance and
// the longer dimension (mode 0), or the angle of the mode, which must lie above 0 and below
// 180 degrees, and the distances.
std::optional<CustomSensorInputProblem> FindCustomSensorInputProblem(const CustomSensorInputs& inputs);
