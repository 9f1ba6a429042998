// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

// Dialog 100, the About box. Plain constants without includes, like every dialog's ids.
inline constexpr int kAboutBoxDialogId = 100;

namespace AboutBoxControl {

inline constexpr int OkButton = 1;

// Every id above, so that a test can find each in the template.
inline constexpr int AllIds[] = {OkButton};

} // namespace AboutBoxControl
