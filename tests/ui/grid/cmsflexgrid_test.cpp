// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/templatedialog.h"
#include "resources/dialogs/dialog130ids.h"
#include "ui/grid/cmsflexgrid.h"
#include "ui/grid/flexgridcontrol.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid shaped like the results window's distance grid.
constexpr int kGrid = ResultsWindowControl::DistanceGrid;

// Seven rows and four columns, the first of each fixed. The button is a tab stop listed after the
// grid, which gives the Tab test somewhere to go.
DialogTemplate gridTemplate()
{
    DialogTemplate t;
    t.caption = "Grid";
    t.width = 300;
    t.height = 100;
    t.controls = {{.id = kGrid,
                   .kind = ControlTemplate::Kind::Grid,
                   .x = 7,
                   .y = 7,
                   .width = 280,
                   .height = 80,
                   .style = ControlTemplate::TabStop,
                   .rows = 7,
                   .columns = 4,
                   .fixedRows = 1,
                   .fixedColumns = 1},
                  {.id = 1,
                   .kind = ControlTemplate::Kind::PushButton,
                   .x = 7,
                   .y = 88,
                   .width = 50,
                   .height = 10,
                   .text = "OK",
                   .style = ControlTemplate::TabStop}};
    return t;
}

// The grid works on a control owned by the dialog, so the dialog is declared first and outlives
// it.
class GridTest : public ::testing::Test
{
protected:
    GridTest()
        : dialog(gridTemplate())
    {
        grid.bind(dialog, kGrid);
    }
    TemplateDialog dialog;
    CMSFlexGrid grid;
};

} // namespace

TEST_F(GridTest, TakesItsShapeFromTheTemplate)
{
    ASSERT_TRUE(grid.isBound());
    EXPECT_EQ(grid.GetRows(), 7);
    EXPECT_EQ(grid.GetCols(), 4);
}

// \xF6 and \xB0 are single bytes that the control shows as ö and °. Reading returns the original
// bytes with their trailing blanks, and a cell never written reads as empty.
TEST_F(GridTest, CellsHoldBytesAndShowThemDecoded)
{
    grid.SetTextMatrix(2, 0, "Messfeldh\xF6he H ");
    grid.SetTextMatrix(0, 1, "28.65 \xB0        ");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "Messfeldh\xF6he H ");
    EXPECT_EQ(grid.control()->item(2, 0)->text(), QStringLiteral("Messfeldhöhe H "));
    EXPECT_EQ(grid.control()->item(0, 1)->text(), QStringLiteral("28.65 °        "));
    EXPECT_EQ(grid.GetTextMatrix(6, 3), "");
}

// Widths are given in twips and converted to pixels for the control. Zero hides the column
// instead, and a later width shows it again.
TEST_F(GridTest, WidthZeroHidesAColumnButKeepsItsCells)
{
    grid.SetTextMatrix(1, 2, "12.0 mm    ");
    grid.SetColWidth(2, 0);
    EXPECT_TRUE(grid.control()->isColumnHidden(2));
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "12.0 mm    ");
    grid.SetColWidth(2, 1500);
    EXPECT_FALSE(grid.control()->isColumnHidden(2));
    EXPECT_EQ(grid.GetColWidth(2), 1500);
    EXPECT_EQ(grid.control()->columnWidth(2), grid.control()->twipsToPixels(1500));
}

// With four rows left, row 3 is the last that fits, while cell (6, 3) is lost. Growing back to 7
// by 4 gives an empty cell there, not the old text, and it can be written at once.
TEST_F(GridTest, CountChangesKeepCellsThatStillFitAndDropTheOthers)
{
    grid.SetTextMatrix(3, 1, "kept");
    grid.SetTextMatrix(6, 3, "dropped");
    grid.SetRows(4);
    grid.SetCols(3);
    EXPECT_EQ(grid.GetTextMatrix(3, 1), "kept");
    grid.SetRows(7);
    grid.SetCols(4);
    EXPECT_EQ(grid.GetTextMatrix(6, 3), "");
    grid.SetTextMatrix(6, 3, "shown at once");
    EXPECT_EQ(grid.GetTextMatrix(6, 3), "shown at once");
}

// A Qt table by default uses Tab to move between its cells, whereas here it must leave the grid.
// The window is activated first because hasFocus() is true only in the active window.
TEST_F(GridTest, TabMovesOnToTheNextControl)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    grid.control()->setFocus();
    QTest::keyClick(grid.control(), Qt::Key_Tab);
    EXPECT_TRUE(dialog.control(1)->hasFocus());
}
