// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerwindow.h"

#include "calculation/finder/lensfinder.h"
#include "calculation/fov/lenslist.h"
#include "calculation/fov/resultgrids.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog102ids.h"
#include "support/camerabuilder.h"
#include "support/fakedesktop.h"
#include "support/fullfilesystem.h"
#include "support/lensbuilder.h"
#include "support/samplecatalogue.h"
#include "support/temporaryfolder.h"
#include "ui/main/mainwindow.h"
#include "ui/main/uilanguage.h"
#include "ui/planner/planneranswerworker.h"
#include "ui/planner/plannerchart.h"
#include "ui/planner/plannerdecoding.h"
#include "ui/planner/plannerhelpwindow.h"
#include "ui/planner/plannerreport.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QValueAxis>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace Main = MainWindowControl;

// toStdString gives UTF-8, so the result compares byte for byte with the literals in this file and
// prints legibly when a check fails.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// A button's text without its key mark.
QString Plain(const QString& text)
{
    return QString(text).remove(QLatin1Char('&'));
}

// A column's header on one line, however the view wraps it.
QString HeaderOf(const QTableView* view, int column)
{
    return view->model()->headerData(column, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

std::string ContentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pairs a table shows, camera and lens, top to bottom.
std::vector<std::string> Shown(const QTableView* view)
{
    // The rows are read from the model behind the view, so they come in the order the table has at
    // this moment, sorted or not. Only columns 0 and 1 are joined; a difference in another column
    // does not show here.
    std::vector<std::string> rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(Utf8(model->index(row, 0).data().toString() + " | " + model->index(row, 1).data().toString()));
    return rows;
}

std::vector<std::string> FinderPairs(const MeasuringTask& task)
{
    std::vector<std::string> pairs;
    for (const LensMatch& match : FindLenses(SampleCatalogue(), task, CodePage::multibyte()).matches)
        pairs.push_back(CodePage::toUtf8(match.cameraText) + " | " + CodePage::toUtf8(match.lensText));
    return pairs;
}

class PlannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window =
            std::make_unique<PlannerWindow>(SampleCatalogue(), Language::English,
                                            [this](const MainWindowHandover& handover) { used.push_back(handover); });
        window->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Enters the text by key events, as a user would, so the field takes the path of real typing
    // rather than that of setText. What stood there is selected first and so replaced: "3" typed
    // over "1" gives "3", not "13".
    void type(TaskField id, const QString& text)
    {
        QLineEdit* edit = window->field(id);
        edit->setFocus();
        edit->selectAll();
        // keyClicks sends nothing for an empty text and would leave the old value in place; Delete
        // removes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    // Types the task and presses Enter in its last field.
    void enter(const QString& width, const QString& height, const QString& distance, const QString& detail = {})
    {
        // All four fields are typed anew, so nothing of an earlier task remains. Left out, the
        // detail is empty, which clears one entered before. Enter makes the window answer at once,
        // so callers check the rows without waiting.
        type(TaskField::Width, width);
        type(TaskField::Height, height);
        type(TaskField::Distance, distance);
        type(TaskField::Detail, detail);
        QTest::keyClick(window->field(TaskField::Detail), Qt::Key_Return);
    }

    // The row counts in the order now shown: after a sort the same number can mean another pair.
    void selectRow(int row)
    {
        QTableView* view = window->pairsView();
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    FakeDesktop desktop;
    TemporaryFolder folder{"lumaro-planner"};
    std::vector<MainWindowHandover> used;
    // Declared last and therefore destroyed first, while the list its callback writes to and the
    // fake desktop still exist.
    std::unique_ptr<PlannerWindow> window;
};

} // namespace

TEST_F(PlannerTest, OpensEmptyWithTheFocusInTheWidth)
{
    EXPECT_EQ(Utf8(window->windowTitle()), "Planner");
    EXPECT_EQ(QApplication::focusWidget(), window->field(TaskField::Width));
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    EXPECT_FALSE(window->statusIsError());
    EXPECT_EQ(Utf8(window->statusText()), "Enter the target's width, height and distance.");
    // Without a pair the figures' label column still shows its heading whole.
    const QHeaderView* figuresHeader = window->figuresView()->horizontalHeader();
    const QString heading = window->figuresView()->model()->headerData(0, Qt::Horizontal).toString();
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_GE(figuresHeader->sectionSize(0), figuresHeader->fontMetrics().horizontalAdvance(heading)) << Utf8(heading);
    // The tab order runs width, height, distance, detail.
    for (TaskField next : {TaskField::Height, TaskField::Distance, TaskField::Detail}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window->field(next));
    }
}

TEST_F(PlannerTest, ATaskGivesTheFindersPairsInItsOrder)
{
    enter("400", "300", "1", "5");
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.distance = 1;
    task.detail = 5;
    const std::vector<std::string> expected = FinderPairs(task);
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(Shown(window->pairsView()), expected);
    EXPECT_EQ(Utf8(window->statusText()), "5 pairs fit, 4 cameras without a fitting lens.");
    EXPECT_EQ(window->missesView()->model()->rowCount(), 4);
    EXPECT_EQ(Utf8(window->pairsView()->model()->headerData(0, Qt::Vertical).toString()), "1");
    // The best pair is selected, charted and described.
    ASSERT_TRUE(window->selectedPair());
    EXPECT_EQ(window->selectedPair()->camera, 1);
    EXPECT_TRUE(window->chart()->hasCurves());
    EXPECT_GT(window->figuresView()->model()->rowCount(), 10);

    // Typing changes the task after a pause, without Enter; the old rows go at once.
    type(TaskField::Distance, "3");
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    task.distance = 3;
    const std::vector<std::string> far = FinderPairs(task);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(window->pairsView()) == far; }));

    // A sort by any column, and back to the finder's order on the third click.
    task.distance = 1;
    enter("400", "300", "1", "5");
    QHeaderView* header = window->pairsView()->horizontalHeader();
    const int pixelColumn = 4;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(pixelColumn) + 5, header->height() / 2));
    std::vector<std::string> sorted = Shown(window->pairsView());
    EXPECT_EQ(sorted.front(), expected.front());         // 0.8 mm first
    EXPECT_EQ(sorted[2], "Lumaro TA-640 | LW 45\u00B0"); // 1.54 mm third, before the two of 1.67 mm
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(pixelColumn) + 5, header->height() / 2));
    EXPECT_EQ(Shown(window->pairsView()).back(), expected.front());
    // Ctrl+Shift+C copies in the table's order.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    std::istringstream lines(CodePage::toUtf8(desktop.clipboard));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "# Task: Target 400 x 300 mm at 1 m, detail 5 mm, stationary");
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("Rank	Camera	Lens	", 0), 0u) << line;
    std::getline(lines, line);
    EXPECT_NE(line.find("	1.67	1.67	"), std::string::npos) << line;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(pixelColumn) + 5, header->height() / 2));
    EXPECT_EQ(Shown(window->pairsView()), expected);
}

// A large catalogue's answer comes from another thread. One computed for a task that has
// since changed never shows, though it comes after the newer task's answer or beside input
// that no longer reads; while an answer is awaited the table is empty and, after a moment,
// says it is computing. Here the sample is answered that way, and the task at 1 m (then the
// one at 2 m) is held on its thread until the newer task has been answered.
TEST_F(PlannerTest, AStaleAnswerFromTheWorkerNeverReplacesANewerOne)
{
    PlannerAnswerWorker* answers = window->answerWorker();
    answers->setInBackground(true);
    std::promise<void> releaseNear;
    std::promise<void> releaseMiddle;
    const std::shared_future<void> near = releaseNear.get_future().share();
    const std::shared_future<void> middle = releaseMiddle.get_future().share();
    answers->setBeforeAnswer([near, middle](const MeasuringTask& task) {
        if (task.distance == 1)
            near.wait();
        else if (task.distance == 2)
            middle.wait();
    });
    MeasuringTask task;
    task.targetWidth = 400;
    task.targetHeight = 300;
    task.detail = 5;

    enter("400", "300", "1", "5");
    EXPECT_TRUE(answers->busy());
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    EXPECT_FALSE(window->computingNotice()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->computingNotice()->isVisible(); }));
    EXPECT_EQ(Utf8(window->computingNotice()->text()), "Computing\u2026");
    EXPECT_EQ(Utf8(window->statusText()), "Computing\u2026");

    type(TaskField::Distance, "3");
    QTest::keyClick(window->field(TaskField::Distance), Qt::Key_Return);
    task.distance = 3;
    const std::vector<std::string> far = FinderPairs(task);
    ASSERT_FALSE(far.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers->busy(); }));
    EXPECT_EQ(Shown(window->pairsView()), far);
    EXPECT_FALSE(window->computingNotice()->isVisible());
    EXPECT_TRUE(window->chart()->hasCurves());
    const std::string found = Utf8(window->statusText());

    releaseNear.set_value();
    answers->waitForThreads();
    QTest::qWait(20);
    EXPECT_EQ(Shown(window->pairsView()), far);
    EXPECT_EQ(Utf8(window->statusText()), found);

    // Superseded by input that does not read: the error stays, with no rows.
    type(TaskField::Distance, "2");
    QTest::keyClick(window->field(TaskField::Distance), Qt::Key_Return);
    EXPECT_TRUE(answers->busy());
    type(TaskField::Distance, "x");
    ASSERT_TRUE(window->statusIsError());
    const std::string error = Utf8(window->statusText());
    releaseMiddle.set_value();
    answers->waitForThreads();
    QTest::qWait(20);
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    EXPECT_EQ(Utf8(window->statusText()), error);
    EXPECT_FALSE(answers->busy());
}

// Answered on the worker's thread, a window shows what one answered at once shows: the same
// rows, the same pair selected at its new rank, the compared pairs in their colours.
TEST_F(PlannerTest, AnAnswerFromTheWorkerKeepsTheSelectionAndTheComparison)
{
    PlannerWindow atOnce(SampleCatalogue(), Language::English, nullptr);
    atOnce.present();
    window->answerWorker()->setInBackground(true);
    const auto state = [](PlannerWindow& planner) {
        std::ostringstream text;
        text << Utf8(planner.statusText()) << "\n";
        for (const std::string& row : Shown(planner.pairsView()))
            text << row << "\n";
        if (const std::optional<PlannerPair> selected = planner.selectedPair())
            text << "selected " << selected->camera << "/" << selected->lens << " at row "
                 << planner.pairsView()->currentIndex().row() << "\n";
        for (const PlannerPair& pair : planner.comparedPairs())
            text << "compared " << pair.camera << "/" << pair.lens << " slot " << planner.colourSlotOf(pair) << "\n";
        text << Utf8(planner.noLongerFitsText()) << " curves " << planner.chart()->hasCurves();
        return text.str();
    };
    const auto answer = [&](PlannerWindow& planner, const char* distance) {
        planner.field(TaskField::Width)->setText(QStringLiteral("400"));
        planner.field(TaskField::Height)->setText(QStringLiteral("300"));
        planner.field(TaskField::Detail)->setText(QStringLiteral("5"));
        planner.field(TaskField::Distance)->setText(QString::fromLatin1(distance));
        planner.runTask();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !planner.answerWorker()->busy(); }));
    };
    for (PlannerWindow* planner : {window.get(), &atOnce}) {
        answer(*planner, "1");
        for (int row : {0, 2}) {
            planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(row, 0));
            ASSERT_TRUE(planner->compareSelected());
        }
        planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(1, 0));
    }
    EXPECT_EQ(state(*window), state(atOnce));
    // Farther off, where the selected pair still fits, and where it no longer does.
    for (const char* distance : {"1.3", "3"}) {
        answer(*window, distance);
        answer(atOnce, distance);
        EXPECT_EQ(state(*window), state(atOnce)) << distance;
    }
    EXPECT_EQ(window->comparedPairs().size(), 2u);
}

