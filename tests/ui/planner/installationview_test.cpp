// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/installationview.h"

#include "catalogue/catalogueloader.h"
#include "platform/desktop/programsettings.h"
#include "support/fakedesktop.h"
#include "support/samplecatalogue.h"
#include "support/temporaryfolder.h"
#include "ui/planner/plannerchart.h"
#include "ui/planner/plannerwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a real planner window built on the sample catalogue and checks the installation drawing
// as a user meets it: in words for a screen reader, in painted pixels, in the tab order and after
// a choice in the table. Tests type a task through enter() or enterTask(), which go through the
// same key events as a user, and then read the outcome back with description() or rendered(). The
// fixture redirects the settings into a temporary folder before the window is built, and gives the
// variable its earlier value after the window is gone. The window must be exposed first, since
// focus, layout and visibility depend on it.
class InstallationViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        // Set before the settings are reopened and the window is built, so that neither starts
        // from the configuration of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.filePath("config").string()));
        ProgramSettings::reopen();
        window =
            std::make_unique<PlannerWindow>(SampleCatalogue(), Language::English, [](const MainWindowHandover&) {});
        window->present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // Destroyed here rather than with the members, so whatever the window does on closing
        // happens before the variable gets its earlier value again.
        window.reset();
        ProgramSettings::reopen();
        qputenv("XDG_CONFIG_HOME", previous_);
    }

    void enter(TaskField id, const QString& text)
    {
        // Selecting the old text first makes the typed text replace it rather than join it. Return
        // ends the entry, and the tests read the results straight afterwards without waiting.
        QLineEdit* edit = window->field(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void enterTask()
    {
        // The distance of 1 is what the expected texts build on: 1.00 m facing the target, 0.866 m
        // of height at a tilt of 30 degrees.
        enter(TaskField::Width, "400");
        enter(TaskField::Height, "300");
        enter(TaskField::Distance, "1");
    }

    QString description() const { return window->installationView()->accessibleDescription(); }

    // The drawing as the widget paints it, at the device pixel ratio given.
    QImage rendered(double ratio) const
    {
        InstallationView* view = window->installationView();
        // The image is sized in device pixels, while the painter works in logical units once the
        // ratio is set. A view of 300 x 200 at ratio 2 gives an image of 600 x 400, still painted
        // through a rectangle of 300 x 200.
        QImage image(view->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds uninitialised memory. Starting transparent also means that a spot the
        // view leaves unpainted cannot pass for an opaque ground colour.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view->paint(painter, QRectF(QPointF(0, 0), QSizeF(view->size())));
        return image;
    }

    FakeDesktop desktop;
    TemporaryFolder folder{"lumaro-planner-installation"};
    QByteArray previous_;
    std::unique_ptr<PlannerWindow> window;
};

} // namespace

// The drawing stands on its own tab beside the chart and reads, for a screen reader, as the
// selected pair's installation in words; it follows the task, the units and the language.
TEST_F(InstallationViewTest, FollowsTheTaskWithItsTextAlternative)
{
    InstallationView* view = window->installationView();
    ASSERT_NE(view, nullptr);
    QTabWidget* tabs = window->chartTabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->indexOf(view), 1);
    EXPECT_EQ(tabs->tabText(0), "Chart");
    EXPECT_EQ(tabs->tabText(1), "Installation");
    EXPECT_EQ(tabs->currentIndex(), 0) << "the chart is shown first, as before";
    // No task has been entered yet, so no pair is selected and the description is a prompt.
    EXPECT_FALSE(view->hasScene());
    EXPECT_EQ(view->accessibleName(), "Installation drawing");
    EXPECT_EQ(description(), "Select a pair to draw its installation.");

    enterTask();
    ASSERT_TRUE(view->hasScene());
    const std::optional<PlannerPair> pair = window->selectedPair();
    ASSERT_TRUE(pair);
    EXPECT_TRUE(view->accessibleName().startsWith("Installation drawing: "));
    // The pair refers to its camera by a key into the catalogue, so the name is looked up in a
    // second sample catalogue; this relies on each call building the same one.
    EXPECT_TRUE(view->accessibleName().contains(QString::fromStdString(SampleCatalogue().camera(pair->camera).name)));
    EXPECT_TRUE(description().startsWith("Side view: camera facing the target plane at 1.00 m;"))
        << description().toStdString();
    // Asks through the accessibility interface, the way a screen reader does, to show that it
    // hands out the same words as the widget's own property.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), description());

    // 30 degrees from the normal at 1 m: the camera 1 m x cos 30 = 0.866 m above the surface,
    // 60 degrees below the horizontal.
    enter(TaskField::Tilt, "30");
    EXPECT_TRUE(description().startsWith("Side view: camera 0.866 m above the surface, looking 60.0° below the "
                                         "horizontal, 1.00 m along the view"))
        << description().toStdString();
    // 0.866 m = 2.84 ft.
    window->setUnits(UnitSystem::Imperial);
    // Nothing is typed again: the change of units alone has to rewrite the words, as does the
    // change of language below, which keeps the feet.
    EXPECT_TRUE(description().startsWith("Side view: camera 2.84 ft above the surface")) << description().toStdString();
    window->applyLanguage(Language::German);
    EXPECT_TRUE(description().startsWith("Seitenansicht: Kamera 2.84 ft über der Fläche"))
        << description().toStdString();
    EXPECT_TRUE(view->accessibleName().startsWith("Einbauzeichnung: "));
    EXPECT_EQ(tabs->tabText(1), "Einbau");
}

