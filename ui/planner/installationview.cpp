// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/installationview.h"

#include "ui/planner/plannerdecoding.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

// The colours of the strokes, each with a lighter one for a dark palette; the surface and the
// plumb line take the palette's text colour.
struct StrokeStyle
{
    SceneStroke stroke;
    QColor light;
    QColor dark;
    Qt::PenStyle style;
    double width;  // in line widths
    int fillAlpha; // 0: not filled
};

const StrokeStyle kStrokes[] = {
    {SceneStroke::Surface, QColor(), QColor(), Qt::SolidLine, 2, 0},
    {SceneStroke::Mounting, QColor(), QColor(), Qt::DashLine, 1, 0},
    {SceneStroke::Axis, QColor(0x55, 0x55, 0x55), QColor(0xBB, 0xBB, 0xBB), Qt::DashDotLine, 1, 0},
    {SceneStroke::FieldRay, QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9), Qt::SolidLine, 1.5, 0},
    {SceneStroke::Footprint, QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9), Qt::SolidLine, 1.5, 48},
    {SceneStroke::Target, QColor(0xD5, 0x5E, 0x00), QColor(0xF0, 0x8C, 0x40), Qt::SolidLine, 4, 96},
    {SceneStroke::Spot, QColor(0x00, 0x9E, 0x73), QColor(0x40, 0xD0, 0xA0), Qt::SolidLine, 5, 160},
};

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

const StrokeStyle& StyleOf(SceneStroke stroke)
{
    const auto* style = std::find_if(std::begin(kStrokes), std::end(kStrokes),
                                     [stroke](const StrokeStyle& s) { return s.stroke == stroke; });
    return style == std::end(kStrokes) ? kStrokes[0] : *style;
}

QColor ColourOf(SceneStroke stroke, const QPalette& palette)
{
    const StrokeStyle& style = StyleOf(stroke);
    if (!style.light.isValid())
        return palette.color(QPalette::Text);
    return IsDark(palette) ? style.dark : style.light;
}

// Where one view lands: its scene's box scaled alike on both axes and centred in the room.
class ViewMapping
{
public:
    ViewMapping(const SceneView& view, const QRectF& room)
    {
        const double width = std::max(view.highest.x - view.lowest.x, 1e-9);
        const double height = std::max(view.highest.y - view.lowest.y, 1e-9);
        scale_ = std::min(room.width() / width, room.height() / height);
        if (!std::isfinite(scale_) || scale_ <= 0)
            scale_ = 1;
        left_ = room.center().x() - (view.lowest.x + width / 2) * scale_;
        bottom_ = room.center().y() + (view.lowest.y + height / 2) * scale_;
    }

    QPointF operator()(ScenePoint p) const { return {left_ + p.x * scale_, bottom_ - p.y * scale_}; }
    double scale() const { return scale_; } // pixels per mm

private:
    double scale_ = 1;
    double left_ = 0;
    double bottom_ = 0;
};

// The painter's state for one drawing.
struct Canvas
{
    QPainter& painter;
    const QPalette& palette;
    QFont font;
    double line = 1; // the width of a thin line, and the unit of the marks' sizes
    double textHeight = 12;
    // The texts drawn so far in the view: a label moves off those it would cover.
    mutable std::vector<QRectF> placed;

    QPen pen(SceneStroke stroke) const
    {
        const StrokeStyle& style = StyleOf(stroke);
        QPen pen(ColourOf(stroke, palette), style.width * line, style.style);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }
    QColor text() const { return palette.color(QPalette::Text); }
    bool covers(const QRectF& box) const
    {
        return std::any_of(placed.begin(), placed.end(), [&box](const QRectF& p) { return p.intersects(box); });
    }
    QColor ground() const { return palette.color(QPalette::Base); }

    // A text on a ground of the base colour, so that it reads over the lines it crosses,
    // kept within the room.
    void label(const QString& words, QPointF at, ScenePlace place, const QRectF& room) const
    {
        const QFontMetricsF metrics(font, painter.device());
        const QSizeF size(metrics.horizontalAdvance(words) + 2 * line, metrics.height());
        // Clear of a camera drawn at the point, sideways.
        const double gap = 3 * line;
        const double sideGap = std::max(gap, 0.6 * textHeight);
        QPointF topLeft;
        switch (place) {
        case ScenePlace::Above:
            topLeft = {at.x() - size.width() / 2, at.y() - gap - size.height()};
            break;
        case ScenePlace::Below:
            topLeft = {at.x() - size.width() / 2, at.y() + gap};
            break;
        case ScenePlace::Left:
            topLeft = {at.x() - sideGap - size.width(), at.y() - size.height() / 2};
            break;
        case ScenePlace::Right:
            topLeft = {at.x() + sideGap, at.y() - size.height() / 2};
            break;
        }
        topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
        QRectF box(topLeft, size);
        // Off the texts already drawn: below where it stands below, else above, within the room.
        const double step = place == ScenePlace::Below ? size.height() : -size.height();
        for (int tries = 0; tries < 6 && covers(box); ++tries) {
            const QRectF moved = box.translated(0, step);
            if (moved.top() < room.top() || moved.bottom() > room.bottom())
                break;
            box = moved;
        }
        placed.push_back(box);
        QColor ground = this->ground();
        ground.setAlpha(220);
        painter.fillRect(box, ground);
        painter.setPen(text());
        painter.drawText(box, Qt::AlignCenter, words);
    }
};

