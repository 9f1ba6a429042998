// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/language.h"

#include <cstdint>
#include <string>

// The value texts of the results window's grids and of the Calculate messages, as ANSI bytes.
// A value without a finite number shows the marker of FormatMeasure in place of the number.

// Close-up lenses show no angles: every angle cell holds seven blanks.
inline constexpr const char* kCloseUpAngleText = "       ";

// The angle in degrees with two decimals, the degree sign of the multibyte code page
// (0: the single byte 0xB0; a code page without one: nothing) and eight blanks.
std::string AngleText(double radians, int multibyteCodePage);
// Column 1 of the angle grid: the angle text, or the blanks of a close-up lens.
std::string AngleCellText(double radians, bool closeUp, int multibyteCodePage);

// Distance grid row 0: metres with two decimals, or the close-up working distance in mm.
std::string DistanceRowText(float distanceMm, bool closeUp);
// Distance grid rows 1 to 6: millimetres, one decimal (two for a close-up lens).
std::string SizeText(double millimetres, bool closeUp);

// Setup grid, row 2 column 1 of a moving target, and row 3 column 1.
std::string MovingTargetText(float speed, Language language);
std::string FrequencyText(double measuringFrequency, float maxFrequency, std::int32_t averaging, Language language);

// The minimum-distance message and the text written back into the distance field.
std::string MinimumDistanceMessage(float minDistance, Language language);
std::string CorrectedDistanceFieldText(float minDistance);