TEST_F(PlannerTest, BadInputShowsNoRowsAndSaysWhy)
{
    enter("400", "300", "1", "5");
    ASSERT_EQ(window->pairsView()->model()->rowCount(), 5);
    type(TaskField::Distance, "1,5");
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    EXPECT_EQ(window->missesView()->model()->rowCount(), 0);
    EXPECT_FALSE(window->chart()->hasCurves());
    EXPECT_EQ(window->figuresView()->model()->rowCount(), 0);
    EXPECT_TRUE(window->statusIsError());
    EXPECT_EQ(Utf8(window->statusText()), "Distance (m): \"1,5\" is not a number");
    EXPECT_FALSE(window->field(TaskField::Distance)->toolTip().isEmpty());
    EXPECT_TRUE(window->field(TaskField::Width)->toolTip().isEmpty());
    // Enter does not bring the old answer back.
    QTest::keyClick(window->field(TaskField::Distance), Qt::Key_Return);
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);

    type(TaskField::Distance, "1");
    QTest::keyClick(window->field(TaskField::Distance), Qt::Key_Return);
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 5);
    EXPECT_FALSE(window->statusIsError());
    EXPECT_TRUE(window->field(TaskField::Distance)->toolTip().isEmpty());

    // A moving task needs its speed.
    window->movingChoice()->click();
    EXPECT_EQ(window->pairsView()->model()->rowCount(), 0);
    EXPECT_EQ(Utf8(window->statusText()), "Speed (m/s): no value given");
}

TEST_F(PlannerTest, FollowsTheLanguageAtOnce)
{
    enter("400", "300", "1", "5");
    window->applyLanguage(Language::German);
    EXPECT_EQ(Utf8(window->windowTitle()), "Planung");
    EXPECT_EQ(Utf8(window->pairsView()->model()->headerData(0, Qt::Horizontal).toString()), "Kamera");
    EXPECT_EQ(Utf8(window->pairsView()->model()->index(2, 9).data().toString()), "0.407 bis 1.08");
    EXPECT_EQ(Utf8(window->statusText()), "5 Paare passen, 4 Kameras ohne passendes Objektiv.");
    EXPECT_EQ(Utf8(window->figuresView()->model()->index(0, 0).data().toString()), "Rang in der Tabelle");
    type(TaskField::Width, "0");
    EXPECT_EQ(Utf8(window->statusText()), "Breite des Messobjekts (mm): \"0\" ist nicht größer als 0");
    window->applyLanguage(Language::English);
    EXPECT_EQ(Utf8(window->statusText()), "Target width (mm): \"0\" is not above 0");
}

// A planner first opened while the program speaks German speaks German in every part,
// its tables included.
TEST(PlannerLanguage, OpenedInGermanSpeaksGermanEverywhere)
{
    FakeDesktop desktop;
    PlannerWindow window(SampleCatalogue(), Language::German, [](const MainWindowHandover&) {});
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Narrow and tall: some pairs fit only rotated.
    window.field(TaskField::Width)->setText(QStringLiteral("30"));
    window.field(TaskField::Height)->setText(QStringLiteral("800"));
    window.field(TaskField::Distance)->setText(QStringLiteral("1"));
    QTest::keyClick(window.field(TaskField::Distance), Qt::Key_Return);
    const QAbstractItemModel* pairs = window.pairsView()->model();
    ASSERT_GT(pairs->rowCount(), 0);
    EXPECT_EQ(Utf8(window.windowTitle()), "Planung");
    EXPECT_EQ(Utf8(pairs->headerData(0, Qt::Horizontal).toString()), "Kamera");
    QStringList orientations;
    for (int row = 0; row < pairs->rowCount(); ++row)
        orientations << pairs->index(row, 2).data().toString();
    EXPECT_TRUE(orientations.contains(QStringLiteral("gedreht"))) << orientations.join(u',').toStdString();
    EXPECT_FALSE(orientations.contains(QStringLiteral("rotated")));
}

TEST_F(PlannerTest, ComparesUpToFourPairs)
{
    enter("400", "300", "1", "5");
    for (int row = 0; row < 3; ++row) {
        selectRow(row);
        EXPECT_TRUE(window->compareSelected());
    }
    // Stops here if a pair is missing, as the column numbers below count on three pairs.
    ASSERT_EQ(window->comparedPairs().size(), 3u);
    // One column of figures per pair; one legend entry per pair and one per size.
    EXPECT_EQ(window->figuresView()->model()->columnCount(), 4);
    // A set counts a name once however many curves carry it. Filtering on the camera names' common
    // start leaves out the entries for the sizes.
    std::set<QString> named;
    for (QAbstractSeries* series : window->chart()->chart()->series())
        if (series->name().startsWith(QStringLiteral("Lumaro")))
            named.insert(series->name());
    EXPECT_EQ(named.size(), 3u);
    // Compared pairs stay compared when the task changes; one that no longer fits says so.
    enter("400", "300", "2", "5");
    EXPECT_EQ(window->comparedPairs().size(), 3u);
    // Column 0 holds the names of the figures, so the three pairs stand in columns 1 to 3. Row 0
    // is the rank in the table, which a pair that is not in the table cannot have.
    EXPECT_EQ(Utf8(window->figuresView()->model()->index(0, 3).data().toString()), "does not fit");

    enter("400", "300", "0.8");
    // Three pairs are already compared and may turn up again among these rows, so the result of
    // each call is ignored and the size of the comparison ends the loop.
    for (int row = 0; row < window->pairsView()->model()->rowCount() && window->comparedPairs().size() < 4; ++row) {
        selectRow(row);
        window->compareSelected();
    }
    ASSERT_EQ(window->comparedPairs().size(), 4u);
    selectRow(window->pairsView()->model()->rowCount() - 1);
    // With four pairs compared the next is refused: the call returns false and the status line
    // gives the limit.
    EXPECT_FALSE(window->compareSelected());
    EXPECT_EQ(Utf8(window->statusText()), "At most 4 pairs can be compared.");
    window->clearComparison();
    EXPECT_TRUE(window->comparedPairs().empty());
    // One column of names and one for the selected pair: without a comparison the figures describe
    // the selection.
    EXPECT_EQ(window->figuresView()->model()->columnCount(), 2);
}

