// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Run on an offscreen screen of 1024 x 768 (see CMakeLists.txt): the planner fits it, every
// button and the ranked table's last column inside.

#include "ui/planner/plannerwindow.h"

#include "catalogue/catalogueloader.h"
#include "support/fakedesktop.h"
#include "support/samplecatalogue.h"
#include "ui/planner/plannerchart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Lays out the whole planner on a small screen, in both languages and with still, moving and
// compared tasks, and checks that nothing is cut off. Each case builds its own window, fills in
// the fields, runs the task, compares pairs where asked, and then measures the result. Positions
// are turned into global coordinates, so that widgets nested at different depths can be held
// against the same screen rectangle.
QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

TEST(PlannerSmallScreen, FitsA1024By768ScreenInBothLanguages)
{
    FakeDesktop desktop;
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    // The measurements mean something only at this size, so the test stops here on any other
    // screen.
    ASSERT_EQ(primary->geometry().size(), QSize(1024, 768)) << "the test runs on its own small screen";
    struct Case
    {
        Language language;
        bool moving;
        int compared;
    };
    // The last case compares four pairs in German; the others compare none and cover each language
    // with a still and a moving task.
    const Case cases[] = {
        {Language::English, false, 0}, {Language::German, false, 0}, {Language::English, true, 0},
        {Language::German, true, 0},   {Language::German, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language == Language::German ? "German" : "English") + (c.moving ? ", moving" : "")
                     + ", " + std::to_string(c.compared) + " compared");
        PlannerWindow window(SampleCatalogue(), c.language, nullptr);
        window.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.field(TaskField::Width)->setText(c.moving ? QStringLiteral("1200") : QStringLiteral("400"));
        window.field(TaskField::Height)->setText(c.moving ? QStringLiteral("100") : QStringLiteral("300"));
        window.field(TaskField::Distance)
            ->setText(c.moving || c.compared == 0 ? QStringLiteral("1.5") : QStringLiteral("0.8"));
        // The detail is filled in only for still tasks without a comparison; the moving cases give
        // a speed instead.
        if (!c.moving && c.compared == 0)
            window.field(TaskField::Detail)->setText(QStringLiteral("5"));
        if (c.moving) {
            window.movingChoice()->setChecked(true);
            window.field(TaskField::Speed)->setText(QStringLiteral("3"));
        }
        // setText() sends no Return key, so the task has to be run explicitly once every field is
        // filled.
        window.runTask();
        QTableView* pairs = window.pairsView();
        ASSERT_GT(pairs->model()->rowCount(), 0);
        // Bounded by the rows as well: with three pairs found and four asked for, three are
        // compared. Each row is made current first, because the comparison takes the selected
        // pair.
        for (int row = 0; row < c.compared && row < pairs->model()->rowCount(); ++row) {
            pairs->setCurrentIndex(pairs->model()->index(row, 0));
            window.compareSelected();
        }
        // The splitters follow the width once the window has its size.
        QTest::qWait(50);

        const QRect screen = window.screen()->availableGeometry();
        // The frame includes the title bar and borders, which have to fit on the screen too.
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << "frame " << window.frameGeometry().width() << " x " << window.frameGeometry().height();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            // Buttons hidden in the current state have no meaningful place in the layout and are
            // passed over.
            if (!button->isVisibleTo(&window))
                continue;
            EXPECT_TRUE(screen.contains(GlobalRect(button))) << button->text().toStdString();
            // A button can lie on the screen and still reach beyond the window's edge, where it
            // would be cut off, so both rectangles are checked.
            EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        }
        // The task scrolls down, never sideways: every label and field stands whole in its column.
        for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
            if (area->isVisibleTo(&window) && area->widget()) {
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
                // A hidden scroll bar alone does not prove that the content fits, since a scroll
                // area can be told never to show one. The width the content needs is therefore
                // compared with the width it has.
                EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width());
            }
        }
        // Every column of the ranked table in sight, without a horizontal scroll bar.
        const QHeaderView* header = pairs->horizontalHeader();
        // Columns can be shown in another order than the model's, so the last one in sight is
        // translated to its logical index before it is measured.
        const int last = header->logicalIndex(header->count() - 1);
        // The column's left edge plus its width gives its right edge: a column at 500 that is 80
        // wide ends at 580 and needs a viewport at least that wide.
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), pairs->viewport()->width());
        EXPECT_FALSE(pairs->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(screen.contains(GlobalRect(pairs->viewport())));
        EXPECT_TRUE(screen.contains(GlobalRect(window.chart())));
        // One pair's figures, labels and values, in sight side by side.
        if (c.compared == 0) {
            EXPECT_FALSE(window.figuresView()->horizontalScrollBar()->isVisible())
                << window.figuresView()->columnWidth(0) << " + " << window.figuresView()->columnWidth(1) << " in "
                << window.figuresView()->viewport()->width();
        }
    }
}
