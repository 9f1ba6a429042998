// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 136, the custom-sensor calculator. Plain constants without includes, like every
// dialog's ids. An id names a control of this dialog only: 1004 and 1005 are the pixel
// numbers here, but the pixel and lens grids of the main window.
inline constexpr int kCustomSensorDialogId = 136;

namespace CustomSensorControl {

inline constexpr int StandardLensRadio = 1000; // first of the lens radio group
inline constexpr int CustomizedLensRadio = 1002;
inline constexpr int PixelsHField = 1004;
inline constexpr int PixelsVField = 1005;
inline constexpr int PixelWidthField = 1006;
inline constexpr int PixelHeightField = 1007;
inline constexpr int PitchHField = 1008;
inline constexpr int PitchVField = 1009;
inline constexpr int FocalLengthField = 1010;
inline constexpr int CalculateButton = 1012;
inline constexpr int DistanceS1Field = 1014;
inline constexpr int DistanceS2Field = 1015;
inline constexpr int DistanceS3Field = 1016;
inline constexpr int DistanceS4Field = 1017;
inline constexpr int DistanceS5Field = 1018;
inline constexpr int LongerDimensionModeRadio = 1019; // first of the mode radio group
inline constexpr int HorizontalFovModeRadio = 1020;
inline constexpr int VerticalFovModeRadio = 1021;
inline constexpr int DiagonalFovModeRadio = 1022;
inline constexpr int TargetDistanceField = 1023;
inline constexpr int LongerDimensionField = 1024;
inline constexpr int HfovField = 1025;
inline constexpr int VfovField = 1026;
inline constexpr int DfovField = 1027;
inline constexpr int ExitButton = 1036;

// The distances S1 to S5 and the modes, in order.
inline constexpr int DistanceFields[] = {
    DistanceS1Field, DistanceS2Field, DistanceS3Field, DistanceS4Field, DistanceS5Field,
};
inline constexpr int ModeRadios[] = {
    LongerDimensionModeRadio,
    HorizontalFovModeRadio,
    VerticalFovModeRadio,
    DiagonalFovModeRadio,
};

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {
    StandardLensRadio,
    CustomizedLensRadio,
    PixelsHField,
    PixelsVField,
    PixelWidthField,
    PixelHeightField,
    PitchHField,
    PitchVField,
    FocalLengthField,
    CalculateButton,
    DistanceS1Field,
    DistanceS2Field,
    DistanceS3Field,
    DistanceS4Field,
    DistanceS5Field,
    LongerDimensionModeRadio,
    HorizontalFovModeRadio,
    VerticalFovModeRadio,
    DiagonalFovModeRadio,
    TargetDistanceField,
    LongerDimensionField,
    HfovField,
    VfovField,
    DfovField,
    ExitButton,
};

} // namespace CustomSensorControl