TEST_F(PlannerTest, SavedTaskOpensAgainAndABadFileLeavesTheTask)
{
    enter("400", "300", "1.5", "5");
    selectRow(1);
    window->compareSelected();
    const QString path = QString::fromStdString(folder.filePath("task.json").string());
    ASSERT_TRUE(window->saveTask(path));

    PlannerWindow other(SampleCatalogue(), Language::English, nullptr);
    other.show();
    ASSERT_TRUE(other.openTask(path));
    EXPECT_EQ(other.field(TaskField::Distance)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(other.field(TaskField::Detail)->text(), QStringLiteral("5"));
    EXPECT_EQ(other.comparedPairs(), window->comparedPairs());
    EXPECT_EQ(Shown(other.pairsView()), Shown(window->pairsView()));

    struct Case
    {
        const char* name;
        const char* content;
        const char* problem;
    };
    const Case cases[] = {
        {"broken.json", "{\"format\": ", "Not valid JSON: "},
        {"other.json", "{\"format\": \"something else\", \"version\": 1, \"task\": {}}",
         "The file holds no Lumaro planning task."},
        {"number.json",
         "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": 400, \"height\": \"3\", "
         "\"distance\": \"1\"}}",
         "\"width\" must be a text."},
        {"zero.json",
         "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": \"0\", \"height\": \"3\", "
         "\"distance\": \"1\"}}",
         "Target width (mm): \"0\" is not above 0"},
        {"huge.json",
         "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": \"1e39\", \"height\": \"3\", "
         "\"distance\": \"1\"}}",
         "Target width (mm): \"1e39\" is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder.write(c.name, c.content);
        desktop.messages.clear();
        EXPECT_FALSE(other.openTask(QString::fromStdString(file.string())));
        ASSERT_EQ(desktop.messages.size(), 1u);
        const std::string message = desktop.messagesUtf8().front();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        EXPECT_EQ(other.field(TaskField::Distance)->text(), QStringLiteral("1.5"));
        EXPECT_EQ(other.comparedPairs().size(), 1u);
        EXPECT_EQ(Shown(other.pairsView()), Shown(window->pairsView()));
    }
    desktop.messages.clear();
    EXPECT_FALSE(other.openTask(QString::fromStdString(folder.filePath("missing.json").string())));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messagesUtf8().front().find("The file cannot be read"), std::string::npos);
}

// The choices beside the typed fields reach the finder's task, and a saved task keeps them:
// averaged scans or snapshots, the criteria (custom counts refused while they do not read), a
// camera above a floor. 1.73 m above it, looking 30° below the horizontal: 1.73 / sin 30° =
// 3.46 m along the view, 60° from the floor's normal.
TEST_F(PlannerTest, ChoicesAndTheSiteReachTheTaskAndItsFile)
{
    enter("400", "300", "1", "5");
    window->movingChoice()->click();
    type(TaskField::Speed, QStringLiteral("0.1"));
    window->snapshotChoice()->click();
    type(TaskField::TargetSize, QStringLiteral("0.1"));
    window->criteriaBox()->setCurrentIndex(1);
    window->runTask();
    ASSERT_TRUE(window->task());
    EXPECT_EQ(window->task()->sampling, SamplingModel::Snapshot);
    EXPECT_EQ(window->task()->criteria, RecognitionCriteria::Johnson());

    window->criteriaBox()->setCurrentIndex(2);
    EXPECT_TRUE(window->customCriteriaField()->isEnabled());
    window->customCriteriaField()->setText(QStringLiteral("7,4"));
    window->runTask();
    EXPECT_FALSE(window->task());
    EXPECT_TRUE(window->statusIsError());
    EXPECT_EQ(Utf8(window->statusText()), "Custom criteria (pixels: D,R,I): \"7,4\" is not three rising pixel "
                                          "counts above 0, such as 2,8,13.");
    window->customCriteriaField()->setText(QStringLiteral("1,4,7"));
    window->runTask();
    ASSERT_TRUE(window->task());
    EXPECT_EQ(window->task()->criteria.set, RecognitionCriteria::Set::Custom);
    EXPECT_EQ(window->task()->criteria.identification, 7);

    window->siteToggle()->click();
    window->mountingBox()->setCurrentIndex(2);
    EXPECT_FALSE(window->field(TaskField::Distance)->isEnabled());
    EXPECT_FALSE(window->field(TaskField::Horizontal)->isEnabled());
    type(TaskField::MountingHeight, QStringLiteral("1.73"));
    type(TaskField::Depression, QStringLiteral("30"));
    window->runTask();
    ASSERT_TRUE(window->task());
    EXPECT_NEAR(window->task()->distance, 3.46, 0.001);
    EXPECT_NEAR(window->task()->tiltDeg, 60, 1e-9);

    const QString path = QString::fromStdString(folder.filePath("site.lumaro-task").string());
    ASSERT_TRUE(window->saveTask(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    for (const char* entry : {"\"mounting\": \"height-depression\"", "\"sampling\": \"snapshot\"",
                              "\"criteria\": \"1,4,7\"", "\"depression\": \"30\""})
        EXPECT_TRUE(content.contains(entry)) << entry << "\n" << content.toStdString();
    PlannerWindow other(SampleCatalogue(), Language::English, nullptr);
    other.show();
    ASSERT_TRUE(other.openTask(path));
    EXPECT_EQ(other.mountingBox()->currentIndex(), 2);
    EXPECT_EQ(other.criteriaBox()->currentIndex(), 2);
    EXPECT_EQ(other.customCriteriaField()->text(), QStringLiteral("1,4,7"));
    EXPECT_TRUE(other.snapshotChoice()->isChecked());
    EXPECT_TRUE(other.siteToggle()->isChecked()) << "a task that uses the site shows it";
    EXPECT_EQ(Shown(other.pairsView()), Shown(window->pairsView()));
    EXPECT_FALSE(other.hasUnsavedTask());

    // A task saved before the site came opens as it did: along the view, data-sheet criteria.
    const std::filesystem::path older = folder.write(
        "older.json", "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": \"400\", "
                      "\"height\": \"300\", \"distance\": \"1\", \"detail\": \"5\", \"mfov\": \"3\", \"tilt\": \"0\", "
                      "\"moving\": false, \"units\": \"metric\"}, \"compared\": []}");
    ASSERT_TRUE(other.openTask(QString::fromStdString(older.string())));
    EXPECT_EQ(other.mountingBox()->currentIndex(), 0);
    EXPECT_EQ(other.criteriaBox()->currentIndex(), 0);
    EXPECT_FALSE(other.snapshotChoice()->isChecked());
    ASSERT_TRUE(other.task());
    EXPECT_EQ(other.task()->distance, 1.0f);
    EXPECT_FALSE(other.hasUnsavedTask());
}

// A value kept exact across a switch of units counts only while its field is read: after
// 1 m is shown as 3.28 ft, a camera 1.73 m above a floor looking 30° down is 3.46 m away, and
// a width across stands for the target's width, converted whole.
TEST_F(PlannerTest, AConvertedValueCountsOnlyWhereItsFieldIsRead)
{
    enter("400", "300", "1", "5");
    window->setUnits(UnitSystem::Imperial);
    ASSERT_TRUE(window->task());
    EXPECT_FLOAT_EQ(window->task()->distance, 1.0f);
    window->siteToggle()->click();
    window->mountingBox()->setCurrentIndex(2);
    type(TaskField::MountingHeight, QStringLiteral("5.6759"));
    type(TaskField::Depression, QStringLiteral("30"));
    window->runTask();
    ASSERT_TRUE(window->task());
    EXPECT_NEAR(window->task()->distance, 3.46, 0.001);

    window->mountingBox()->setCurrentIndex(0);
    type(TaskField::Across, QStringLiteral("3.93701"));
    window->setUnits(UnitSystem::Metric);
    ASSERT_TRUE(window->task());
    ASSERT_TRUE(window->task()->site.across);
    EXPECT_NEAR(window->task()->site.across->width, 1200, 0.01);
    EXPECT_DOUBLE_EQ(window->task()->targetWidth, window->task()->site.across->width);
}

// An n x n spot no camera of the catalogue can give marks its field and says the limit,
// instead of listing every camera as a miss: a catalogue of one 32 x 24 camera takes 24.
TEST_F(PlannerTest, ASpotNoCameraCanGiveIsTheFieldsFault)
{
    Catalogue small;
    small.addCamera(CameraBuilder("Small").pixels(32, 24).pixelSize(0.017f).maxFrequency(9), {1});
    small.addLens(LensBuilder("LW 24").fNumber(1).focalLength(15).spectralRange(8, 14).minDistance(0.3f));
    PlannerWindow planner(small, Language::English, nullptr);
    planner.field(TaskField::Width)->setText(QStringLiteral("400"));
    planner.field(TaskField::Height)->setText(QStringLiteral("300"));
    planner.field(TaskField::Distance)->setText(QStringLiteral("1"));
    planner.field(TaskField::Mfov)->setText(QStringLiteral("25"));
    planner.runTask();
    EXPECT_FALSE(planner.task());
    EXPECT_TRUE(planner.statusIsError());
    EXPECT_EQ(Utf8(planner.statusText()), "Measurement spot (n x n pixels): no camera of the catalogue has 25 pixels "
                                          "for the spot, 24 at most.");
    planner.field(TaskField::Mfov)->setText(QStringLiteral("24"));
    planner.runTask();
    EXPECT_TRUE(planner.task());
    EXPECT_FALSE(planner.statusIsError());
}

// The wheel over a list box the user is not working in scrolls the task and leaves the
// choice; with the focus it changes it.
TEST_F(PlannerTest, TheWheelScrollsPastAChoiceWithoutChangingIt)
{
    window->show();
    window->siteToggle()->click();
    QComboBox* mounting = window->mountingBox();
    window->field(TaskField::Width)->setFocus();
    const auto turn = [mounting] {
        QWheelEvent wheel(QPointF(5, 5), mounting->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mounting, &wheel);
    };
    turn();
    EXPECT_EQ(mounting->currentIndex(), 0);
    mounting->setFocus();
    turn();
    EXPECT_EQ(mounting->currentIndex(), 1);
}

// A task file in inches and feet from before the air came opens with 20 °C, written 68 °F.
TEST_F(PlannerTest, AnOlderImperialFileGetsTheAirInItsUnits)
{
    const std::filesystem::path old = folder.write(
        "inch.json", "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": "
                     "\"15.748\", \"height\": \"11.811\", \"distance\": \"3.2808\", \"units\": \"imperial\"}}");
    ASSERT_TRUE(window->openTask(QString::fromStdString(old.string())));
    EXPECT_EQ(window->field(TaskField::AirTemperature)->text(), QStringLiteral("68"));
    ASSERT_TRUE(window->task());
    EXPECT_NEAR(window->task()->site.air.temperatureC, 20, 1e-9);
    EXPECT_FALSE(window->hasUnsavedTask());
}

// The arrow keys move within a choice, whether its options stand side by side or beneath
// each other: Down picks the units below, Right the moving target beside.
TEST_F(PlannerTest, ArrowKeysChooseWithinAChoice)
{
    window->show();
    QRadioButton* metric = window->findChild<QRadioButton*>();
    ASSERT_TRUE(metric && metric->isChecked());
    metric->setFocus();
    QTest::keyClick(metric, Qt::Key_Down);
    EXPECT_TRUE(window->imperialChoice()->isChecked());
    QTest::keyClick(window->imperialChoice(), Qt::Key_Up);
    EXPECT_TRUE(metric->isChecked());
    QRadioButton* stationary = nullptr;
    for (QRadioButton* button : window->findChildren<QRadioButton*>())
        if (button->group() == window->movingChoice()->group() && button != window->movingChoice())
            stationary = button;
    ASSERT_TRUE(stationary);
    stationary->setFocus();
    QTest::keyClick(stationary, Qt::Key_Right);
    EXPECT_TRUE(window->movingChoice()->isChecked());
}

// A report longer than a page goes on over the next instead of losing its foot: every
// figure and note is there, the figures' header repeated on the new page.
TEST_F(PlannerTest, ALongReportFlowsOntoMorePages)
{
    PlannerReportContent content;
    content.title = QStringLiteral("Lumaro planning report");
    content.task = QStringLiteral("Task: a long one");
    content.tableHeaders = {QStringLiteral("Camera"), QStringLiteral("Lens")};
    content.tableRows = {{QStringLiteral("Lumaro TA-640"), QStringLiteral("LW 24")}};
    content.figuresHeading = QStringLiteral("Figures at 1.00 m");
    content.figureHeaders = {QStringLiteral("Figure"), QStringLiteral("Value")};
    for (int row = 1; row <= 150; ++row)
        content.figureRows.push_back({QStringLiteral("Figure %1").arg(row), QStringLiteral("%1 mm").arg(row)});
    content.notesHeading = QStringLiteral("Notes");
    for (int note = 1; note <= 20; ++note)
        content.notes << QStringLiteral("Note %1 of the long report.").arg(note);
    const QString path = QString::fromStdString(folder.filePath("long.pdf").string());
    ASSERT_TRUE(WritePlannerReport(path, content, nullptr));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess text;
    text.start(pdftotext, {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Figure 1\n", "Figure 150", "150 mm", "Note 20 of the long report."})
        EXPECT_TRUE(read.contains(QLatin1String(expected))) << expected;
    EXPECT_GE(read.count(QStringLiteral("Value")), 2) << "the header again on the next page";
}

TEST_F(PlannerTest, ExportsAOnePagePdf)
{
    enter("400", "300", "1", "5");
    const QString path = QString::fromStdString(folder.filePath("report.pdf").string());
    ASSERT_TRUE(window->exportPdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Counts the page objects. The character after "Page" matters: without it the page tree,
    // "/Type /Pages", would be counted as well.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);

    // A folder that cannot take the file is named in a message.
    desktop.messages.clear();
    // The folders on this path do not exist, and the export does not create them.
    EXPECT_FALSE(window->exportPdf(QString::fromStdString(folder.filePath("no/such/folder/report.pdf").string())));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_NE(desktop.messagesUtf8().front().find("no/such/folder/report.pdf cannot be written"), std::string::npos);
}

// On a full disk a save writes nothing: the task and the report saved before stay byte for
// byte, the message names the file and the disk's reason in the window's language, and no
// status says it was saved.
TEST_F(PlannerTest, AFullDiskKeepsTheSavedTaskAndReportAndSaysWhy)
{
    TemporaryFolder diskFolder("lumaro-planner-disk");
    FullFileSystem disk(diskFolder.path());
    const std::filesystem::path task = diskFolder.filePath("t.json");
    const std::filesystem::path report = diskFolder.filePath("r.pdf");
    enter("400", "300", "1", "5");
    ASSERT_TRUE(window->saveTask(QString::fromStdString(task.string())));
    ASSERT_TRUE(window->exportPdf(QString::fromStdString(report.string())));
    const std::string savedTask = ContentOf(task);
    const std::string savedReport = ContentOf(report);
    ASSERT_FALSE(savedTask.empty());
    ASSERT_TRUE(savedReport.starts_with("%PDF-"));
    enter("800", "600", "2", "5");
    disk.fill();

    struct Case
    {
        Language language;
        const char* format;
        std::string reason;
    };
    const Case cases[] = {
        {Language::English, "%s cannot be written: %s", disk.englishReason()},
        {Language::German, "%s lässt sich nicht schreiben: %s", disk.germanReason()},
    };
    for (const Case& c : cases) {
        window->applyLanguage(c.language);
        const QString statusBefore = window->statusText();
        for (const std::filesystem::path& file : {task, report}) {
            SCOPED_TRACE(file.string());
            desktop.messages.clear();
            const QString path = QString::fromStdString(file.string());
            EXPECT_FALSE(file == task ? window->saveTask(path) : window->exportPdf(path));
            std::string expected = c.format;
            expected.replace(expected.find("%s"), 2, file.string());
            expected.replace(expected.find("%s"), 2, c.reason);
            EXPECT_EQ(desktop.messagesUtf8(), std::vector<std::string>{expected});
            EXPECT_EQ(window->statusText(), statusBefore);
        }
        EXPECT_EQ(ContentOf(task), savedTask);
        EXPECT_EQ(ContentOf(report), savedReport);
        EXPECT_TRUE(window->hasUnsavedTask());
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(diskFolder.path()))
        if (entry.path().filename() != ".filler")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"r.pdf", "t.json"})) << "no temporary file is left";
}

// A FIFO would hold the window until another program wrote to it, a device would never end:
// the task reader opens without waiting and reads only a regular file of a task's size.
TEST_F(PlannerTest, OpensNoSpecialFileAndNoHugeOne)
{
    enter("400", "300", "1.5", "5");
    const std::string fifo = folder.filePath("t.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.write("huge.json", "{}").string();
    std::filesystem::resize_file(huge, (1 << 20) + 1);
    std::filesystem::create_directory(folder.filePath("folder.json"));

    // Should the reader wait on the FIFO after all, a writer comes by and ends the wait, so
    // that the test fails instead of hanging.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread rescue([&fifo, &finished] {
        if (finished.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            const int end = ::open(fifo.c_str(), O_WRONLY);
            if (end >= 0)
                ::close(end);
        }
    });
    const std::pair<std::string, const char*> cases[] = {
        {fifo, "The file is a FIFO."},
        {folder.filePath("folder.json").string(), "The file is a folder."},
        {"/dev/zero", "The file is a device."},
        {huge, "The file is larger than 1 MiB, far more than any task."},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        desktop.messages.clear();
        EXPECT_FALSE(window->openTask(QString::fromStdString(path)));
        EXPECT_EQ(desktop.messagesUtf8(), std::vector<std::string>{"The task in " + path + " cannot be opened:\n"
                                                                   + problem + "\nThe current task stays."});
        EXPECT_EQ(window->field(TaskField::Distance)->text(), QStringLiteral("1.5"));
    }
    done.set_value();
    rescue.join();
}

// What the main window asks before the program ends on a failure: whether the task differs
// from what was saved or opened, and the save question, answered through the desktop.
TEST_F(PlannerTest, KnowsWhetherItsTaskIsSavedAndAsksToSaveIt)
{
    EXPECT_FALSE(window->hasUnsavedTask()) << "a task nobody typed";
    type(TaskField::Width, QStringLiteral("400"));
    EXPECT_TRUE(window->hasUnsavedTask());
    type(TaskField::Width, QString());
    EXPECT_FALSE(window->hasUnsavedTask()) << "typed back to what it was";

    enter("400", "300", "1.5", "5");
    const QString first = QString::fromStdString(folder.filePath("first.json").string());
    ASSERT_TRUE(window->saveTask(first));
    EXPECT_FALSE(window->hasUnsavedTask());
    selectRow(0);
    ASSERT_TRUE(window->compareSelected());
    EXPECT_TRUE(window->hasUnsavedTask()) << "a compared pair is part of the task";
    ASSERT_TRUE(window->openTask(first));
    EXPECT_FALSE(window->hasUnsavedTask());

    // Discard and Cancel save nothing; Cancel is offered only when asked for.
    type(TaskField::Distance, QStringLiteral("2"));
    std::vector<QString> chosen;
    const QString second = QString::fromStdString(folder.filePath("second.json").string());
    window->setFileChooser([&](const QString&, const QString& suggested, const QString&, bool save) {
        chosen.push_back(suggested);
        EXPECT_TRUE(save);
        return second;
    });
    desktop.questionAnswers = {1, 2};
    EXPECT_EQ(window->askToSaveTask(false), Planner::SaveChoice::Discard);
    EXPECT_EQ(window->askToSaveTask(true), Planner::SaveChoice::Cancel);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(window->hasUnsavedTask());
    ASSERT_EQ(desktop.questions.size(), 2u);
    EXPECT_EQ(desktop.questions[0].text, "Save the planner's task?");
    EXPECT_EQ(desktop.questions[0].buttons, (std::vector<std::string>{"Save", "Discard"}));
    EXPECT_EQ(desktop.questions[1].buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));

    // Save runs the planner's save: the file chooser, then the write.
    window->applyLanguage(Language::German);
    desktop.questionAnswers = {0};
    EXPECT_EQ(window->askToSaveTask(false), Planner::SaveChoice::Save);
    EXPECT_EQ(CodePage::toUtf8(desktop.questions[2].text), "Die Aufgabe der Planung speichern?");
    EXPECT_EQ(desktop.questions[2].buttons, (std::vector<std::string>{"Speichern", "Verwerfen"}));
    ASSERT_EQ(chosen.size(), 1u);
    // New task files get their own extension.
    EXPECT_TRUE(chosen.front().endsWith(QStringLiteral(".lumaro-task"))) << Utf8(chosen.front());
    EXPECT_FALSE(window->hasUnsavedTask());
    EXPECT_NE(ContentOf(second.toStdString()).find("\"distance\": \"2\""), std::string::npos);
}

// The whole task goes over, in metres whatever the planner shows: S1 to S3 the near end of
// the range the table shows, the task distance and the far end.
TEST_F(PlannerTest, UseInMainWindowHandsOverTheWholeTaskInMetres)
{
    enter("400", "300", "1.5", "5");
    selectRow(0);
    window->useSelected();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].camera, 1);
    EXPECT_EQ(used[0].lens, 0);
    EXPECT_FALSE(used[0].moving);
    EXPECT_EQ(used[0].distances, (std::array<std::string, 3>{"0.782", "1.5", "2.08"}));
    EXPECT_EQ(Utf8(window->pairsView()->model()->index(0, 9).data().toString()), "0.782 to 2.08");
    EXPECT_EQ(Utf8(window->statusText()),
              "Lumaro TA-640 with * LW 24° put into the main window: S1 0.782 m, S2 1.5 m, S3 2.08 m.");
    window->imperialChoice()->click();
    selectRow(0);
    window->useSelected();
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[1].distances, used[0].distances);
}

class PlannerInMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousDir = QDir::currentPath();
        std::filesystem::copy_file(LUMARO_SOURCE_DIR "/sample/data.txt", folder.filePath("data.txt"));
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path().string())));
        UiLanguage = 1;
        window = std::make_unique<MainWindow>();
        // The program opens the planner from its module; here it is made at once.
        window->setPlannerOpener([](const Catalogue& catalogue, Language language, Planner::UsePair usePair,
                                    QWidget* parent, std::string*) -> std::unique_ptr<Planner> {
            return std::make_unique<PlannerWindow>(catalogue, language, std::move(usePair), parent);
        });
        ASSERT_TRUE(window->OnInitDialog());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes first, while the current folder is still the one it was opened in. Only
        // then does the process leave that folder, before the fixture's folder object is
        // destroyed.
        window.reset();
        QDir::setCurrent(previousDir);
        UiLanguage = 1;
    }

    FakeDesktop desktop;
    TemporaryFolder folder{"lumaro-planner-main"};
    QString previousDir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PlannerInMainWindowTest, CtrlFOpensThePlannerWhichUsesItsPairAndFollowsTheLanguage)
{
    EXPECT_EQ(window->planner(), nullptr) << "built before it was first opened";
    auto* button = window->controlAs<QPushButton>(Main::PlannerButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Utf8(button->text()), "Planner...");

    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto* planner = dynamic_cast<PlannerWindow*>(window->planner());
    ASSERT_NE(planner, nullptr);
    EXPECT_TRUE(planner->isVisible());
    EXPECT_EQ(Utf8(planner->windowTitle()), "Planner");

    planner->field(TaskField::Width)->setText(QStringLiteral("400"));
    planner->field(TaskField::Height)->setText(QStringLiteral("300"));
    planner->field(TaskField::Distance)->setText(QStringLiteral("1.5"));
    planner->field(TaskField::Detail)->setText(QStringLiteral("5"));
    planner->runTask();
    planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(0, 0));
    planner->useSelected();
    EXPECT_EQ(window->controlAs<QComboBox>(Main::CameraList)->currentText(), QStringLiteral("Lumaro TA-640"));
    EXPECT_EQ(window->controlAs<QComboBox>(Main::LensList)->currentText(), QStringLiteral("* LW 24°"));
    EXPECT_EQ(window->selection().currentCamera, 1);
    EXPECT_EQ(Utf8(window->controlAs<QLineEdit>(Main::DistanceS1Field)->text()), "0.782");
    EXPECT_EQ(Utf8(window->controlAs<QLineEdit>(Main::DistanceS2Field)->text()), "1.5");
    EXPECT_EQ(Utf8(window->controlAs<QLineEdit>(Main::DistanceS3Field)->text()), "2.08");

    // The language button switches the planner too; the button opens the same window.
    QTest::mouseClick(window->control(Main::LanguageButton), Qt::LeftButton);
    EXPECT_EQ(Utf8(planner->windowTitle()), "Planung");
    EXPECT_EQ(Utf8(button->text()), "Planer...");
    planner->hide();
    button->click();
    EXPECT_EQ(window->planner(), static_cast<Planner*>(planner));
    EXPECT_TRUE(planner->isVisible());
}

