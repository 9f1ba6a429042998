// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/groupboxcontrol.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <cstdint>

namespace {

// Below the 96 rows from which Qt's raster engine splits a fill across threads.
constexpr int kBandRows = 64;

// Where the Fusion style reads its group box frame from.
const QString kFusionFrame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// A value's bytes in memory order, each as two hex digits low nibble first, as Qt writes
// the numbers of a pixmap cache key.
template <typename Value>
QString keyDigits(Value value)
{
    constexpr char digits[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    QString text;
    for (std::size_t i = 0; i < sizeof value; ++i)
        text.append(QLatin1Char(digits[bytes[i] & 0xF])).append(QLatin1Char(digits[bytes[i] >> 4]));
    return text;
}

void cacheFusionFrame(const QStyle& style)
{
    if (style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    static const QString key = GroupBoxControl::loadedPixmapKey(kFusionFrame);
    QPixmap cached;
    if (key.isEmpty() || QPixmapCache::find(key, &cached))
        return;
    // Only the built-in reader: no plugin is asked, none is loaded.
    QImageReader reader(kFusionFrame, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage frame = reader.read();
    if (!frame.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(frame));
}

} // namespace

GroupBoxControl::GroupBoxControl(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

QString GroupBoxControl::loadedPixmapKey(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (!file.exists())
        return {};
    // The path, the last change in seconds, the size and the pixel type of a plain pixmap
    // (0). Should a later Qt make its key otherwise, the frame is just read twice.
    return QLatin1String("qt_pixmap") + file.absoluteFilePath()
           + keyDigits(static_cast<std::uint32_t>(file.lastModified().toSecsSinceEpoch()))
           + keyDigits(static_cast<std::uint64_t>(file.size())) + keyDigits(std::uint32_t{0});
}

void GroupBoxControl::paintEvent(QPaintEvent* event)
{
    cacheFusionFrame(*style());
    // What QGroupBox::paintEvent() paints, a band at a time.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect area = event->rect();
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        QStylePainter painter(this);
        painter.setClipRect(QRect(area.left(), top, area.width(), kBandRows) & area);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
}
