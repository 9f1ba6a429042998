// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerdesktop.h"

#include "catalogue/catalogueloader.h"
#include "platform/desktop/programsettings.h"
#include "support/fakedesktop.h"
#include "support/samplecatalogue.h"
#include "support/temporaryfolder.h"
#include "ui/planner/plannerwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how the planner behaves as a desktop program: what it tells a screen reader, how it takes
// dropped task files, and what it carries from one window to the next. Tests type and save tasks
// through enterTask() and savedTask(), while drop() plays a drag by sending the events itself. A
// restart is played by destroying the window and calling make() again; both windows share the
// settings in the fixture's temporary folder. A new window takes up stored state only after
// restoreSettings(), so the tests call that step explicitly.
class PlannerDesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        // Has to come before reopening the settings and making the window, so that both work on
        // the temporary folder, which starts without any stored state.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.filePath("config").string()));
        ProgramSettings::reopen();
        window = make();
    }
    void TearDown() override
    {
        // The window goes first, so that anything it stores on closing is written before the
        // variable gets its earlier value again.
        window.reset();
        ProgramSettings::reopen();
        qputenv("XDG_CONFIG_HOME", previous_);
    }

    std::unique_ptr<PlannerWindow> make()
    {
        auto planner =
            std::make_unique<PlannerWindow>(SampleCatalogue(), Language::English, [](const MainWindowHandover&) {});
        // The chooser captures the fixture and reads the path when it is called, not when it is
        // installed. The window must therefore not outlive the fixture.
        planner->setFileChooser([this](const QString&, const QString&, const QString&, bool) { return chosen; });
        planner->present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(planner.get()));
        return planner;
    }

    void enterTask(const QString& width)
    {
        // Only the width varies between tasks, so the width field alone tells later which task is
        // open. Return is pressed once, after all three values are in.
        const std::pair<TaskField, QString> fields[] = {
            {TaskField::Width, width}, {TaskField::Height, "300"}, {TaskField::Distance, "1"}};
        for (const auto& [id, text] : fields) {
            QLineEdit* edit = window->field(id);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::keyClick(window->field(TaskField::Distance), Qt::Key_Return);
    }

    QString savedTask(const char* name, const QString& width)
    {
        enterTask(width);
        // The path is returned in the same form in which it was given to saveTask(), so tests can
        // compare it directly with the list of recent tasks.
        const QString path = QString::fromStdString(folder.filePath(name).string());
        EXPECT_TRUE(window->saveTask(path));
        return path;
    }

    bool drop(const QString& path)
    {
        // The data lives on the stack and the events only point to it, so it has to outlast both.
        // sendEvent() delivers at once, which means any question has been asked and answered by
        // the time drop() returns.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // As in a real drag, a window that refuses the drag never sees the drop. The result is
        // true only if both events were accepted.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        return dropped.isAccepted();
    }

    FakeDesktop desktop;
    TemporaryFolder folder{"lumaro-planner-desktop"};
    QString chosen;
    QByteArray previous_;
    std::unique_ptr<PlannerWindow> window;
};

TEST_F(PlannerDesktopTest, ReadsAsAFrameWithNamedTablesAndTheChartAsATable)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Planner");
    EXPECT_EQ(window->pairsView()->accessibleName(), "Fitting pairs");
    EXPECT_EQ(window->figuresView()->accessibleName(), "Figures");
    EXPECT_FALSE(window->chart()->accessibleName().isEmpty());
    EXPECT_TRUE(window->chart()->accessibleDescription().contains("Chart as a table"));

    enterTask("400");
    // The chart's table is checked for one chosen pair, so the first row is made current before
    // the table is asked for.
    window->pairsView()->setCurrentIndex(window->pairsView()->model()->index(0, 0));
    QTableWidget* values = window->desktop()->chartTable();
    ASSERT_GT(values->rowCount(), 1);
    EXPECT_LE(values->rowCount(), 5);
    EXPECT_EQ(values->horizontalHeaderItem(1)->text(), "Distance (m)");
    EXPECT_EQ(values->horizontalHeaderItem(2)->text(), "Area width B (mm)");
    EXPECT_TRUE(window->desktop()->chartTableToggle()->isEnabled());
    // Reached from the keyboard: the toggle takes the focus, then the table.
    EXPECT_NE(window->desktop()->chartTableToggle()->focusPolicy() & Qt::TabFocus, 0);
    QTest::keyClick(window->desktop()->chartTableToggle(), Qt::Key_Space);
    EXPECT_TRUE(values->isVisible());

    // The table pointer taken earlier is used again afterwards: the language change has to relabel
    // the same table, not replace it.
    window->applyLanguage(Language::German);
    EXPECT_EQ(window->pairsView()->accessibleName(), "Passende Paare");
    EXPECT_EQ(values->horizontalHeaderItem(1)->text(), "Abstand (m)");
}

