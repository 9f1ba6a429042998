// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 130, the results window of the catalogue calculation. Plain constants without
// includes, like every dialog's ids: the Qt-free core takes the grid and button ids from
// here. An id names a control of this dialog only: 1015 to 1017 are the three grids here,
// but fields and a label of the main window.
inline constexpr int kResultsWindowDialogId = 130;

namespace ResultsWindowControl {

inline constexpr int CloseButton = 1;
inline constexpr int SetupGrid = 1015;
inline constexpr int AngleGrid = 1016;
inline constexpr int DistanceGrid = 1017;
inline constexpr int PictureFrame = 1032;
inline constexpr int PrintButton = 1040;
inline constexpr int ClipboardButton = 1041;

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {
    CloseButton, SetupGrid, AngleGrid, DistanceGrid, PictureFrame, PrintButton, ClipboardButton,
};

} // namespace ResultsWindowControl