// A planner that cannot be opened (its module missing or of another build) is a message
// with the reason in the current language; nothing is left half open and the next request
// tries again.
TEST_F(PlannerInMainWindowTest, APlannerThatCannotBeOpenedIsAMessageAndTheNextRequestTriesAgain)
{
    int attempts = 0;
    // Takes the place of the opener from SetUp. A null result means failure, and the reason goes
    // back through the error text.
    window->setPlannerOpener([&attempts](const Catalogue&, Language, Planner::UsePair, QWidget*,
                                         std::string* error) -> std::unique_ptr<Planner> {
        ++attempts;
        *error = "lumaro-planner.so: cannot open shared object file";
        return nullptr;
    });
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window->planner(), nullptr);
    UiLanguage = 0;
    // Calls the handler directly, now in German. The second attempt shows that the first failure
    // was not remembered as final.
    window->OnPlanner();
    EXPECT_EQ(attempts, 2);
    // The lists are compared whole, so there is exactly one message per request. The first line
    // follows the language at the time of the request; the opener's reason is passed on unchanged.
    EXPECT_EQ(desktop.messagesUtf8(),
              (std::vector<std::string>{
                  "The planner cannot be opened:\nlumaro-planner.so: cannot open shared object file",
                  "Die Planung kann nicht geöffnet werden:\nlumaro-planner.so: cannot open shared object file"}));
}

// The planner's figures are plan's rows, in plan's order, for a task of every kind: the one
// figure list behind both.
TEST_F(PlannerTest, FiguresShowThePlansRowsInItsOrder)
{
    struct Case
    {
        const char* name;
        const char *width, *height, *distance, *detail, *tilt, *speed, *targetSize;
        int camera;
        const char* lens; // the lens list's text, UTF-8
    };
    const Case cases[] = {
        {"area camera", "400", "300", "1", "5", "0", "", "", 1, "* LW 24\u00B0"},
        {"line camera", "600", "20", "1", "30", "0", "2", "", 6, "LW line 45\u00B0"},
        {"close-up lens", "10", "8", "0.2", "", "0", "", "", 0, "LW close-up 0.5x"},
        {"moving target", "400", "300", "2", "", "0", "1", "", 1, "* LW 24\u00B0"},
        {"tilted target", "400", "300", "1", "", "30", "", "0.5", 1, "* LW 24\u00B0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool moving = *c.speed != '\0';
        type(TaskField::Tilt, QString::fromUtf8(c.tilt));
        type(TaskField::TargetSize, QString::fromUtf8(c.targetSize));
        if (moving)
            window->movingChoice()->click();
        for (QRadioButton* choice : window->findChildren<QRadioButton*>())
            if (!moving && Plain(choice->text()) == QLatin1String("stationary"))
                choice->click();
        if (moving)
            type(TaskField::Speed, QString::fromUtf8(c.speed));
        enter(c.width, c.height, c.distance, QString::fromUtf8(c.detail));

        const std::vector<std::string> pairs = Shown(window->pairsView());
        const std::string wanted = CodePage::toUtf8(SampleCatalogue().camera(c.camera).name) + " | " + c.lens;
        const auto row = std::find(pairs.begin(), pairs.end(), wanted);
        ASSERT_NE(row, pairs.end()) << wanted;
        selectRow(static_cast<int>(row - pairs.begin()));
        std::vector<std::string> planner;
        const QAbstractItemModel* figures = window->figuresView()->model();
        for (int figure = 1; figure < figures->rowCount(); ++figure)
            planner.push_back(Utf8(figures->index(figure, 0).data().toString()));

        int entry = 0;
        for (const LensListEntry& listed : BuildLensListEntries(SampleCatalogue(), c.camera, CodePage::multibyte())) {
            if (CodePage::toUtf8(listed.text) == c.lens)
                break;
            ++entry;
        }
        QStringList arguments{"plan",
                              "--catalogue",
                              LUMARO_SOURCE_DIR "/sample/data.txt",
                              "--camera",
                              QString::number(c.camera),
                              "--lens",
                              QString::number(entry),
                              "--distances",
                              c.distance,
                              "--tilt",
                              c.tilt};
        if (moving)
            arguments << "--moving"
                      << "--speed" << c.speed;
        // The detail bounds a moving target's averaging.
        if (moving && *c.detail)
            arguments << "--detail" << c.detail;
        if (*c.targetSize)
            arguments << "--target-size" << c.targetSize;
        QProcess calc;
        calc.start(QStringLiteral(LUMARO_BINARY_DIR "/lumaro-calc"), arguments);
        ASSERT_TRUE(calc.waitForFinished(10000));
        ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        // Each line is its label, two blanks or more, its values; the request's lines lead.
        const std::set<std::string> request{"Camera", "Lens", "Measurement spot", "Tilt", "Target", "Target size"};
        std::vector<std::string> plan;
        for (const QString& line : QString::fromUtf8(calc.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line == QLatin1String("Notes"))
                break;
            const std::string label = Utf8(line.left(line.indexOf(QLatin1String("  "))));
            if (!label.empty() && !request.count(label))
                plan.push_back(label);
        }
        EXPECT_EQ(planner, plan);
    }
}

// Inches and feet: the typed values follow the switch so the task stays the same, labels and
// headers name the units, a task file keeps its system and an older file opens as metric.
TEST_F(PlannerTest, UnitsChoiceConvertsTheTaskAndTravelsWithTheFile)
{
    enter("400", "300", "1", "5");
    const std::vector<std::string> metric = Shown(window->pairsView());
    window->imperialChoice()->click();
    EXPECT_EQ(window->units(), UnitSystem::Imperial);
    EXPECT_EQ(window->field(TaskField::Width)->text(), QStringLiteral("15.748"));
    EXPECT_EQ(window->field(TaskField::Distance)->text(), QStringLiteral("3.2808"));
    EXPECT_EQ(window->field(TaskField::Detail)->text(), QStringLiteral("0.1969"));
    EXPECT_EQ(Utf8(HeaderOf(window->pairsView(), 3)), "Area (in)");
    // 0.1969 in is 5.0013 mm, which TS-256's 5.0003 mm spot would meet: the task keeps 5 mm.
    EXPECT_EQ(Shown(window->pairsView()), metric);
    EXPECT_EQ(Utf8(window->pairsView()->model()->index(0, 3).data().toString()), "20.16 x 15.12");

    const QString path = QString::fromStdString(folder.filePath("inches.json").string());
    ASSERT_TRUE(window->saveTask(path));
    PlannerWindow other(SampleCatalogue(), Language::English, nullptr);
    other.show();
    ASSERT_TRUE(other.openTask(path));
    EXPECT_EQ(other.units(), UnitSystem::Imperial);
    EXPECT_EQ(other.field(TaskField::Width)->text(), QStringLiteral("15.748"));

    for (QRadioButton* choice : window->findChildren<QRadioButton*>())
        if (Plain(choice->text()) == QLatin1String("Metric"))
            choice->click();
    EXPECT_EQ(window->field(TaskField::Width)->text(), QStringLiteral("400"));
    EXPECT_EQ(window->field(TaskField::Detail)->text(), QStringLiteral("5"));
    EXPECT_EQ(Shown(window->pairsView()), metric);

    const std::filesystem::path old =
        folder.write("old.json", "{\"format\": \"lumaro-planner-task\", \"version\": 1, \"task\": {\"width\": \"400\", "
                                 "\"height\": \"300\", \"distance\": \"1\"}}");
    ASSERT_TRUE(other.openTask(QString::fromStdString(old.string())));
    EXPECT_EQ(other.units(), UnitSystem::Metric);
    EXPECT_EQ(Utf8(other.field(TaskField::Width)->text()), "400");
}

namespace {

// A catalogue of cameras alike but for their width in pixels, all behind one lens: for a task
// they all fit, the narrowest ranked last.
Catalogue ManyCameras(int count)
{
    Catalogue catalogue;
    for (int camera = 0; camera < count; ++camera)
        catalogue.addCamera(CameraBuilder("Camera " + std::to_string(camera))
                                .pixels(static_cast<float>(2000 - camera), 480)
                                .pixelSize(0.012f)
                                .maxFrequency(30),
                            {1});
    catalogue.addLens(LensBuilder("LW 24").fNumber(1).focalLength(15).spectralRange(8, 14).minDistance(0.3f));
    return catalogue;
}

// The letters that Alt presses in a window, per button and label, and which widgets lack one.
struct Mnemonics
{
    std::map<QChar, QStringList> letters;
    QStringList buttonsWithout;
};

Mnemonics MnemonicsOf(const QWidget* window)
{
    Mnemonics found;
    const auto take = [&found](const QString& text, bool button) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at < 0) {
            if (button && !text.isEmpty())
                found.buttonsWithout << text;
            return;
        }
        found.letters[text.at(at + 1).toLower()] << text;
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && !button->text().isEmpty())
            take(button->text(), true);
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy())
            take(label->text(), false);
    return found;
}

} // namespace

// Every button of the planner and of its help has a key of its own, in each language.
TEST_F(PlannerTest, EveryButtonHasAMnemonicWithoutClashesInBothLanguages)
{
    enter("400", "300", "1", "5");
    window->showHelp();
    for (Language language : {Language::English, Language::German}) {
        window->applyLanguage(language);
        for (const QWidget* shown :
             {static_cast<const QWidget*>(window.get()), static_cast<const QWidget*>(window->helpWindow())}) {
            SCOPED_TRACE(Utf8(shown->windowTitle()));
            const Mnemonics mnemonics = MnemonicsOf(shown);
            EXPECT_TRUE(mnemonics.buttonsWithout.isEmpty()) << Utf8(mnemonics.buttonsWithout.join(u", "));
            for (const auto& [letter, texts] : mnemonics.letters)
                EXPECT_EQ(texts.size(), 1) << Utf8(QString(letter)) << ": " << Utf8(texts.join(u", "));
        }
    }
}

// Tab enters the table and leaves it with the next press; the arrows move within it.
TEST_F(PlannerTest, TabEntersTheTableOnceAndLeavesItWithTheNextPress)
{
    enter("400", "300", "0.8");
    ASSERT_GT(window->pairsView()->model()->rowCount(), 3);
    window->pairsView()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->pairsView(), Qt::Key_Down);
    EXPECT_EQ(window->pairsView()->currentIndex().row(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), window->pairsView());
    EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget())) << "the first action follows the table";
    // Alt and the heading's key bring the focus back.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->pairsView());
    // So does every table of the planner.
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        EXPECT_FALSE(view->tabKeyNavigation()) << Utf8(view->objectName());
}

// Ctrl+S, Ctrl+O, Ctrl+E and F1 from anywhere in the planner; Escape closes the help.
TEST_F(PlannerTest, KeysSaveOpenExportAndHelp)
{
    enter("400", "300", "1", "5");
    struct Asked
    {
        QString filter;
        bool save;
    };
    std::vector<Asked> asked;
    window->setFileChooser([&](const QString&, const QString&, const QString& filter, bool save) {
        asked.push_back({filter, save});
        return QString();
    });
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_TRUE(asked[0].filter.contains(QStringLiteral("*.json")));
    EXPECT_FALSE(asked[1].save);
    EXPECT_TRUE(asked[2].save);
    // The export offers the report and the table for a spreadsheet.
    for (const char* suffix : {"*.pdf", "*.csv", "*.tsv"})
        EXPECT_TRUE(asked[2].filter.contains(QLatin1String(suffix))) << suffix;

    QTest::keyClick(window->field(TaskField::Width), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(Utf8(window->helpWindow()->windowTitle()), "Planner help");
    EXPECT_TRUE(window->helpWindow()->browser()->toPlainText().contains(QStringLiteral("Use in main window")));
    window->applyLanguage(Language::German);
    EXPECT_EQ(Utf8(window->helpWindow()->windowTitle()), "Hilfe zur Planung");
    EXPECT_TRUE(window->helpWindow()->browser()->toPlainText().contains(QStringLiteral("Im Hauptfenster verwenden")));
    window->helpWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window->helpWindow(); }));
    QTest::keyClick(window->helpWindow()->browser(), Qt::Key_Escape);
    EXPECT_FALSE(window->helpWindow()->isVisible());
    EXPECT_TRUE(window->isVisible()) << "Escape in the help closes the help only";
}

