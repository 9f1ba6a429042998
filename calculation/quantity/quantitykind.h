// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// What a planning number measures, which decides its unit in each unit system and how many
// digits it shows. The base unit is what the calculations hold; the JSON keeps it too.
enum class QuantityKind {
    Length,      // mm: sizes on the target (mm, in)
    SmallLength, // mm: pixels, gaps, pitches (mm or µm, in or mil)
    Distance,    // m: along the line of sight (m, ft)
    Angle,       // degrees
    SmallAngle,  // mrad
    Ratio,       // distance over size, "417:1"
    Frequency,   // Hz
    Speed,       // m/s (m/s, ft/s)
    Temperature, // °C (°C, °F): the only kind whose units differ by an offset too
    Count,       // a whole number of pixels, readings or cameras
    Number,      // a plain ratio of two like things, "1.58"
    Percentage,  // a share from 0 to 1, shown in per cent
    Flag,        // yes or no: the JSON's true and false, shown nowhere else
    Text,        // words, not a number
};