// A spot is a few millimetres on a drawing of metres: drawn at least a few line widths long
// about its own centre, so that it is seen.
QLineF AtLeast(QLineF line, double least)
{
    if (line.length() >= least)
        return line;
    const QPointF centre = line.center();
    QLineF longer = line.length() > 0 ? line : QLineF(centre, centre + QPointF(1, 0));
    longer.setLength(least);
    longer.translate(centre - longer.center());
    return longer;
}

void DrawOutline(const Canvas& canvas, const ViewMapping& map, const SceneOutline& outline)
{
    QPolygonF polygon;
    for (const ScenePoint& corner : outline.corners)
        polygon << map(corner);
    if (outline.stroke == SceneStroke::Spot) {
        // As small as a spot: a box of at least the spot line's width.
        const QRectF bounds = polygon.boundingRect();
        const double least = StyleOf(SceneStroke::Spot).width * canvas.line;
        const QSizeF size(std::max(bounds.width(), least), std::max(bounds.height(), least));
        const QRectF box(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
        polygon = QPolygonF(box);
    }
    QColor fill = ColourOf(outline.stroke, canvas.palette);
    fill.setAlpha(StyleOf(outline.stroke).fillAlpha);
    canvas.painter.setBrush(fill);
    QPen pen = canvas.pen(outline.stroke);
    pen.setWidthF(std::min(pen.widthF(), 1.5 * canvas.line));
    if (outline.open) {
        canvas.painter.setPen(Qt::NoPen);
        canvas.painter.drawPolygon(polygon);
        canvas.painter.setBrush(Qt::NoBrush);
        canvas.painter.setPen(pen);
        canvas.painter.drawPolyline(polygon);
        return;
    }
    canvas.painter.setPen(pen);
    canvas.painter.drawPolygon(polygon);
    canvas.painter.setBrush(Qt::NoBrush);
}

// A small camera body with its lens towards the direction.
void DrawCamera(const Canvas& canvas, const ViewMapping& map, const SceneCamera& camera)
{
    QPainter& painter = canvas.painter;
    painter.save();
    painter.translate(map(camera.at));
    painter.rotate(-camera.directionDeg);
    const double unit = canvas.textHeight * 0.45;
    QColor body = canvas.text();
    painter.setPen(QPen(body, canvas.line));
    body.setAlpha(200);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(-2.2 * unit, -0.8 * unit, 2 * unit, 1.6 * unit), 0.3 * unit, 0.3 * unit);
    const QPolygonF lens{QPointF(-0.2 * unit, -0.45 * unit), QPointF(0.6 * unit, -0.7 * unit),
                         QPointF(0.6 * unit, 0.7 * unit), QPointF(-0.2 * unit, 0.45 * unit)};
    painter.drawPolygon(lens);
    painter.restore();
}

// A dimension: extension lines from the points, the line between them set off to the right
// of the way, ticks at its ends and its text on it, turned to read upright.
void DrawDimension(const Canvas& canvas, const ViewMapping& map, const SceneDimension& dimension, const QRectF& room)
{
    QPainter& painter = canvas.painter;
    const QPointF a = map(dimension.from);
    const QPointF b = map(dimension.to);
    const QLineF way(a, b);
    if (way.length() <= 0)
        return;
    const QPointF unit = (b - a) / way.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF offset = normal * (canvas.textHeight * 1.3 * dimension.tier - canvas.textHeight * 0.4);
    const QPointF a2 = a + offset;
    const QPointF b2 = b + offset;
    QColor colour = canvas.text();
    painter.setPen(QPen(colour, canvas.line * 0.8, Qt::SolidLine));
    painter.drawLine(a + normal * canvas.line * 2, a2 + normal * canvas.line * 3);
    painter.drawLine(b + normal * canvas.line * 2, b2 + normal * canvas.line * 3);
    painter.drawLine(a2, b2);
    const double tick = canvas.line * 3;
    const QPointF slant = (unit + normal) * tick / std::numbers::sqrt2;
    painter.drawLine(a2 - slant, a2 + slant);
    painter.drawLine(b2 - slant, b2 + slant);

    const QString words = Decoded(dimension.text);
    const QFontMetricsF metrics(canvas.font, painter.device());
    double angle = std::atan2(unit.y(), unit.x()) * 180 / std::numbers::pi;
    if (angle > 90 || angle <= -90)
        angle += 180;
    const QSizeF size(metrics.horizontalAdvance(words) + 2 * canvas.line, metrics.height());
    painter.save();
    QPointF centre = (a2 + b2) / 2;
    // Kept within the room, as far as the text's length allows.
    centre.setX(std::clamp(centre.x(), room.left() + size.height() / 2, room.right() - size.height() / 2));
    centre.setY(std::clamp(centre.y(), room.top() + size.height() / 2, room.bottom() - size.height() / 2));
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    canvas.placed.push_back(QTransform().translate(centre.x(), centre.y()).rotate(angle).mapRect(box));
    painter.fillRect(box, canvas.ground());
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, words);
    painter.restore();
}

