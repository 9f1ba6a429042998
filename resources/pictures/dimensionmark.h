// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Dimension marks as on a technical drawing: extension lines from the measured edge, a
// line with an arrowhead at each end, and the letter beside it.
class DimensionMark
{
public:
    // The edge from edgeStart to edgeEnd is measured by a line from lineStart to lineEnd
    // (parallel to it, outside the object); the label stands beyond the line's middle,
    // away from the edge.
    static void draw(QPainter& painter, QPointF edgeStart, QPointF edgeEnd, QPointF lineStart, QPointF lineEnd,
                     const QString& label, const QFont& font);

    // An arrowhead whose tip is at `tip`, pointing away from `from`.
    static void arrowHead(QPainter& painter, QPointF tip, QPointF from, double length);

    // Draws text so that its box lies just beyond `anchor` in `direction` (any length).
    static void label(QPainter& painter, QPointF anchor, QPointF direction, const QString& text, const QFont& font,
                      const QColor& colour, double gap = 2.0);
};