// The chart's table is filled when it is opened; once open it follows every answer and the
// language, read from the widget itself as a screen reader reads it. Had it kept the answer
// it was opened with, asking the desktop for it (which brings it up to date) would change it.
TEST_F(PlannerDesktopTest, TheOpenChartTableFollowsEveryAnswerAndTheLanguage)
{
    // Flattens the headers and then the cells, row by row, into one string, so a difference in any
    // heading or value shows up in a single comparison. Every cell needs an item, as each one is
    // dereferenced.
    const auto text = [](const QTableWidget* table) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
        return cells.join(u'|').toStdString();
    };
    // Found by its object name instead of through chartTable(), because that call would refresh
    // the table and hide a stale one.
    const auto* shown = window->findChild<QTableWidget*>(QStringLiteral("chartValues"));
    ASSERT_NE(shown, nullptr);
    enterTask("400");
    QTest::keyClick(window->desktop()->chartTableToggle(), Qt::Key_Space);
    ASSERT_TRUE(shown->isVisible());
    const std::string first = text(shown);
    EXPECT_NE(first.find("Distance (m)"), std::string::npos);

    // Another distance: the curves span other distances.
    QLineEdit* distance = window->field(TaskField::Distance);
    distance->selectAll();
    QTest::keyClicks(distance, "3");
    QTest::keyClick(distance, Qt::Key_Return);
    // Read before chartTable() is called below; the other order would compare the refreshed table
    // with itself.
    const std::string second = text(shown);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, text(window->desktop()->chartTable()));

    window->applyLanguage(Language::German);
    const std::string german = text(shown);
    EXPECT_NE(german.find("Abstand (m)"), std::string::npos);
    EXPECT_EQ(german, text(window->desktop()->chartTable()));
}

TEST_F(PlannerDesktopTest, ADroppedTaskFileOpensAfterTheQuestionForAChangedTask)
{
    const QString first = savedTask("first.lumaro-task", "400");
    // Saved last, so the window now holds this task, with a width of 500. Typing 600 over it makes
    // the task differ from its file.
    const QString second = savedTask("second.json", "500");
    // Changed since it was saved: Cancel keeps it.
    QLineEdit* width = window->field(TaskField::Width);
    width->selectAll();
    QTest::keyClicks(width, "600");
    // The fake desktop answers by button number: 2 stands for Cancel here and 1 for Discard
    // further down. The drop counts as accepted even when the answer is Cancel, so only the width
    // shows whether the file was opened.
    desktop.questionAnswers = {2};
    EXPECT_TRUE(drop(first));
    EXPECT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(width->text(), "600");
    // Discard opens it.
    desktop.questionAnswers = {1};
    EXPECT_TRUE(drop(first));
    EXPECT_EQ(width->text(), "400");
    EXPECT_FALSE(window->hasUnsavedTask());
    // An unchanged task opens without a question; a file that is no task file is refused.
    EXPECT_TRUE(drop(second));
    EXPECT_EQ(width->text(), "500");
    // The count runs over the whole test: one question for Cancel, one for Discard, and none added
    // by the unchanged task.
    EXPECT_EQ(desktop.questions.size(), 2u);
    EXPECT_FALSE(drop(QString::fromStdString(folder.filePath("picture.png").string())));
}

TEST_F(PlannerDesktopTest, RemembersItsStateOnlyWhenTheProgramRestoredIt)
{
    // Nothing is stored yet, so this call does not bring anything back; it marks the window as one
    // whose state is to be remembered.
    window->restoreSettings();
    window->setUnits(UnitSystem::Imperial);
    window->resize(window->width() + 40, window->height() - 30);
    const QSize size = window->size();
    // Destroyed before make() runs. Assigning alone would build the new window while the old one
    // still existed, before it had finished closing.
    window.reset();

    window = make();
    // A planner the program did not restore starts as the first time.
    EXPECT_EQ(window->units(), UnitSystem::Metric);
    window->restoreSettings();
    EXPECT_EQ(window->units(), UnitSystem::Imperial);
    EXPECT_EQ(window->size(), size);
}

TEST_F(PlannerDesktopTest, ReopensTheLastTaskAndListsEightRecentTasks)
{
    window->restoreSettings();
    QStringList saved;
    // Each path is put in front, so the list runs from newest to oldest: task9 with a width of 409
    // down to task0 with 400. Cutting it at the limit drops the oldest.
    for (int i = 0; i < 10; ++i)
        saved.prepend(savedTask(qPrintable(QStringLiteral("task%1.lumaro-task").arg(i)), QString::number(400 + i)));
    EXPECT_EQ(window->desktop()->recentTasks(), saved.mid(0, PlannerDesktop::kMostRecentTasks));
    window.reset();

    window = make();
    EXPECT_TRUE(window->desktop()->recentTasks().isEmpty());
    window->restoreSettings();
    EXPECT_EQ(window->desktop()->recentTasks(), saved.mid(0, PlannerDesktop::kMostRecentTasks));
    // The last task saved is open again, as saved.
    EXPECT_EQ(window->field(TaskField::Width)->text(), "409");
    EXPECT_FALSE(window->hasUnsavedTask());
    // Open recent lists them, the newest first.
    QMenu* menu = window->desktop()->recentMenu();
    // The signal is sent by hand because the menu is never opened on screen, and its entries are
    // expected to be in place once it has been handled.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), PlannerDesktop::kMostRecentTasks);
    EXPECT_EQ(menu->actions().front()->text(), "&1 task9.lumaro-task");
    // Index 3 counts from the newest: task9, task8, task7, task6. That task was saved with a width
    // of 400 + 6 = 406.
    menu->actions()[3]->trigger();
    EXPECT_EQ(window->field(TaskField::Width)->text(), "406");
}

} // namespace