// The drawing paints the palette's ground and its strokes at any pixel ratio; a dark palette
// gets a dark ground.
TEST_F(InstallationViewTest, PaintsInThePalettesColoursAtAnyScale)
{
    enterTask();
    enter(TaskField::Tilt, "30");
    // A tab widget shows only its current page, so the drawing has to be brought to the front
    // before its visibility and size mean anything.
    window->chartTabs()->setCurrentIndex(1);
    InstallationView* view = window->installationView();
    ASSERT_TRUE(view->isVisible());
    ASSERT_GT(view->width(), 200);

    for (double ratio : {1.0, 2.0}) {
        const QImage image = rendered(ratio);
        // A pixel close to the corner, where only the ground is expected. Pixel coordinates count
        // device pixels, so at ratio 2 this is the logical point (1, 1).
        EXPECT_EQ(image.pixelColor(2, 2), view->palette().color(QPalette::Base)) << ratio;
        // Only exact matches count, so edge pixels blended by smoothing are left out. The
        // threshold grows with the area: more than 10 pixels at ratio 1, more than 40 at ratio 2.
        int target = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0xD5, 0x5E, 0x00))
                    ++target;
        EXPECT_GT(target, 10 * ratio * ratio) << "the target is drawn at ratio " << ratio;
    }

    QPalette dark = view->palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    view->setPalette(dark);
    // The ground of 0x20 in all three channels has a lightness of 32, well below the limit of 64.
    EXPECT_LT(rendered(1).pixelColor(2, 2).lightness(), 64);
}

// Tab reaches the tabs after the table's actions, then the page shown: the chart or the drawing.
TEST_F(InstallationViewTest, TabReachesTheTabsAndThenThePageShown)
{
    enterTask();
    QTabWidget* tabs = window->chartTabs();
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(tabs->tabBar()->hasFocus());
    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->chart()));

    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    // The arrow key changes the page while the focus stays on the tab bar, so the next Tab leads
    // into the drawing instead of the chart.
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->installationView()));
}

// Another pair chosen in the table is drawn at once, named by its camera and lens.
TEST_F(InstallationViewTest, FollowsThePairChosenInTheTable)
{
    enterTask();
    QTableView* pairs = window->pairsView();
    ASSERT_GE(pairs->model()->rowCount(), 2);
    const QString first = window->installationView()->accessibleName();
    const QString firstWords = description();
    pairs->setFocus();
    // Row 1 is the second pair. The name and description were read beforehand, as the widget keeps
    // only its current words.
    pairs->setCurrentIndex(pairs->model()->index(1, 0));
    const std::optional<PlannerPair> chosen = window->selectedPair();
    ASSERT_TRUE(chosen);
    const QString name = window->installationView()->accessibleName();
    EXPECT_NE(name, first);
    const QString lens = pairs->model()->index(1, 1).data().toString();
    EXPECT_TRUE(name.endsWith(lens)) << name.toStdString() << " / " << lens.toStdString();
    EXPECT_NE(description(), firstWords) << "another lens, another field";
}
