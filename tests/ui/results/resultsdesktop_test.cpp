// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "fakedesktop.h"
#include "fakeprintdialog.h"
#include "resultsfill.h"

#include "calculation/fov/calculaterequest.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogueloader.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/pictures/illustration.h"
#include "ui/grid/flexgridcontrol.h"
#include "ui/results/resultswindow.h"

#include <QAccessible>
#include <QFrame>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace Id = ResultsWindowControl;

// The catalogue and the lens list are static, so the sample file is read once per test program and
// the pointer to the first lens stays valid after the function returns. The sample file has to
// load and give at least one lens entry.
CalculateRequest SampleRequest()
{
    // Held by value, because the result object that LoadCatalogue returns is gone at the end of
    // this statement.
    static const Catalogue catalogue = *LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt").catalogue;
    static const std::vector<LensListEntry> lenses = BuildLensListEntries(catalogue, 0, 0);
    return BuildCalculateRequest(catalogue, 0, &lenses.front(), Language::English, 0);
}

class ResultsDesktopTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a filled,
    // exposed window.
    void SetUp() override
    {
        ResultsFill::setCreationWidths(window);
        ResultsFill(window, {}).run(SampleRequest());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Searches the children of the control with this dialog id; null when it holds no grid.
    FlexGridControl* grid(int id) const { return window.control(id)->findChild<FlexGridControl*>(); }

    // Declared before the window, so the fake desktop is there when the window is built and is
    // destroyed after it.
    FakeDesktop desktop;
    ResultsWindow window{nullptr};
};

// A screen reader reads "Target Width B, 1.00 m: 435.2 mm"; no cell offers an action.
TEST_F(ResultsDesktopTest, GridsReadAsTablesHeadedByTheirLabelCells)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid(Id::DistanceGrid));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Areas by distance");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The label column and the row of distances count as headers, not as data: cell (0, 0) is the
    // first value, 435.2 mm, under 1.00 m.
    ASSERT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->rowDescription(0), "Target Width B");
    EXPECT_EQ(cells->columnDescription(0), "1.00 m");
    QAccessibleInterface* cell = cells->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "435.2 mm");
    EXPECT_EQ(cell->actionInterface(), nullptr);
    const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->rowHeaderCells();
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads.front()->text(QAccessible::Name), "Target Width B");
    EXPECT_EQ(heads.front()->role(), QAccessible::RowHeader);
    // Every row has its header: empty rows (the frequency of a stationary target) are left out.
    for (int id : {Id::SetupGrid, Id::AngleGrid, Id::DistanceGrid}) {
        QAccessibleTableInterface* read = QAccessible::queryAccessibleInterface(grid(id))->tableInterface();
        for (int row = 0; row < read->rowCount(); ++row)
            EXPECT_FALSE(read->rowDescription(row).isEmpty()) << id << " row " << row;
    }
    auto* frame = window.controlAs<QFrame>(Id::PictureFrame);
    EXPECT_EQ(frame->accessibleName(), "Illustration of the measuring geometry");
    // Only the beginning is compared, so the wording after the first angle is left open.
    EXPECT_TRUE(frame->accessibleDescription().startsWith("Area camera, landscape: field of view 24.55 "))
        << frame->accessibleDescription().toStdString();
}

TEST_F(ResultsDesktopTest, CtrlCCopiesAsClipboardDoesAndCtrlPPrintsAsPrintDoes)
{
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(desktop.clipboard.rfind("Camera \t", 0), 0u) << desktop.clipboard;
    FakePrintDialog dialog;
    // A refused dialog still counts the run but returns no device, so runs == 1 shows that the key
    // reached the dialog without anything being printed.
    dialog.accept = false;
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialog.runs, 1);
}

// Drawn anew at twice the pixels, in the same layout: not a scaled copy of the picture at 1.
TEST(IllustrationAtScale, HasTwiceThePixelsAndTheSameDrawing)
{
    const QImage one = Illustration::load(Illustration::AreaSensor, PictureOrientation::Landscape, 1.0);
    const QImage two = Illustration::load(Illustration::AreaSensor, PictureOrientation::Landscape, 2.0);
    ASSERT_EQ(two.size(), one.size() * 2);
    // The device-independent size is the pixel size divided by the device pixel ratio, so this
    // holds only if the picture carries a ratio of 2.
    EXPECT_EQ(two.deviceIndependentSize(), QSizeF(one.size()));
    // The same drawing: shrunk back, it is the picture at 1, within anti-aliasing.
    const QImage back =
        two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    long long difference = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The mean difference per colour channel on the 0 to 255 scale: a pixel off by 10, 20 and 30
    // adds 60 to the sum and counts as 20. The limit of 12 is just under 5 percent.
    const double perPixel = static_cast<double>(difference) / (one.width() * one.height() * 3);
    EXPECT_LT(perPixel, 12.0);
    // Not a copy scaled up: its edges are sharper than the picture at 1 blown up.
    const QImage blownUp =
        one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            differing += two.pixel(x, y) != blownUp.pixel(x, y);
    // More than one pixel in 50 must differ: for a picture of 200 x 100 pixels, over 400 of 20000.
    EXPECT_GT(differing, two.width() * two.height() / 50);
}

} // namespace
