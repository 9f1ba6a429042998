// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QIcon>

// A small square of a compared pair's colour, beside its rank and its name in the figures.
QIcon ColourSwatch(const QColor& colour);
