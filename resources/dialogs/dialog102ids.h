// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 102, the main window. Plain constants without includes, like every dialog's ids.
// An id names a control of this dialog only: 1015 to 1017 are the speed and averaging
// fields and the speed label here, but the three grids of the results window.
inline constexpr int kMainWindowDialogId = 102;

namespace MainWindowControl {

inline constexpr int CameraList = 1000;
inline constexpr int CameraLabel = 1001;
inline constexpr int LensLabel = 1002;
inline constexpr int LensList = 1003;
inline constexpr int PixelGrid = 1004;
inline constexpr int LensGrid = 1005;
inline constexpr int DistanceS1Field = 1006;
inline constexpr int DistanceS2Field = 1007;
inline constexpr int DistanceS3Field = 1008;
inline constexpr int DistanceS1Label = 1009;
inline constexpr int DistanceS2Label = 1010;
inline constexpr int DistanceS3Label = 1011;
inline constexpr int CalculateButton = 1012;
inline constexpr int LanguageButton = 1013;
inline constexpr int ExitButton = 1014;
inline constexpr int SpeedField = 1015;
inline constexpr int AveragingField = 1016;
inline constexpr int SpeedLabel = 1017;
inline constexpr int AveragingLabel = 1018;
inline constexpr int CalculationGroup = 1031;
inline constexpr int StationaryRadio = 1033; // first of the target's radio group
inline constexpr int MovingRadio = 1034;
// Opens the planner; last in the tab order.
inline constexpr int PlannerButton = 1035;

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {
    CameraList,      CameraLabel,      LensLabel,       LensList,        PixelGrid,       LensGrid,
    DistanceS1Field, DistanceS2Field,  DistanceS3Field, DistanceS1Label, DistanceS2Label, DistanceS3Label,
    CalculateButton, LanguageButton,   ExitButton,      SpeedField,      AveragingField,  SpeedLabel,
    AveragingLabel,  CalculationGroup, StationaryRadio, MovingRadio,     PlannerButton,
};

} // namespace MainWindowControl
