// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

class QWidget;

// At start: an unknown LUMARO_CODEPAGE setting is told once in a message box, and the
// program goes on with code page 1252. Nothing is shown for an unset, empty or known one.
void ReportUnknownCodePageSetting(QWidget* parent = nullptr);
