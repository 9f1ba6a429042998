// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 137, the results window of the custom-sensor calculator. Plain constants without
// includes, like every dialog's ids. An id names a control of this dialog only: 1025 to
// 1027 are result fields here, but input fields of the calculator.
inline constexpr int kCustomSensorResultsDialogId = 137;

namespace CustomSensorResultsControl {

inline constexpr int CloseButton = 2;
inline constexpr int ResultGrid = 1011;
inline constexpr int HfovField = 1025;
inline constexpr int VfovField = 1026;
inline constexpr int DfovField = 1027;
inline constexpr int IfovHField = 1032;
inline constexpr int IfovVField = 1033;

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {
    CloseButton, ResultGrid, HfovField, VfovField, DfovField, IfovHField, IfovVField,
};

} // namespace CustomSensorResultsControl