// Escape and the close box close the planner; a changed task gets the save question first:
// Cancel keeps it open, Discard brings the task back as it was saved (here: none), Save saves.
TEST_F(PlannerTest, EscapeClosesThePlannerAskingFirstForAChangedTask)
{
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(desktop.questions.empty()) << "nothing typed, nothing asked";

    window->present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    enter("400", "300", "1.5", "5");
    desktop.questionAnswers = {2};
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0].buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
    EXPECT_EQ(window->field(TaskField::Distance)->text(), QStringLiteral("1.5"));

    desktop.questionAnswers = {1};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->field(TaskField::Distance)->text().isEmpty());
    EXPECT_FALSE(window->hasUnsavedTask());

    window->present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    enter("400", "300", "1.5", "5");
    const QString path = QString::fromStdString(folder.filePath("escape.json").string());
    window->setFileChooser([&](const QString&, const QString&, const QString&, bool) { return path; });
    desktop.questionAnswers = {0};
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ContentOf(path.toStdString()).find("\"distance\": \"1.5\""), std::string::npos);
    EXPECT_EQ(window->field(TaskField::Distance)->text(), QStringLiteral("1.5")) << "a saved task stays";
}

// After a task change the selected pair stays selected and in sight, at its new rank.
TEST(PlannerSelection, StaysSelectedAndInSightAfterATaskChange)
{
    FakeDesktop desktop;
    const Catalogue catalogue = ManyCameras(300);
    PlannerWindow window(catalogue, Language::English, nullptr);
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.field(TaskField::Width)->setText(QStringLiteral("400"));
    window.field(TaskField::Height)->setText(QStringLiteral("300"));
    window.field(TaskField::Distance)->setText(QStringLiteral("1"));
    window.runTask();
    QTableView* view = window.pairsView();
    ASSERT_EQ(view->model()->rowCount(), 300);
    // The narrowest camera, last.
    view->setCurrentIndex(view->model()->index(299, 0));
    ASSERT_TRUE(window.selectedPair());
    const PlannerPair chosen = *window.selectedPair();
    EXPECT_EQ(chosen.camera, 299);
    view->scrollToTop();

    window.field(TaskField::Distance)->setText(QStringLiteral("1.1"));
    window.runTask();
    ASSERT_TRUE(window.selectedPair());
    EXPECT_EQ(*window.selectedPair(), chosen);
    const QModelIndex current = view->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(Utf8(current.siblingAtColumn(0).data().toString()), "Camera 299");
    EXPECT_TRUE(view->selectionModel()->isRowSelected(current.row(), QModelIndex()));
    const QRect row = view->visualRect(current);
    EXPECT_TRUE(view->viewport()->rect().contains(row.center())) << "the row stands in the view";
    EXPECT_EQ(Utf8(window.figuresView()->model()->index(0, 1).data().toString()), "300") << "its new rank";
    EXPECT_TRUE(window.noLongerFitsText().isEmpty());
}

// A selected pair the changed task no longer fits stays in the figures, which say so at
// the top and why, and so does the report; Use and Compare have nothing to take.
TEST_F(PlannerTest, APairThatNoLongerFitsIsSaidSoAboveTheFiguresAndInTheReport)
{
    enter("400", "300", "1", "5");
    selectRow(0);
    const PlannerPair chosen = *window->selectedPair();
    enter("400", "300", "0.5", "5");
    ASSERT_TRUE(window->selectedPair());
    EXPECT_EQ(*window->selectedPair(), chosen);
    EXPECT_FALSE(window->pairsView()->currentIndex().isValid());
    EXPECT_EQ(Utf8(window->noLongerFitsText()), "No longer fits: Lumaro TA-640, * LW 24° (area too small)");
    EXPECT_EQ(Utf8(window->figuresView()->model()->index(0, 1).data().toString()), "does not fit");
    EXPECT_TRUE(window->chart()->hasCurves());
    EXPECT_EQ(window->reportContent().noLongerFits, QStringList{window->noLongerFitsText()});
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString text = Plain(button->text());
        if (text == QLatin1String("Use in main window") || text == QLatin1String("Compare")) {
            EXPECT_FALSE(button->isEnabled()) << Utf8(text);
        }
    }
    window->applyLanguage(Language::German);
    EXPECT_EQ(Utf8(window->noLongerFitsText()), "Passt nicht mehr: Lumaro TA-640, * LW 24° (Messfeld zu klein)");
    // Back where it fits, it is the selection in the table again.
    enter("400", "300", "1", "5");
    EXPECT_TRUE(window->pairsView()->currentIndex().isValid());
    EXPECT_TRUE(window->noLongerFitsText().isEmpty());
}

// A compared pair keeps its colour as long as it is compared: beside its rank, in the
// figures' header and in the chart, whichever pair is selected and whoever leaves.
TEST_F(PlannerTest, ComparedPairsKeepTheirColoursByPair)
{
    enter("400", "300", "0.8");
    for (int row = 0; row < 3; ++row) {
        selectRow(row);
        ASSERT_TRUE(window->compareSelected());
    }
    const std::vector<PlannerPair> compared = window->comparedPairs();
    const PlannerPair second = compared[1];
    const int slot = window->colourSlotOf(second);
    const QColor colour = window->chart()->pairColour(slot);
    const QString name = window->figuresView()->model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString();
    const auto chartColourOf = [&](const QString& pairName) {
        for (QAbstractSeries* series : window->chart()->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line && series->name() == pairName)
                return line->pen().color();
        }
        return QColor();
    };
    EXPECT_EQ(chartColourOf(name), colour);
    // Another selection changes no colour.
    selectRow(4);
    EXPECT_EQ(chartColourOf(name), colour);
    EXPECT_EQ(window->colourSlotOf(second), slot);
    // The first leaves: the second keeps its colour, and a newcomer takes the free one.
    selectRow(0);
    window->removeSelectedFromComparison();
    EXPECT_EQ(window->colourSlotOf(second), slot);
    EXPECT_EQ(chartColourOf(name), colour);
    selectRow(5);
    ASSERT_TRUE(window->compareSelected());
    EXPECT_EQ(window->colourSlotOf(window->comparedPairs().back()), 0);
    // Beside the rank and in the figures' header, a swatch of the pair's colour.
    const QAbstractItemModel* pairs = window->pairsView()->model();
    int swatches = 0;
    for (int row = 0; row < pairs->rowCount(); ++row)
        swatches += pairs->headerData(row, Qt::Vertical, Qt::DecorationRole).isValid() ? 1 : 0;
    EXPECT_EQ(swatches, 3);
    const QIcon swatch =
        qvariant_cast<QIcon>(window->figuresView()->model()->headerData(1 + 0, Qt::Horizontal, Qt::DecorationRole));
    EXPECT_FALSE(swatch.isNull());
    // The header names camera and lens in full, one above the other.
    EXPECT_EQ(Utf8(window->figuresView()->model()->headerData(1, Qt::Horizontal).toString()), "Lumaro TA-640\nLW 45°");
    // The shaded band is the selected pair's, the one compared last, and the legend names it.
    QStringList bands;
    for (QAbstractSeries* series : window->chart()->chart()->series())
        if (series->name().startsWith(QStringLiteral("Fits: ")))
            bands << series->name();
    const QString selected = window->figuresView()->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString();
    EXPECT_TRUE(bands.contains(QStringLiteral("Fits: ") + selected)) << Utf8(bands.join(u"|"));
}