// The scale bar at the right end of the title line: a bar of its length with its text.
void DrawScaleBar(const Canvas& canvas, const ViewMapping& map, const SceneScaleBar& bar, const QRectF& line)
{
    const double length = bar.length * map.scale();
    if (!(length > 0) || length > line.width() / 2)
        return;
    QPainter& painter = canvas.painter;
    const QString words = Decoded(bar.text);
    const double textWidth = QFontMetricsF(canvas.font, painter.device()).horizontalAdvance(words);
    painter.setPen(canvas.text());
    painter.drawText(QRectF(line.right() - textWidth, line.top(), textWidth, line.height()),
                     Qt::AlignRight | Qt::AlignVCenter, words);
    const double right = line.right() - textWidth - canvas.textHeight * 0.4;
    const double y = line.center().y();
    const double tick = canvas.textHeight * 0.25;
    painter.setPen(QPen(canvas.text(), 1.5 * canvas.line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(right - length, y), QPointF(right, y));
    painter.drawLine(QPointF(right - length, y - tick), QPointF(right - length, y + tick));
    painter.drawLine(QPointF(right, y - tick), QPointF(right, y + tick));
}

void DrawView(const Canvas& canvas, const SceneView& view, const QRectF& pane)
{
    QPainter& painter = canvas.painter;
    const double h = canvas.textHeight;
    canvas.placed.clear();
    QFont bold = canvas.font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(canvas.text());
    const QRectF titleBox(pane.left(), pane.top(), pane.width(), h * 1.2);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, Decoded(view.title));
    painter.setFont(canvas.font);

    // Room around the drawing for the dimensions (two tiers below and beside it) and the
    // labels above.
    const QRectF room = pane.adjusted(0, titleBox.height(), 0, 0);
    const QRectF drawing = room.adjusted(h * 2.6, h * 1.8, -h * 2.6, -h * 2.9);
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return;
    const ViewMapping map(view, drawing);
    DrawScaleBar(canvas, map, view.scaleBar, titleBox);

    for (const SceneOutline& outline : view.outlines)
        DrawOutline(canvas, map, outline);
    for (const SceneLine& line : view.lines) {
        painter.setPen(canvas.pen(line.stroke));
        QLineF drawn(map(line.from), map(line.to));
        if (line.stroke == SceneStroke::Spot)
            drawn = AtLeast(drawn, 3 * StyleOf(SceneStroke::Spot).width * canvas.line);
        painter.drawLine(drawn);
    }
    // The cameras over the dimensions' texts, which may come near them.
    for (const SceneDimension& dimension : view.dimensions)
        DrawDimension(canvas, map, dimension, room);
    for (const SceneCamera& camera : view.cameras)
        DrawCamera(canvas, map, camera);
    for (const SceneLabel& label : view.labels)
        canvas.label(Decoded(label.text), map(label.at), label.place, room);
}

} // namespace

InstallationView::InstallationView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("installation"));
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);
}

void InstallationView::showScene(const InstallationScene& scene, const QString& name)
{
    scene_ = scene;
    setAccessibleName(name);
    setAccessibleDescription(Decoded(scene.description));
    update();
}

void InstallationView::clearScene(const QString& emptyText, const QString& name)
{
    scene_.reset();
    emptyText_ = emptyText;
    setAccessibleName(name);
    setAccessibleDescription(emptyText);
    update();
}

void InstallationView::paint(QPainter& painter, const QRectF& area, const QPalette& palette, const QFont& font) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, palette.color(QPalette::Base));
    const QFontMetricsF metrics(font, painter.device());
    // Lines as wide as a font's stroke: thin on the screen, as thin on paper.
    const double line = std::max(1.0, metrics.height() / 14);
    const Canvas canvas{painter, palette, font, line, metrics.height(), {}};
    painter.setFont(font);
    if (!scene_) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        painter.restore();
        return;
    }
    const QRectF inner = area.adjusted(line * 6, line * 4, -line * 6, -line * 4);
    const double gap = metrics.height();
    // Side by side where the area is wide, the side view above the other where it is tall.
    if (inner.width() >= 1.4 * inner.height()) {
        const double half = (inner.width() - gap) / 2;
        DrawView(canvas, scene_->side, QRectF(inner.left(), inner.top(), half, inner.height()));
        DrawView(canvas, scene_->top, QRectF(inner.left() + half + gap, inner.top(), half, inner.height()));
    } else {
        const double half = (inner.height() - gap) / 2;
        DrawView(canvas, scene_->side, QRectF(inner.left(), inner.top(), inner.width(), half));
        DrawView(canvas, scene_->top, QRectF(inner.left(), inner.top() + half + gap, inner.width(), half));
    }
    painter.restore();
}

QSize InstallationView::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 22);
}

QSize InstallationView::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 12);
}

void InstallationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void InstallationView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
}
