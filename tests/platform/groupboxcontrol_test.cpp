// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/groupboxcontrol.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

const QString kFusionFrame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

struct GroupBoxCase
{
    const char* title;
    QSize size;
    bool enabled;
};

// Taller than a band and shorter than one, without a title (the frame starts higher), and
// greyed out.
const GroupBoxCase kGroupBoxes[] = {
    {"Optische Berechnung", {282, 328}, true},
    {"Kurz", {200, 40}, true},
    {"", {150, 200}, true},
    {"Optische Berechnung", {282, 328}, false},
};

template <typename Box>
QImage painted(const GroupBoxCase& c)
{
    QWidget dialog;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    dialog.setFont(font);
    Box box(QString::fromUtf8(c.title), &dialog);
    box.resize(c.size);
    box.setEnabled(c.enabled);
    return box.grab().toImage();
}

TEST(GroupBoxControl, PaintsExactlyAsAQGroupBox)
{
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    for (const GroupBoxCase& c : kGroupBoxes) {
        SCOPED_TRACE(c.title);
        SCOPED_TRACE(c.size.height());
        // Each from a cache without the frame: Qt's own read of it against the one read ahead.
        QPixmapCache::clear();
        const QImage plain = painted<QGroupBox>(c);
        QPixmapCache::clear();
        const QImage banded = painted<GroupBoxControl>(c);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(banded, plain);
    }
}

// The frame read ahead lies where Qt's own load of the file looks first, so Fusion never
// reads the file itself.
TEST(GroupBoxControl, FrameReadAheadIsWhatQtLoadsFromTheFile)
{
    QPixmapCache::clear();
    painted<GroupBoxControl>(kGroupBoxes[0]);
    QPixmap readAhead;
    ASSERT_TRUE(QPixmapCache::find(GroupBoxControl::loadedPixmapKey(kFusionFrame), &readAhead));
    const QPixmap loaded(kFusionFrame);
    EXPECT_EQ(loaded.cacheKey(), readAhead.cacheKey());
    EXPECT_TRUE(GroupBoxControl::loadedPixmapKey(QStringLiteral(":/no/such/picture.png")).isEmpty());
}

} // namespace