// The chart shows why the range starts where it does: the target's width and height as
// labelled lines, each line of a dash style of its own; the size axis labelled down to its
// lowest decade; the readout moved by the keyboard.
TEST_F(PlannerTest, ChartShowsTheTargetsLinesAndMovesItsReadoutByKeys)
{
    enter("400", "300", "1", "5");
    PlannerChart* chart = window->chart();
    EXPECT_EQ(chart->markLabels(), (QStringList{"Task distance 1.00 m", "Target width 400.0 mm",
                                                "Target height 300.0 mm", "Detail 5.00 mm"}));
    std::set<std::pair<int, std::vector<qreal>>> styles;
    int lines = 0;
    for (QAbstractSeries* series : chart->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (!line || series->name().isEmpty() || line->points().size() > 2 || line->pen().width() > 4)
            continue;
        ++lines;
        const QPen pen = line->pen();
        const QList<qreal> dashes = pen.style() == Qt::CustomDashLine ? pen.dashPattern() : QList<qreal>{};
        styles.insert({static_cast<int>(pen.style()), std::vector<qreal>(dashes.begin(), dashes.end())});
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(styles.size(), 4u) << "every mark its own dash style";
    // In inches the pixel at the lens's 0.3 m is 0.0094: the axis reaches down to 0.001 and a
    // hair below it, so that its lowest decade is labelled.
    window->imperialChoice()->click();
    EXPECT_DOUBLE_EQ(chart->sizeRange().first, 0.001);
    const auto* axis = qobject_cast<QLogValueAxis*>(chart->chart()->axes(Qt::Vertical).front());
    ASSERT_NE(axis, nullptr);
    EXPECT_LT(axis->min(), 0.001);

    // Focused, the chart reads out at the task distance; Right moves on, Home to the start.
    chart->setFocus(Qt::TabFocusReason);
    const QString atTask = window->readoutText();
    EXPECT_TRUE(atTask.startsWith(QStringLiteral("3.28 ft: area "))) << Utf8(atTask);
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_NE(window->readoutText(), atTask);
    ASSERT_TRUE(chart->markedDistance());
    EXPECT_GT(*chart->markedDistance(), 3.28);
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(*chart->markedDistance(), chart->distanceRange().first);
}

// A dark desktop gets a dark chart, and the pairs' colours lighten to stand out on it.
TEST_F(PlannerTest, ChartFollowsThePalette)
{
    enter("400", "300", "1", "5");
    const QColor light = window->chart()->pairColour(0);
    EXPECT_GT(window->chart()->chart()->backgroundBrush().color().lightness(), 128);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    window->setPalette(dark);
    EXPECT_LT(window->chart()->chart()->backgroundBrush().color().lightness(), 64);
    EXPECT_GT(window->chart()->pairColour(0).lightness(), light.lightness());
    EXPECT_TRUE(window->chart()->hasCurves());
}

// A chart of the same shape as the one before takes the new numbers into the series it has,
// also after an empty chart between them; whatever it shows then is what a chart drawn
// afresh shows: the series, their points, names and legend entries, the axes, the marks.
TEST(PlannerChartRedraw, ShowsWhatAFreshChartShows)
{
    const auto curve = [](const QString& name, double scale, std::optional<int> slot,
                          std::optional<std::pair<double, double>> fits) {
        ChartCurve made;
        made.name = name;
        for (double distance : {0.5, 1.0, 2.0})
            made.points.push_back({distance, 500 * scale * distance, 380 * scale * distance, scale * distance,
                                   3 * scale * distance, false});
        made.colourSlot = slot;
        made.fitRange = fits;
        return made;
    };
    const auto labels = [](const QString& distance) {
        ChartLabels made{"Distance (m)", "Size (mm)", "Area B",   "Area H",   "Pixel",  "Spot",
                         distance,       "Detail",    "Target B", "Target H", "Fits: A"};
        return made;
    };
    const auto snapshot = [](PlannerChart& chart) {
        // The legend lays out its entries when events are handled.
        QApplication::processEvents();
        QStringList lines;
        lines << chart.chart()->title() << chart.markLabels().join(u'|');
        for (QAbstractAxis* axis : chart.chart()->axes())
            if (auto* value = qobject_cast<QValueAxis*>(axis))
                lines << QStringLiteral("axis %1 %2 %3").arg(value->min()).arg(value->max()).arg(value->isVisible());
            else if (auto* log = qobject_cast<QLogValueAxis*>(axis))
                lines << QStringLiteral("log %1 %2 %3").arg(log->min()).arg(log->max()).arg(log->isVisible());
        for (QAbstractSeries* series : chart.chart()->series()) {
            QString line = QStringLiteral("%1 %2 %3").arg(series->name()).arg(series->type()).arg(series->isVisible());
            for (QLegendMarker* marker : chart.chart()->legend()->markers(series))
                line += marker->isVisible() ? QStringLiteral(" listed") : QStringLiteral(" unlisted");
            if (auto* xy = qobject_cast<QXYSeries*>(series))
                for (const QPointF& point : xy->points())
                    line += QStringLiteral(" (%1, %2)").arg(point.x()).arg(point.y());
            if (auto* area = qobject_cast<QAreaSeries*>(series))
                for (const QPointF& point : area->upperSeries()->points() + area->lowerSeries()->points())
                    line += QStringLiteral(" [%1, %2]").arg(point.x()).arg(point.y());
            lines << line;
        }
        return lines.join(u'\n').toStdString();
    };
    const ChartMarks marks{1.0, 400, 300, std::nullopt};
    ChartMarks withDetail = marks;
    withDetail.detail = 5;
    const std::vector<ChartCurve> one{curve("A", 1, std::nullopt, std::make_pair(0.6, 1.8))};
    const std::vector<ChartCurve> oneFurther{curve("A", 1.5, std::nullopt, std::make_pair(0.9, 2.5))};
    const std::vector<ChartCurve> two{curve("A", 1, 0, std::nullopt), curve("B", 2, 1, std::make_pair(0.5, 1.0))};
    const std::vector<ChartCurve> twoFurther{curve("A", 1.2, 0, std::nullopt),
                                             curve("B", 2.2, 1, std::make_pair(0.7, 1.5))};
    const struct
    {
        const char* what;
        std::vector<ChartCurve> before;
        ChartMarks beforeMarks;
        std::vector<ChartCurve> after;
        ChartMarks afterMarks;
        bool emptyBetween;
    } cases[] = {
        {"one pair, other numbers", one, marks, oneFurther, marks, false},
        {"one pair, other numbers, an empty chart between", one, marks, oneFurther, marks, true},
        {"compared pairs, other numbers, an empty chart between", two, marks, twoFurther, marks, true},
        {"a detail comes", one, marks, oneFurther, withDetail, true},
        {"pairs compared", one, marks, two, marks, false},
    };
    for (const auto& c : cases) {
        // Shown, so that the legend's entries are shown or hidden.
        PlannerChart reused;
        reused.show();
        reused.showCurves(c.before, c.beforeMarks, labels(QStringLiteral("1.0 m")));
        if (c.emptyBetween) {
            reused.clearCurves(QStringLiteral("No pair"));
            EXPECT_FALSE(reused.hasCurves());
            PlannerChart empty;
            empty.show();
            empty.clearCurves(QStringLiteral("No pair"));
            EXPECT_EQ(snapshot(reused).substr(0, snapshot(reused).find("\naxis")),
                      snapshot(empty).substr(0, snapshot(empty).find("\naxis")))
                << c.what;
            // Nothing of the curves shows, not even in the legend.
            for (QAbstractSeries* series : reused.chart()->series())
                EXPECT_FALSE(series->isVisible()) << c.what;
            for (QLegendMarker* marker : reused.chart()->legend()->markers())
                EXPECT_FALSE(marker->isVisible()) << c.what;
        }
        reused.showCurves(c.after, c.afterMarks, labels(QStringLiteral("1.2 m")));
        PlannerChart fresh;
        fresh.show();
        fresh.showCurves(c.after, c.afterMarks, labels(QStringLiteral("1.2 m")));
        EXPECT_TRUE(reused.hasCurves()) << c.what;
        EXPECT_EQ(snapshot(reused), snapshot(fresh)) << c.what;
        // And it looks the same, to the pixel.
        EXPECT_TRUE(reused.grab().toImage() == fresh.grab().toImage()) << c.what;
        EXPECT_EQ(reused.sizeRange(), fresh.sizeRange()) << c.what;
        EXPECT_EQ(reused.distanceRange(), fresh.distanceRange()) << c.what;
    }
}

// A reason for a miss stands on as many lines as it needs once the list is opened, and
// again for each answer while the list stays open (a closed list is fitted when opened).
TEST_F(PlannerTest, TheOpenMissesListFitsEachReasonOnItsLines)
{
    QTableView* misses = window->missesView();
    // Each row as high as fitting it to its contents makes it.
    const auto fitted = [misses] {
        bool fit = true;
        for (int row = 0; row < misses->model()->rowCount(); ++row) {
            const int height = misses->rowHeight(row);
            misses->resizeRowToContents(row);
            fit = fit && misses->rowHeight(row) == height;
        }
        return fit;
    };
    const auto wrapped = [misses] {
        for (int row = 0; row < misses->model()->rowCount(); ++row)
            if (misses->rowHeight(row) > misses->verticalHeader()->defaultSectionSize())
                return true;
        return false;
    };
    enter("400", "300", "1", "5");
    ASSERT_EQ(misses->model()->rowCount(), 4);
    QToolButton* toggle = nullptr;
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (QString(button->text()).remove(u'&').startsWith(QStringLiteral("Cameras without")))
            toggle = button;
    ASSERT_NE(toggle, nullptr);
    toggle->click();
    ASSERT_TRUE(misses->isVisible());
    EXPECT_TRUE(fitted());
    // The sample's longest reasons name two shortfalls with their numbers.
    EXPECT_TRUE(wrapped());

    enter("400", "300", "2", "5");
    ASSERT_GT(misses->model()->rowCount(), 0);
    EXPECT_TRUE(fitted());
    EXPECT_TRUE(wrapped());
}

// The distance axis is given its round range and ticks at once: they must be those Qt's own
// nice numbers give, or the axis would label other distances than before. The ranges are the
// chart's kinds: a close-up lens's half to one and a half times, metres and feet, ranges that
// end on a round number, a span just past a round one and one far from the origin.
TEST(PlannerChartTicks, AreThoseOfQtsNiceNumbers)
{
    const std::pair<double, double> ranges[] = {
        {0.5, 1.5},     {0.15, 3.2},   {0.3, 1.2},     {1, 2},         {0.25, 0.75}, {0.0999, 10.01},
        {2.3, 2.31},    {12, 97},      {0.004, 0.017}, {3.28, 39.4},   {100, 1000},  {0.6, 1.8},
        {1.0, 1.0001},  {0.2, 1.4},    {0.01, 500},    {7.5, 22.5},    {0.9, 2.5},   {1234.5, 1299.9},
        {0.333, 0.666}, {0.045, 0.12}, {5, 50},        {0.12, 0.1201},
    };
    for (const auto& [from, to] : ranges)
        for (int count : {5, 7, 11}) {
            QValueAxis axis;
            axis.setTickCount(count);
            axis.setRange(from, to);
            axis.applyNiceNumbers();
            const PlannerChart::AxisTicks ticks = PlannerChart::niceTicks(from, to, count);
            EXPECT_EQ(ticks.from, axis.min()) << from << " to " << to << ", " << count << " ticks";
            EXPECT_EQ(ticks.to, axis.max()) << from << " to " << to << ", " << count << " ticks";
            EXPECT_EQ(ticks.count, axis.tickCount()) << from << " to " << to << ", " << count << " ticks";
        }
}

// For a moving target the smallest target the motion widens has its own column, beside the
// spot standing still; every column with a unit names it.
TEST_F(PlannerTest, AMovingTargetHasItsOwnColumnBesideTheSpot)
{
    window->movingChoice()->click();
    type(TaskField::Speed, QStringLiteral("1"));
    enter("400", "300", "1");
    QStringList headers;
    for (int column = 0; column < window->pairsView()->model()->columnCount(); ++column)
        headers << HeaderOf(window->pairsView(), column);
    EXPECT_EQ(Utf8(headers.join(u"|")), "Camera|Lens|Orientation|Area (mm)|Pixel (mm)|Spot 3 x 3 (mm)|"
                                        "Smallest target, moving (mm)|Pixels on target|D:S 3 x 3|D:S 1 pixel|"
                                        "Fits at (m)|Margin");
    const QAbstractItemModel* pairs = window->pairsView()->model();
    // TA-640 behind LW 24° at 1 m: the 2.40 mm spot, widened along the motion by 66.7 mm.
    EXPECT_EQ(Utf8(pairs->index(0, 5).data().toString()), "2.40 x 2.40");
    EXPECT_EQ(Utf8(pairs->index(0, 6).data().toString()), "2.40 x 69.1");
}

// Copy table and the exports: the task first, one number per cell; CSV and TSV chosen by the
// file type, in UTF-8 for other programs.
TEST_F(PlannerTest, CopyAndExportGiveATableToCalculateWith)
{
    enter("400", "300", "1", "5");
    window->setCatalogueFile(CodePage::fromUtf8("/home/a/Kataloge/data.txt"));
    window->copyTable();
    const std::vector<std::string> copied = [&] {
        std::vector<std::string> lines;
        std::istringstream stream(CodePage::toUtf8(desktop.clipboard));
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }();
    ASSERT_EQ(copied.size(), 8u);
    EXPECT_EQ(copied[0], "# Task: Target 400 x 300 mm at 1 m, detail 5 mm, stationary");
    EXPECT_EQ(copied[1], "# Catalogue: /home/a/Kataloge/data.txt");
    EXPECT_EQ(copied[3], "1\tLumaro TA-640\t* LW 24°\tnormal\t512.0\t384.0\t0.800\t0.800\t2.40\t2.40\t500\t375\t"
                         "417\t1250\t0.782\t2.08\t21\t0");
    EXPECT_EQ(Utf8(window->statusText()), "5 pairs copied to the clipboard.");

    const QString csv = QString::fromStdString(folder.filePath("table.csv").string());
    window->setFileChooser([&](const QString&, const QString&, const QString&, bool) { return csv; });
    QTest::keyClick(window->field(TaskField::Width), Qt::Key_E, Qt::ControlModifier);
    const std::string written = ContentOf(csv.toStdString());
    EXPECT_EQ(written.rfind("# Task: Target 400 x 300 mm", 0), 0u) << written;
    EXPECT_NE(written.find("\nRank,Camera,Lens,Orientation,Area B (mm),"), std::string::npos) << written;
    EXPECT_NE(written.find("\n1,Lumaro TA-640,* LW 24°,normal,512.0,384.0,"), std::string::npos)
        << "UTF-8, whatever the code page: " << written;
    EXPECT_EQ(Utf8(window->statusText()), "Table saved: " + csv.toStdString());

    const QString tsv = QString::fromStdString(folder.filePath("table.tsv").string());
    ASSERT_TRUE(window->exportTo(tsv));
    EXPECT_EQ(ContentOf(tsv.toStdString()), CodePage::toUtf8(desktop.clipboard));
    const QString pdf = QString::fromStdString(folder.filePath("report.pdf").string());
    ASSERT_TRUE(window->exportTo(pdf));
    EXPECT_EQ(ContentOf(pdf.toStdString()).rfind("%PDF-", 0), 0u);

    // The report's first lines: what it is, when, from which catalogue, for which task.
    const PlannerReportContent report = window->reportContent();
    EXPECT_EQ(Utf8(report.title), "Lumaro planning report");
    EXPECT_EQ(Utf8(report.date), "Date: " + QDate::currentDate().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(Utf8(report.catalogue), "Catalogue: /home/a/Kataloge/data.txt");
    EXPECT_EQ(Utf8(report.task), "Task: Target 400 x 300 mm at 1 m, detail 5 mm, stationary");
}

// One pair and one camera without a lens: the singular, in both languages.
TEST(PlannerCounts, OnePairFitsInTheSingular)
{
    FakeDesktop desktop;
    Catalogue catalogue;
    catalogue.addCamera(CameraBuilder("Fits").pixels(640, 480).pixelSize(0.012f).maxFrequency(30), {1});
    catalogue.addCamera(CameraBuilder("Without").pixels(640, 480).pixelSize(0.012f).maxFrequency(30), {0});
    catalogue.addLens(LensBuilder("LW 24").fNumber(1).focalLength(15).spectralRange(8, 14).minDistance(0.3f));
    PlannerWindow window(catalogue, Language::English, nullptr);
    window.present();
    window.field(TaskField::Width)->setText(QStringLiteral("400"));
    window.field(TaskField::Height)->setText(QStringLiteral("300"));
    window.field(TaskField::Distance)->setText(QStringLiteral("1"));
    window.runTask();
    EXPECT_EQ(Utf8(window.statusText()), "1 pair fits, 1 camera without a fitting lens.");
    window.applyLanguage(Language::German);
    EXPECT_EQ(Utf8(window.statusText()), "1 Paar passt, 1 Kamera ohne passendes Objektiv.");
    window.copyTable();
    EXPECT_EQ(Utf8(window.statusText()), "1 Paar in die Zwischenablage kopiert.");
}

namespace {

PlannerWindow* OpenPlanner(MainWindow& main)
{
    QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier);
    return dynamic_cast<PlannerWindow*>(main.planner());
}

void TypeTask(PlannerWindow& planner, const char* width, const char* height, const char* distance,
              const char* speed = nullptr)
{
    planner.field(TaskField::Width)->setText(QString::fromUtf8(width));
    planner.field(TaskField::Height)->setText(QString::fromUtf8(height));
    planner.field(TaskField::Distance)->setText(QString::fromUtf8(distance));
    if (speed) {
        planner.movingChoice()->setChecked(true);
        planner.field(TaskField::Speed)->setText(QString::fromUtf8(speed));
    }
    planner.runTask();
}

} // namespace

// A moving task goes over whole: the moving target chosen, speed, averaging and the three
// distances written, and Calculate gives the planner's area and pixel at the task distance.
// (Its smallest moving target is the results window's own, the blur added to the spot as it
// always was, where the planner samples a line camera's scans.)
TEST_F(PlannerInMainWindowTest, UseInMainWindowCarriesAMovingTaskAndCalculateGivesThePlannersNumbers)
{
    PlannerWindow* planner = OpenPlanner(*window);
    ASSERT_NE(planner, nullptr);
    TypeTask(*planner, "1200", "100", "1.5", "3");
    planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(0, 0));
    planner->useSelected();
    EXPECT_EQ(Utf8(window->controlAs<QComboBox>(Main::CameraList)->currentText()), "Lumaro TL-512V");
    EXPECT_EQ(Utf8(window->controlAs<QComboBox>(Main::LensList)->currentText()), "LW line 45°");
    EXPECT_TRUE(window->isChecked(Main::MovingRadio));
    EXPECT_TRUE(window->isItemShown(Main::SpeedField));
    const std::pair<int, const char*> fields[] = {{Main::DistanceS1Field, "1.46"},
                                                  {Main::DistanceS2Field, "1.5"},
                                                  {Main::DistanceS3Field, "62"},
                                                  {Main::SpeedField, "3"},
                                                  {Main::AveragingField, "1"}};
    for (const auto& [id, text] : fields)
        EXPECT_EQ(window->itemText(id), text) << id;

    QTest::mouseClick(window->control(Main::CalculateButton), Qt::LeftButton);
    ASSERT_TRUE(desktop.messages.empty()) << desktop.messagesUtf8().front();
    CMSFlexGrid& distances = window->resultsWindow().grid(ResultGrid::Distance);
    EXPECT_EQ(distances.GetTextMatrix(0, 2), "1.50 m    ");
    EXPECT_EQ(distances.GetTextMatrix(5, 0), "Minimum Target Width (moving)");
    // At S2 the area and the pixel are the planner's figures, to the results' last digit.
    const QAbstractItemModel* figures = planner->figuresView()->model();
    std::map<std::string, double> figure;
    for (int row = 0; row < figures->rowCount(); ++row)
        figure[Utf8(figures->index(row, 0).data().toString())] =
            figures->index(row, 1).data().toString().section(QLatin1Char(' '), 0, 0).toDouble();
    const std::pair<int, const char*> sizes[] = {
        {1, "Area width B"}, {2, "Area height H"}, {3, "Pixel width b"}, {4, "Pixel height h"}};
    for (const auto& [row, label] : sizes) {
        const double shown = std::stod(distances.GetTextMatrix(row, 2));
        EXPECT_NEAR(shown, figure[label], 0.05) << label;
    }

    // A stationary task takes the stationary target back, its fields hidden again.
    for (QRadioButton* choice : planner->findChildren<QRadioButton*>())
        if (Plain(choice->text()) == QLatin1String("stationary"))
            choice->setChecked(true);
    TypeTask(*planner, "400", "300", "1.5");
    planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(0, 0));
    planner->useSelected();
    EXPECT_TRUE(window->isChecked(Main::StationaryRadio));
    EXPECT_FALSE(window->isItemShown(Main::SpeedField));
    EXPECT_EQ(window->itemText(Main::DistanceS3Field), "125")
        << "without a detail the spot reaches the target at 125 m";
}

