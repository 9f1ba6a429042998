// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "resources/pictures/dimensionmark.h"

#include "resources/pictures/picturestyle.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// In pixels, except where said.
constexpr double kArrowLength = 6.0;
constexpr double kArrowHalfWidth = 0.36;       // of the arrow's length
constexpr double kLongestArrowShare = 0.34;    // of a dimension line with arrows inside
constexpr double kShortestInsideArrows = 10.0; // shorter lines get their arrows outside
constexpr double kOutsideArrowLength = 4.8;
constexpr double kOutsideLineReach = 9.6;   // how far the line runs on past each end
constexpr double kExtensionGap = 2.0;       // between the object and an extension line
constexpr double kExtensionOvershoot = 3.0; // extension lines run a little past the line
constexpr double kExtensionWeight = 0.8;    // of the dimension line's weight
constexpr double kLabelGap = 3.0;
constexpr double kHaloWidth = 3.0;

QPointF unit(QPointF vector)
{
    const double length = std::hypot(vector.x(), vector.y());
    return length > 0 ? vector / length : QPointF();
}

} // namespace

void DimensionMark::draw(QPainter& painter, QPointF edgeStart, QPointF edgeEnd, QPointF lineStart, QPointF lineEnd,
                         const QString& text, const QFont& font)
{
    painter.save();
    painter.setPen(
        QPen(PictureStyle::ink, PictureStyle::dimensionWidth * kExtensionWeight, Qt::SolidLine, Qt::FlatCap));
    const QPointF outStart = unit(lineStart - edgeStart);
    const QPointF outEnd = unit(lineEnd - edgeEnd);
    painter.drawLine(QLineF(edgeStart + outStart * kExtensionGap, lineStart + outStart * kExtensionOvershoot));
    painter.drawLine(QLineF(edgeEnd + outEnd * kExtensionGap, lineEnd + outEnd * kExtensionOvershoot));

    painter.setPen(QPen(PictureStyle::ink, PictureStyle::dimensionWidth, Qt::SolidLine, Qt::FlatCap));
    const QPointF along = unit(lineEnd - lineStart);
    const double length = QLineF(lineStart, lineEnd).length();
    if (length >= kShortestInsideArrows) {
        const double arrowLength = std::min(kArrowLength, length * kLongestArrowShare);
        painter.drawLine(QLineF(lineStart + along * arrowLength * 0.5, lineEnd - along * arrowLength * 0.5));
        arrowHead(painter, lineStart, lineEnd, arrowLength);
        arrowHead(painter, lineEnd, lineStart, arrowLength);
    } else {
        // Too short for arrows inside: they point inwards from outside, as on a drawing.
        painter.drawLine(QLineF(lineStart - along * kOutsideLineReach, lineEnd + along * kOutsideLineReach));
        arrowHead(painter, lineStart, lineStart - along, kOutsideArrowLength);
        arrowHead(painter, lineEnd, lineEnd + along, kOutsideArrowLength);
    }
    painter.restore();

    const QPointF middle = (lineStart + lineEnd) / 2;
    const QPointF away = unit(outStart + outEnd);
    label(painter, middle, away, text, font, PictureStyle::ink, kLabelGap);
}

void DimensionMark::arrowHead(QPainter& painter, QPointF tip, QPointF from, double length)
{
    const QPointF back = unit(from - tip);
    const QPointF side(-back.y(), back.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back * length + side * length * kArrowHalfWidth);
    head.lineTo(tip + back * length - side * length * kArrowHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

void DimensionMark::label(QPainter& painter, QPointF anchor, QPointF direction, const QString& text, const QFont& font,
                          const QColor& colour, double gap)
{
    const QFontMetricsF metrics(font);
    // The visible letters, not the line box, decide how close the text may come.
    const QRectF ink = metrics.tightBoundingRect(text);
    const QPointF toward = unit(direction);
    const double reach = std::abs(toward.x()) * ink.width() / 2 + std::abs(toward.y()) * ink.height() / 2;
    const QPointF centre = anchor + toward * (reach + gap);
    const QPointF baseline = centre - ink.center();
    // A white halo keeps the letters readable where they cross lines or the image.
    QPainterPath outline;
    outline.addText(baseline, font, text);
    painter.save();
    painter.strokePath(outline,
                       QPen(QColor(255, 255, 255, 230), kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    painter.restore();
}
