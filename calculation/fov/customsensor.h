// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/customsensorinputs.h"
#include "calculation/fov/customsensorresult.h"

// Pi as the custom-sensor calculator has always used it, for degrees to radians and back.
inline constexpr double kCustomPi = 3.1415926;

// Radians as the custom-sensor results show them in degrees, with the same π as the inputs.
inline constexpr double CustomSensorDegrees(double radians)
{
    return radians * 180.0 / kCustomPi;
}

// Angles, per-pixel angles and the measured area at five distances for a sensor and lens
// that are not in the catalogue. Refuses nothing: zero divisors give non-finite values.
// A lensChoice other than CustomizedLens is the standard lens. A customized lens with a
// mode outside the four known ones, or an entered angle of 180 degrees or more, describes
// no field of view: its angles and every value built on them are NaN (the distances stay
// as entered).
CustomSensorResult CalculateCustomSensor(const CustomSensorInputs& inputs);