// An area camera watching a moving target: the planner's moving results hold for it, so the
// main window shows and takes its moving target, and Calculate gives them after its warning.
TEST_F(PlannerInMainWindowTest, AMovingTaskOnAnAreaCameraTakesTheMovingTargetToo)
{
    PlannerWindow* planner = OpenPlanner(*window);
    ASSERT_NE(planner, nullptr);
    TypeTask(*planner, "400", "300", "1", "1");
    ASSERT_GT(planner->pairsView()->model()->rowCount(), 0);
    planner->pairsView()->setCurrentIndex(planner->pairsView()->model()->index(0, 0));
    ASSERT_EQ(Utf8(planner->pairsView()->model()->index(0, 0).data().toString()), "Lumaro TA-640");
    planner->useSelected();
    EXPECT_TRUE(window->isItemShown(Main::MovingRadio));
    EXPECT_TRUE(window->isChecked(Main::MovingRadio));
    QTest::mouseClick(window->control(Main::CalculateButton), Qt::LeftButton);
    EXPECT_EQ(desktop.messagesUtf8(), std::vector<std::string>{"Input of speed is suitable for line camera only !"});
    EXPECT_EQ(window->resultsWindow().grid(ResultGrid::Distance).GetTextMatrix(5, 0), "Minimum Target Width (moving)");
}

// Exit (and so Ctrl+Q, which is Exit), Escape and the close box, every ending of the main
// window, ask first while the planner holds a task changed since it was saved: Cancel keeps
// the program, a save that did not happen asks again, Discard ends it.
TEST_F(PlannerInMainWindowTest, EveryEndingAsksFirstWhileThePlannerHoldsAChangedTask)
{
    PlannerWindow* planner = OpenPlanner(*window);
    ASSERT_NE(planner, nullptr);
    planner->hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    // Nothing typed: the ending is as it always was.
    ASSERT_FALSE(planner->hasUnsavedTask());
    TypeTask(*planner, "400", "300", "1.5");
    ASSERT_TRUE(planner->hasUnsavedTask());
    std::vector<bool> saves;
    planner->setFileChooser([&](const QString&, const QString&, const QString&, bool save) {
        saves.push_back(save);
        return QString();
    });

    desktop.questionAnswers = {2};
    QTest::keyClick(window->control(Main::DistanceS1Field), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the program running";
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0].text, "Save the planner's task?");
    EXPECT_EQ(desktop.questions[0].buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));

    desktop.questionAnswers = {0, 2};
    QTest::mouseClick(window->control(Main::ExitButton), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(desktop.questions.size(), 3u) << "the save did not happen: asked again";
    EXPECT_EQ(saves, std::vector<bool>{true});

    desktop.questionAnswers = {1};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(desktop.questions.size(), 4u);
    EXPECT_TRUE(desktop.messages.empty());
}

// Saved, the task asks nothing; Exit ends with OK as it always did.
TEST_F(PlannerInMainWindowTest, ASavedTaskLetsExitEndAtOnce)
{
    PlannerWindow* planner = OpenPlanner(*window);
    ASSERT_NE(planner, nullptr);
    TypeTask(*planner, "400", "300", "1.5");
    const QString path = QString::fromStdString(folder.filePath("saved.json").string());
    ASSERT_TRUE(planner->saveTask(path));
    QTest::mouseClick(window->control(Main::ExitButton), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(desktop.questions.empty());
}
