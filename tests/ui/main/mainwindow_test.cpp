// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/mainwindow.h"

#include "calculation/fov/cataloguefov.h"
#include "calculation/fov/resulttexts.h"
#include "catalogue/catalogueloader.h"
#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog100ids.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialog130ids.h"
#include "support/camerabuilder.h"
#include "support/fakedesktop.h"
#include "support/lensbuilder.h"
#include "support/temporaryfolder.h"
#include "ui/custom/customsensorwindow.h"
#include "ui/grid/flexgridcontrol.h"
#include "ui/main/aboutbox.h"
#include "ui/main/cataloguereadahead.h"
#include "ui/main/codepagesetting.h"
#include "ui/main/uilanguage.h"
#include "ui/password/passworddialog.h"
#include "ui/results/fakeprintdialog.h"
#include "ui/results/resultswindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Main = MainWindowControl;
namespace Results = ResultsWindowControl;

// Four cameras: two line cameras, an area camera whose lenses have mixed fit codes
// (2 standard, 5 optional, 6 an unknown code, 7 close-up) and an area camera without any lens.
const char* const kCatalogue = "4 8\n"
                               "Line A\n"
                               "1 512 0.025 0.025 0 0 2000\n"
                               "1 2 0 0 0 0 0 0\n"
                               "Line C\n"
                               "256 1 0.05 0.05 0 0 1000\n"
                               "2 1 0 0 0 0 0 0\n"
                               "Area B\n"
                               "320 240 0.025 0.025 0 0 50\n"
                               "0 0 1 0 0 2 4 3\n"
                               "Area D\n"
                               "160 120 0.05 0.05 0 0 9\n"
                               "0 0 0 0 0 0 0 0\n"
                               "8\n"
                               "L0\n0 0 1.0 15.0 8.0 14.0 0 0.3 0 0 0\n"
                               "L1\n0 0 1.0 7.5 8.0 14.0 0 0.2 0 0 0\n"
                               "L2\n0 0 1.2 30.0 8.0 14.0 0 0.8 0 0 0\n"
                               "L3\n0 0 1.0 60.0 8.0 14.0 0 1.0 0 0 0\n"
                               "L4\n0 0 1.0 5.0 8.0 14.0 0 0.2 0 0 0\n"
                               "L5\n0 0 2.0 25.0 3.0 5.0 0 0.5 0 0 0\n"
                               "L6\n0 0 2.0 50.0 3.0 5.0 0 1.0 0 0 0\n"
                               "L7\n0 0 0.5 0.034 8.0 14.0 0 0.2 0 0 0\n";

// Positions in the camera list, which follow the order of the catalogue above. Adding or moving a
// camera there means changing these numbers.
constexpr int kCameraLine = 0;
constexpr int kCameraOtherLine = 1;
constexpr int kCameraMixed = 2;
constexpr int kCameraWithoutLens = 3;
// The entry for the custom sensor comes after the last camera, so with four cameras it stands at
// position 4.
constexpr int kCustomSensorEntry = 4;

// Makes the About command and the custom-sensor hook reachable, and counts the hook.
class TestWindow : public MainWindow
{
public:
    using MainWindow::onSysCommand;
    // Raised by the override below, so a test can tell whether choosing an entry asked for the
    // calculator, and how often.
    int customSensorRequests = 0;

protected:
    // Does not call the base class, so the request is merely counted and no calculator opens
    // during a test.
    void customSensorRequested() override { ++customSensorRequests; }
};

// The window's texts are in the program's code page, while the literals of this file are UTF-8.
// Comparisons with umlauts work only after this conversion.
std::string utf8(const std::string& ansi)
{
    return CodePage::toUtf8(ansi);
}

// Runs each test in its own temporary working folder, because the window looks for data.txt in the
// current folder. A test normally calls start(), which writes the catalogue, then initialises and
// shows the window; tests of the initialisation itself do these steps by hand. The working folder
// and UiLanguage belong to the whole process, so both are put back after the test.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        // Has to be read before the change below, or TearDown would have no folder to go back to.
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(workDir.path().string())));
        // 1 is English and 0 is German. The variable is global, so a test that switched the
        // language would otherwise affect the next one.
        UiLanguage = 1;
    }

    void TearDown() override
    {
        // The window goes first, while its folder is still the current one. The process then
        // leaves the folder before workDir's destructor removes it.
        window.reset();
        QDir::setCurrent(previousDir);
        UiLanguage = 1;
    }

    void writeCatalogue(const std::string& bytes)
    {
        // The file is closed, and with that written out, when this object goes at the end of the
        // function. The window can therefore read the complete file straight afterwards.
        QFile file(QString::fromStdString(workDir.filePath("data.txt").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is passed explicitly and the file is not opened as text, so the bytes arrive
        // unchanged, including those that are not valid in the code page.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Initialises and shows the main window on the test catalogue.
    TestWindow& start(const std::string& catalogue = kCatalogue)
    {
        writeCatalogue(catalogue);
        // The new window is built before the assignment destroys an old one. Tests that call
        // start() repeatedly reset the window first, so that two never exist together.
        window = std::make_unique<TestWindow>();
        // The initialisation reads the catalogue, so the file must be in place by now. EXPECT is
        // used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(window->OnInitDialog());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // This and the helpers below go through the window, so they may be used only after it has been
    // created.
    QComboBox* cameraList() const { return window->controlAs<QComboBox>(Main::CameraList); }
    QComboBox* lensList() const { return window->controlAs<QComboBox>(Main::LensList); }

    // The control with the dialog's id is the parent of the actual grid, which is therefore looked
    // up as its child. If there is none, the text "<no grid>" shows up in the failed comparison
    // instead of a crash.
    std::string cell(int gridId, int row, int column) const
    {
        auto* grid = window->control(gridId)->findChild<FlexGridControl*>();
        return grid ? utf8(grid->cellText(row, column)) : "<no grid>";
    }
    std::string text(int id) const { return utf8(window->itemText(id)); }

    void click(int id)
    {
        QWidget* control = window->control(id);
        // Six pixels from the left edge rather than the centre, because a radio button reacts over
        // its indicator and text but not over the empty rest of its width.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }

    // Chooses an entry from the dropped-down list: the entry under the pointer, then Enter.
    static void choose(QComboBox* list, int position)
    {
        // The choice goes through the open list because QComboBox::setCurrentIndex does not emit
        // activated, the signal of a user's choice. Return in the list's view does what a user's
        // selection does.
        list->showPopup();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(list->model()->index(position, list->modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
    }

    void chooseCamera(int position) { choose(cameraList(), position); }

    // The whole text is selected first, so the keys replace the old value. The id must be that of
    // a line edit, since the result of the lookup is not checked.
    void type(int id, const QString& typed)
    {
        auto* edit = window->controlAs<QLineEdit>(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }

    // Declared before the window, so it is there to catch the messages of the window's whole life.
    FakeDesktop desktop;
    TemporaryFolder workDir{"lumaro-main-window"};
    QString previousDir;
    // Declared last and so destroyed first, should a test end without TearDown having reset it.
    std::unique_ptr<TestWindow> window;
};

TEST_F(MainWindowTest, StartsInEnglishOnTheFirstCameraAndItsFirstLens)
{
    TestWindow& w = start();
    EXPECT_EQ(utf8(w.caption()), "Input IR-System");
    EXPECT_EQ(text(Main::LanguageButton), "Deutsch");
    EXPECT_EQ(text(Main::CameraLabel), "Camera:");
    EXPECT_EQ(text(Main::LensLabel), "Optics:");
    EXPECT_EQ(text(Main::CalculateButton), "Calculate");
    EXPECT_EQ(text(Main::StationaryRadio), "Stationary Target");
    EXPECT_EQ(utf8(w.resultsWindow().caption()), "Results");
    EXPECT_FALSE(w.resultsWindow().isVisible());

    EXPECT_EQ(text(Main::DistanceS1Field), "1");
    EXPECT_EQ(text(Main::DistanceS2Field), "2");
    EXPECT_EQ(text(Main::DistanceS3Field), "3");
    EXPECT_EQ(text(Main::SpeedField), "0");

    // Four cameras and the custom sensor entry.
    ASSERT_EQ(cameraList()->count(), 5);
    EXPECT_EQ(cameraList()->itemText(0), QStringLiteral("Line A"));
    EXPECT_EQ(cameraList()->itemText(3), QStringLiteral("Area D"));
    EXPECT_EQ(cameraList()->currentIndex(), 0);
    // Line A has the fit codes "1 2 0 0 0 0 0 0", so it offers just the first two lenses. The code
    // 1 makes L0 a standard lens, which the list marks with an asterisk.
    EXPECT_EQ(lensList()->count(), 2);
    EXPECT_EQ(lensList()->currentText(), QStringLiteral("* L0"));

    EXPECT_EQ(cell(Main::PixelGrid, 0, 0), "Pixel Number horizontal");
    // The trailing blanks are part of the cell text. They are compared here, so a change of the
    // padding fails too.
    EXPECT_EQ(cell(Main::PixelGrid, 0, 1), "1  ");
    EXPECT_EQ(cell(Main::PixelGrid, 1, 1), "512  ");
    EXPECT_EQ(cell(Main::LensGrid, 0, 1), "      Standard Lens");
    EXPECT_EQ(cell(Main::LensGrid, 1, 1), "8.0 - 14.0 micron");
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Min. Target Distance");
    // The values come from L0's line of the catalogue: f-number 1.0, 15 mm, 8 to 14 micron, and
    // 0.3 m as the shortest distance.
    EXPECT_EQ(cell(Main::LensGrid, 2, 1), "0.30 m ");
    EXPECT_EQ(cell(Main::LensGrid, 3, 1), "15.00 mm ");
    EXPECT_EQ(cell(Main::LensGrid, 4, 1), "1.0    ");

    // The first camera is a line camera: the moving button is there, its inputs are not,
    // and averaging keeps its first value.
    EXPECT_TRUE(w.isItemShown(Main::MovingRadio));
    EXPECT_TRUE(w.isChecked(Main::StationaryRadio));
    EXPECT_EQ(text(Main::AveragingField), "1");
    for (int id : {Main::SpeedField, Main::AveragingField, Main::SpeedLabel, Main::AveragingLabel})
        EXPECT_FALSE(w.isItemShown(id)) << id;

    // Focus is a property of the active window, so the window has to be active before the focus
    // can be checked.
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // The camera list is editable, so the focus may be held by the line edit inside it rather than
    // by the list itself.
    EXPECT_TRUE(cameraList()->hasFocus() || cameraList()->isAncestorOf(w.focusWidget()));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, LanguageButtonSwitchesToGermanAndBack)
{
    TestWindow& w = start();
    click(Main::LanguageButton);
    EXPECT_EQ(UiLanguage, 0);
    EXPECT_EQ(utf8(w.caption()), "Eingabe Kamerasystem");
    EXPECT_EQ(text(Main::LanguageButton), "English");
    EXPECT_EQ(text(Main::CameraLabel), "Kamera:");
    EXPECT_EQ(text(Main::ExitButton), "Beenden");
    EXPECT_EQ(text(Main::DistanceS1Label), "Messabstand S1 [m]");
    EXPECT_EQ(cell(Main::PixelGrid, 1, 0), "Anzahl Pixel senkrecht");
    EXPECT_EQ(cell(Main::LensGrid, 0, 1), "   Standardobjektiv");
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Min. Objektentfernung");
    // The results window is built at this first access and takes the German caption. The switch
    // back to English below then has to relabel a window that already exists, which is a different
    // path.
    EXPECT_EQ(utf8(w.resultsWindow().caption()), "Ergebnisse");

    click(Main::LanguageButton);
    EXPECT_EQ(UiLanguage, 1);
    EXPECT_EQ(utf8(w.caption()), "Input IR-System");
    EXPECT_EQ(text(Main::LanguageButton), "Deutsch");
    EXPECT_EQ(text(Main::AveragingLabel), "Averaging");
    EXPECT_EQ(cell(Main::LensGrid, 0, 1), "      Standard Lens");
    EXPECT_EQ(utf8(w.resultsWindow().caption()), "Results");
}

// The print dialog speaks the language of the moment it opens, not the one of the result,
// and offers the result's camera and lens as the PDF file's name.
TEST_F(MainWindowTest, PrintDialogFollowsTheLanguageSwitch)
{
    TestWindow& w = start();
    // Takes the place of the print dialog for the rest of the test and records the request it
    // receives. With accept set to false it acts like a user who cancels, so nothing is printed.
    FakePrintDialog dialog;
    dialog.accept = false;
    click(Main::CalculateButton);
    ASSERT_TRUE(w.resultsWindow().isVisible());
    w.resultsWindow().OnPrint();
    EXPECT_EQ(dialog.lastRequest.language, QStringLiteral("en"));
    // The asterisk that marks a standard lens in the list is left out of the file name: "* L0"
    // becomes "L0".
    EXPECT_EQ(dialog.lastRequest.pdfFileName, QStringLiteral("Line A - L0.pdf"));

    click(Main::LanguageButton);
    // No new calculation takes place before this call, so the result is still the one made in
    // English while the dialog must already be German.
    w.resultsWindow().OnPrint();
    EXPECT_EQ(dialog.lastRequest.language, QStringLiteral("de"));
    EXPECT_EQ(dialog.runs, 2);
}

TEST_F(MainWindowTest, MovingTargetSetUpFollowsTheKindOfCamera)
{
    TestWindow& w = start();
    // The moving target is chosen first, so the change to an area camera has something to undo.
    click(Main::MovingRadio);
    EXPECT_TRUE(w.isItemShown(Main::SpeedField));

    // Line to area: averaging 1, stationary, the moving button and its inputs hidden.
    chooseCamera(kCameraMixed);
    EXPECT_EQ(cell(Main::PixelGrid, 0, 1), "320  ");
    EXPECT_EQ(text(Main::AveragingField), "1");
    EXPECT_TRUE(w.isChecked(Main::StationaryRadio));
    EXPECT_FALSE(w.isChecked(Main::MovingRadio));
    for (int id : {Main::MovingRadio, Main::SpeedField, Main::AveragingField, Main::SpeedLabel, Main::AveragingLabel})
        EXPECT_FALSE(w.isItemShown(id)) << id;

    // Area to line: averaging 2 and the moving button; its inputs only after a click on it.
    chooseCamera(kCameraOtherLine);
    // A line camera has a pixel count of 1 in one direction: Line A is 1 x 512, Line C is 256 x 1.
    // Coming from an area camera sets the averaging to 2, unlike the 1 shown at the start.
    EXPECT_EQ(text(Main::AveragingField), "2");
    EXPECT_TRUE(w.isChecked(Main::StationaryRadio));
    EXPECT_TRUE(w.isItemShown(Main::MovingRadio));
    EXPECT_FALSE(w.isItemShown(Main::SpeedField));
    click(Main::MovingRadio);
    for (int id : {Main::SpeedField, Main::AveragingField, Main::SpeedLabel, Main::AveragingLabel})
        EXPECT_TRUE(w.isItemShown(id)) << id;

    // Between two line cameras the user's averaging and radio choice stay.
    type(Main::AveragingField, QStringLiteral("5"));
    // Both are line cameras, so the kind does not change, and neither do the 5 and the moving
    // choice. The resets above depend on a change of kind, not on a change of camera.
    chooseCamera(kCameraLine);
    EXPECT_EQ(text(Main::AveragingField), "5");
    EXPECT_TRUE(w.isChecked(Main::MovingRadio));
    EXPECT_TRUE(w.isItemShown(Main::AveragingField));

    click(Main::StationaryRadio);
    for (int id : {Main::SpeedField, Main::AveragingField, Main::SpeedLabel, Main::AveragingLabel})
        EXPECT_FALSE(w.isItemShown(id)) << id;
    // Choosing the stationary target hides the inputs for a moving one but not the button itself,
    // or there would be no way back.
    EXPECT_TRUE(w.isItemShown(Main::MovingRadio));
}

TEST_F(MainWindowTest, LensListKeepsCatalogueOrderAndOffersOnlyKnownFits)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    // The fit codes of Area B are "0 0 1 0 0 2 4 3". The zeros and the unknown 4 drop out, which
    // leaves L2 as standard, L5 as option and L7 as close-up lens.
    ASSERT_EQ(lensList()->count(), 3);
    EXPECT_EQ(lensList()->itemText(0), QStringLiteral("* L2"));
    EXPECT_EQ(lensList()->itemText(1), QStringLiteral("L5"));
    EXPECT_EQ(lensList()->itemText(2), QStringLiteral("L7"));
    EXPECT_EQ(lensList()->currentIndex(), 0);

    choose(lensList(), 1);
    EXPECT_EQ(cell(Main::LensGrid, 0, 1), "             Option");
    EXPECT_EQ(cell(Main::LensGrid, 1, 1), "3.0 - 5.0 micron");

    choose(lensList(), 2);
    const LensListEntry* lens = w.selection().currentLens();
    ASSERT_NE(lens, nullptr);
    // The entry keeps the lens's index in the catalogue, 7, which is not its position in the
    // filtered list, 2.
    EXPECT_EQ(lens->lensIndex, 7);
    EXPECT_EQ(lens->fit, LensFit::CloseUp);
    // The catalogue value 0.034 is shown with two decimals.
    EXPECT_EQ(cell(Main::LensGrid, 3, 1), "0.03 mm ");
}

TEST_F(MainWindowTest, CloseUpLensGreysTheDistancesAndRelabelsTheLensGrid)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    choose(lensList(), 2);
    // A close-up lens takes the three distance fields out of use, and the grid row for the
    // shortest distance becomes its target distance.
    for (int id : {Main::DistanceS1Field, Main::DistanceS2Field, Main::DistanceS3Field})
        EXPECT_FALSE(w.control(id)->isEnabled()) << id;
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Target Distance");
    EXPECT_EQ(cell(Main::LensGrid, 3, 0), "Max. Resolution");
    EXPECT_EQ(cell(Main::LensGrid, 4, 0), "Magnification");

    // The language switch rewrites the captions and must pick the close-up set again, not fall
    // back to that of an ordinary lens.
    click(Main::LanguageButton);
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Objektentfernung");
    EXPECT_EQ(cell(Main::LensGrid, 3, 0), "Max. Auflösung");
    EXPECT_EQ(cell(Main::LensGrid, 4, 0), "Verstärkung");

    // Back on a standard lens the ordinary captions return, in German by now, and the distance
    // fields can be used again.
    choose(lensList(), 0);
    for (int id : {Main::DistanceS1Field, Main::DistanceS2Field, Main::DistanceS3Field})
        EXPECT_TRUE(w.control(id)->isEnabled()) << id;
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Min. Objektentfernung");
    EXPECT_EQ(cell(Main::LensGrid, 4, 0), "Blendenzahl");
}

// A typed name completes to a catalogue entry and chooses it as a choice from the list
// does; a text that names none goes back when the box is left.
TEST_F(MainWindowTest, TypedTextInTheCameraListChoosesTheEntryItCompletesTo)
{
    // One text typed into the camera box, the way the entry is ended, and the camera that must be
    // chosen and shown afterwards.
    struct Case
    {
        const char* typed;
        bool enter; // Enter, or else the focus leaves
        int camera;
        const char* shown;
    };
    const Case cases[] = {
        {"Area B", true, kCameraMixed, "Area B"},
        {"area", true, kCameraMixed, "Area B"},    // the first entry starting with it, any case
        {"d", true, kCameraWithoutLens, "Area D"}, // none starts with it: the first holding it
        {"Line C", false, kCameraOtherLine, "Line C"},
        {"Line", false, kCameraLine, "Line A"}, // not a name: back to the chosen entry
        {"xyz", true, kCameraLine, "Line A"},
        {"Custom", true, kCameraLine, "Line A"}, // the calculator's entry is no catalogue entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts on a new window with camera 0 chosen, so a text that names no camera
        // must lead back to Line A.
        TestWindow& w = start();
        QLineEdit* edit = cameraList()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        if (c.enter)
            QTest::keyClick(edit, Qt::Key_Return);
        // Takes the focus out of the box, which ends the entry in the cases without Enter. After
        // Enter it must not change the choice again.
        w.control(Main::DistanceS1Field)->setFocus();
        // Lets events posted by the change of focus run before the state is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.selection().currentCamera, c.camera);
        EXPECT_EQ(cameraList()->currentIndex(), c.camera);
        EXPECT_EQ(cameraList()->currentText(), QString::fromUtf8(c.shown));
        // Typing must not open the calculator, not even with "Custom", which is the beginning of
        // that entry's own text.
        EXPECT_EQ(w.customSensorRequests, 0);
        window.reset();
    }
}

TEST_F(MainWindowTest, TypedLensChoosesItsEntryAndCalculateNeverComputesAnotherCamera)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    QLineEdit* lens = lensList()->lineEdit();
    lens->setFocus();
    lens->selectAll();
    QTest::keyClicks(lens, QStringLiteral("l5"));
    QTest::keyClick(lens, Qt::Key_Return);
    // L5 is the second of the three lenses offered for this camera, hence entry 1. The lower-case
    // "l5" finds it, and the box then shows the catalogue's spelling.
    EXPECT_EQ(w.selection().currentLensEntry, 1);
    EXPECT_EQ(lensList()->currentText(), QStringLiteral("L5"));

    // A name typed and Calculate pressed at once: Calculate computes what the box shows.
    QLineEdit* camera = cameraList()->lineEdit();
    camera->setFocus();
    camera->selectAll();
    QTest::keyClicks(camera, QStringLiteral("line c"));
    // No Enter comes before this click, so Calculate itself has to settle the typed camera before
    // it reads the selection.
    click(Main::CalculateButton);
    EXPECT_EQ(w.selection().currentCamera, kCameraOtherLine);
    EXPECT_EQ(cameraList()->currentText(), QStringLiteral("Line C"));
    ResultsWindow& results = w.resultsWindow();
    auto* setup = results.control(Results::SetupGrid)->findChild<FlexGridControl*>();
    ASSERT_NE(setup, nullptr);
    // The results window must name the typed camera, not Area B, which was chosen until then.
    EXPECT_EQ(utf8(setup->cellText(0, 1)), "Line C");
}

// The list is a model over the catalogue: thousands of cameras are no items.
TEST_F(MainWindowTest, CameraListIsAModelOverTheCatalogue)
{
    // The header gives the number of cameras and lenses. Each camera then has a name, a data line
    // and a line with one fit code per lens; the lens section follows with its own count and two
    // lines per lens.
    std::string catalogue = "3000 1\n";
    for (int camera = 0; camera < 3000; ++camera)
        catalogue += "Bench TA-" + std::to_string(10000 + camera) + "\n320 240 0.025 0.025 0 0 50\n1\n";
    catalogue += "1\nL0\n0 0 1.0 15.0 8.0 14.0 0 0.3 0 0 0\n";
    TestWindow& w = start(catalogue);
    EXPECT_EQ(cameraList()->count(), 3001);
    // An ordinary QComboBox keeps its entries in a QStandardItemModel. The failed cast shows that
    // the list does not hold an item per camera.
    EXPECT_EQ(qobject_cast<QStandardItemModel*>(cameraList()->model()), nullptr);
    QLineEdit* edit = cameraList()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("bench ta-12345"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The names count up from TA-10000, so TA-12345 is the camera at index 2345.
    EXPECT_EQ(w.selection().currentCamera, 2345);
    EXPECT_EQ(cameraList()->currentText(), QStringLiteral("Bench TA-12345"));
}

TEST_F(MainWindowTest, WheelTurnsOnlyTheListThatHasTheFocus)
{
    TestWindow& w = start();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Hands the event to the list directly, as if the pointer stood over it. An angle delta of
    // -120 is one notch of an ordinary wheel, turned towards the user.
    auto turnWheelDown = [](QComboBox* list) {
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };

    // The pointer over a list does not make it the one the wheel turns.
    w.control(Main::DistanceS1Field)->setFocus();
    turnWheelDown(cameraList());
    turnWheelDown(lensList());
    EXPECT_EQ(w.selection().currentCamera, kCameraLine);
    EXPECT_EQ(cameraList()->currentIndex(), kCameraLine);
    EXPECT_EQ(w.selection().currentLensEntry, 0);
    EXPECT_EQ(lensList()->currentIndex(), 0);

    // A click into the box gives it the focus. From then on one notch moves one entry down, from
    // Line A to Line C.
    QTest::mouseClick(cameraList()->lineEdit(), Qt::LeftButton);
    turnWheelDown(cameraList());
    EXPECT_EQ(w.selection().currentCamera, kCameraOtherLine);
    EXPECT_EQ(cell(Main::PixelGrid, 0, 1), "256  ");
}

TEST_F(MainWindowTest, CustomSensorEntryLeavesTheShownCameraAsItWas)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    // A lens other than the first is chosen, because falling back to the first one would otherwise
    // go unnoticed.
    choose(lensList(), 1);
    ASSERT_EQ(cameraList()->itemText(kCustomSensorEntry), QStringLiteral("Custom sensor ..."));

    chooseCamera(kCustomSensorEntry);
    // The hook runs once. The entry does not become the selection: the list goes back to Area B,
    // and the lens choice is not reset on the way.
    EXPECT_EQ(w.customSensorRequests, 1);
    EXPECT_EQ(cameraList()->currentIndex(), kCameraMixed);
    EXPECT_EQ(cameraList()->currentText(), QStringLiteral("Area B"));
    EXPECT_EQ(w.selection().currentCamera, kCameraMixed);
    EXPECT_EQ(w.selection().currentLensEntry, 1);
    EXPECT_EQ(lensList()->currentText(), QStringLiteral("L5"));
}

TEST_F(MainWindowTest, CameraWithoutLensesShowsAnEmptyLensGrid)
{
    TestWindow& w = start();
    chooseCamera(kCameraWithoutLens);
    EXPECT_EQ(lensList()->count(), 0);
    EXPECT_TRUE(lensList()->currentText().isEmpty());
    // Without lenses there is no current lens, so users of currentLens() have to expect a null
    // pointer.
    EXPECT_EQ(w.selection().currentLens(), nullptr);
    // The value column is emptied in the five rows, while the captions stay those of an ordinary
    // lens.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(cell(Main::LensGrid, row, 1), "") << row;
    EXPECT_EQ(cell(Main::LensGrid, 2, 0), "Min. Target Distance");
    // The distance fields are greyed for a close-up lens; having no lens at all must not have that
    // effect.
    for (int id : {Main::DistanceS1Field, Main::DistanceS2Field, Main::DistanceS3Field})
        EXPECT_TRUE(w.control(id)->isEnabled()) << id;
}

TEST_F(MainWindowTest, ExitReadsTheFieldsAndStaysOpenOnAnUnreadableOne)
{
    TestWindow& w = start();
    type(Main::DistanceS1Field, QStringLiteral("abc"));
    click(Main::ExitButton);
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Please enter a number."});
    EXPECT_TRUE(w.isVisible());
    // The focus goes to the field that could not be read, so the user can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), w.control(Main::DistanceS1Field));

    // A number with a unit after it is no number either.
    type(Main::DistanceS1Field, QStringLiteral("2.5 m"));
    click(Main::ExitButton);
    EXPECT_EQ(desktop.messages, (std::vector<std::string>{"Please enter a number.", "Please enter a number."}));
    EXPECT_TRUE(w.isVisible());

    // Blanks around a number are accepted, in contrast to the unit above. The message count stays
    // at two and the window closes.
    type(Main::DistanceS1Field, QStringLiteral(" 2.5 "));
    click(Main::ExitButton);
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(MainWindowTest, UnreadableFieldIsReportedAtEachRewriteOfTheTextsWhichStillTakesPlace)
{
    TestWindow& w = start();
    // The averaging field is hidden for a stationary target, so the moving target has to be chosen
    // before it can be typed into.
    click(Main::MovingRadio);
    type(Main::AveragingField, QStringLiteral("x"));
    click(Main::LanguageButton);
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Please enter an integer."});
    // The message does not cancel the switch: the texts are German although a field could not be
    // read.
    EXPECT_EQ(utf8(w.caption()), "Eingabe Kamerasystem");
    EXPECT_EQ(text(Main::LanguageButton), "English");
    EXPECT_EQ(QApplication::focusWidget(), w.control(Main::AveragingField));

    // Repairs the first field, so the message at the change of camera can only come from the
    // distance typed next.
    type(Main::AveragingField, QStringLiteral("3"));
    type(Main::DistanceS1Field, QStringLiteral("abc"));
    chooseCamera(kCameraMixed);
    EXPECT_EQ(desktop.messages.back(), "Please enter a number.");
    // One message per rewrite: the first from the language switch, the second from the change of
    // camera.
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(w.selection().currentCamera, kCameraMixed);
    EXPECT_EQ(cell(Main::PixelGrid, 0, 1), "320  ");
    // German because of the language switch above. The new camera's lens is shown in spite of the
    // unreadable distance.
    EXPECT_EQ(cell(Main::LensGrid, 0, 1), "   Standardobjektiv");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, EnterDoesNothingAndEscapeClosesWithoutReading)
{
    TestWindow& w = start();
    type(Main::DistanceS1Field, QStringLiteral("abc"));
    QTest::keyClick(w.control(Main::DistanceS1Field), Qt::Key_Return);
    // Return in the camera list settles a typed name. With nothing typed it must not close the
    // window either.
    QTest::keyClick(cameraList(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(desktop.messages.empty());

    QTest::keyClick(w.control(Main::DistanceS1Field), Qt::Key_Escape);
    // Escape rejects the dialog without reading the fields, so the "abc" still in one of them
    // causes no message.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, CloseBoxEndsTheWindowLikeEscape)
{
    TestWindow& w = start();
    // An unreadable text is left in a field so that a read on closing would give itself away by a
    // message.
    type(Main::DistanceS2Field, QStringLiteral("x"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(desktop.messages.empty());
}

// A window manager takes Alt+Space for its own menu, which has no Info entry: F1 opens the
// About box from wherever the focus is in the main window.
TEST_F(MainWindowTest, F1OpensTheAboutBoxFromEveryControlAndChangesNothing)
{
    TestWindow& w = start();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    type(Main::DistanceS2Field, QStringLiteral("7"));
    int aboutBoxes = 0;
    for (int id : {Main::CameraList, Main::LensList, Main::DistanceS2Field, Main::CalculateButton}) {
        SCOPED_TRACE(id);
        // One script is queued for each key press and runs inside the modal dialog that the key
        // opens. It must close the dialog, as the modal run would have no other end.
        desktop.modalScripts.push_back([&](QDialog& dialog) {
            // Counts a dialog only if it is the About box and has the main window as its parent.
            aboutBoxes += dynamic_cast<AboutBox*>(&dialog) && dialog.parentWidget() == &w ? 1 : 0;
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QWidget* control = w.control(id);
        control->setFocus();
        // The key goes to the widget that really has the focus. For the two lists that can be the
        // line edit inside, which must pass F1 on as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Equal counts mean that each modal dialog so far was an About box. The total of 4 below
        // then shows that none of the key presses was lost.
        EXPECT_EQ(desktop.modalRuns, aboutBoxes);
    }
    EXPECT_EQ(aboutBoxes, 4);
    EXPECT_EQ(text(Main::DistanceS2Field), "7");
    EXPECT_FALSE(w.resultsWindow().isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, InfoCommandOpensTheAboutBoxAndChangesNothing)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    type(Main::DistanceS2Field, QStringLiteral("7"));
    // The dialog is gone once the modal run ends, so the script notes what the checks afterwards
    // need.
    std::string aboutCaption;
    bool aboutShownOverMain = false;
    desktop.modalScripts.push_back([&](QDialog& dialog) {
        aboutCaption = utf8(static_cast<TemplateDialog&>(dialog).caption());
        aboutShownOverMain = dynamic_cast<AboutBox*>(&dialog) && dialog.parentWidget() == &w;
        QTest::mouseClick(static_cast<TemplateDialog&>(dialog).control(AboutBoxControl::OkButton), Qt::LeftButton);
    });

    // The desktop may set the command's low four bits.
    w.onSysCommand(16 | 0x2);
    EXPECT_EQ(desktop.modalRuns, 1);
    EXPECT_EQ(aboutCaption, "Info");
    EXPECT_TRUE(aboutShownOverMain);

    // 32 differs from the Info command in the bits that count, so no second dialog may open.
    w.onSysCommand(32);
    EXPECT_EQ(desktop.modalRuns, 1);

    EXPECT_EQ(text(Main::DistanceS2Field), "7");
    EXPECT_EQ(w.selection().currentCamera, kCameraMixed);
    EXPECT_EQ(utf8(w.caption()), "Input IR-System");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, EmptyCatalogueOffersOnlyTheCustomSensorEntry)
{
    // A valid catalogue with no cameras and no lenses. It must start without an error and leave
    // the grid values empty.
    TestWindow& w = start("0 0\n0\n");
    ASSERT_EQ(cameraList()->count(), 1);
    EXPECT_EQ(lensList()->count(), 0);
    EXPECT_EQ(cell(Main::PixelGrid, 0, 1), "");
    EXPECT_EQ(utf8(w.caption()), "Input IR-System");
}

TEST_F(MainWindowTest, CalculateFillsTheResultsWindowFromTheChosenLensAndTheFields)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    type(Main::DistanceS1Field, QStringLiteral("4"));
    click(Main::CalculateButton);

    ResultsWindow& results = w.resultsWindow();
    EXPECT_TRUE(results.isVisible());
    EXPECT_TRUE(desktop.messages.empty());
    // Three rows for a stationary target; a moving one has four.
    EXPECT_EQ(results.setupGrid().GetRows(), 3);
    EXPECT_EQ(utf8(results.setupGrid().GetTextMatrix(0, 1)), "Area B");
    EXPECT_EQ(utf8(results.setupGrid().GetTextMatrix(1, 1)), "* L2");
    EXPECT_EQ(utf8(results.setupGrid().GetTextMatrix(2, 1)), "Stationary ");
    EXPECT_EQ(utf8(results.distanceGrid().GetTextMatrix(0, 1)), "4.00 m    ");
    EXPECT_EQ(utf8(results.distanceGrid().GetTextMatrix(0, 2)), "2.00 m    ");

    // The same camera and lens as Area B and L2 of the catalogue, built by hand, so the window's
    // cells are checked against the calculation itself and not against copied texts. s2 and s3
    // keep their defaults, and the comparison of column 3 needs the default s3 to agree with the 3
    // in the window.
    FovInputs inputs;
    inputs.camera = CameraBuilder().pixels(320, 240).pixelSize(0.025f).maxFrequency(50);
    inputs.lens = LensBuilder().fNumber(1.2f).focalLength(30).spectralRange(8, 14).minDistance(0.8f);
    inputs.fit = LensFit::Standard;
    inputs.s1 = 4;
    const FovResult expected = CalculateCatalogueFov(inputs);
    // Column 0 of the grid holds the captions, so columns[0] of the result stands in grid column 1
    // and columns[2] in column 3.
    EXPECT_EQ(results.distanceGrid().GetTextMatrix(1, 1), SizeText(expected.columns[0].targetWidth, false));
    EXPECT_EQ(results.distanceGrid().GetTextMatrix(4, 3), SizeText(expected.columns[2].pixelHeight, false));
}

TEST_F(MainWindowTest, CalculateWritesTheCorrectedDistanceIntoItsField)
{
    TestWindow& w = start();
    chooseCamera(kCameraMixed);
    // L2 begins at 0.8 m, so 0.5 is too near. The distance is raised to 0.8 after a message, and
    // the calculation goes on with it.
    type(Main::DistanceS3Field, QStringLiteral("0.5"));
    click(Main::CalculateButton);
    EXPECT_EQ(desktop.messagesUtf8(), std::vector<std::string>{"Object distance range begins at  0.8 m !"});
    EXPECT_EQ(text(Main::DistanceS3Field), "0.8");
    // Distances within the lens's range are not touched by the correction.
    EXPECT_EQ(text(Main::DistanceS1Field), "1");
    EXPECT_EQ(utf8(w.resultsWindow().distanceGrid().GetTextMatrix(0, 3)), "0.80 m    ");
}

TEST_F(MainWindowTest, CalculateTakesTheMovingButtonOfALineCamera)
{
    TestWindow& w = start();
    click(Main::MovingRadio);
    type(Main::SpeedField, QStringLiteral("2"));
    click(Main::CalculateButton);
    // A moving target adds a row to the setup grid, and the third row then gives the speed.
    EXPECT_EQ(w.resultsWindow().setupGrid().GetRows(), 4);
    EXPECT_EQ(utf8(w.resultsWindow().setupGrid().GetTextMatrix(2, 1)), "Moving with 2.0 m/s ");
}

TEST_F(MainWindowTest, CalculateForACameraWithoutLensesOnlyTellsSo)
{
    TestWindow& w = start();
    chooseCamera(kCameraWithoutLens);
    click(Main::CalculateButton);
    // Switching the language between the two attempts shows that the message is put together at
    // the time of the click.
    click(Main::LanguageButton);
    click(Main::CalculateButton);
    EXPECT_EQ(desktop.messagesUtf8(), (std::vector<std::string>{"No lens is offered for this camera.",
                                                                "Für diese Kamera ist kein Objektiv lieferbar."}));
    EXPECT_FALSE(w.resultsWindow().isVisible());
}

// A read that stops at a field ends Calculate with the prompt and the focus there: the
// results window is neither shown nor changed, so no result stands beside a field it was not
// computed from.
TEST_F(MainWindowTest, CalculateWithAFieldThatDoesNotReadShowsNoResult)
{
    struct Case
    {
        int field;
        const char* typed;
        const char* prompt;
    };
    // Each text must be refused as a whole, not read as far as it goes: "1,5" is not 1 and "0x10"
    // is not 0. 1e39 lies beyond the range of a float, whose largest value is about 3.4e38, and
    // 99999999999 beyond that of a 32-bit int.
    const Case cases[] = {
        {Main::DistanceS1Field, "1,5", "Please enter a number."},
        {Main::DistanceS2Field, "5 m", "Please enter a number."},
        {Main::DistanceS3Field, "0x10", "Please enter a number."},
        {Main::DistanceS1Field, "1e39", "Please enter a number."},
        {Main::SpeedField, "inf", "Please enter a number."},
        {Main::AveragingField, "2.5", "Please enter an integer."},
        {Main::AveragingField, "99999999999", "Please enter an integer."},
    };
    TestWindow& w = start();
    // Brings the speed and averaging fields into view, which some of the cases type into.
    click(Main::MovingRadio);
    ResultsWindow& results = w.resultsWindow();
    // The cases run once with the results window hidden and once with a valid result on show, as a
    // failed Calculate has to leave both as they are.
    for (bool shownBefore : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // The window is shared by the cases, so the five fields get readable values again
            // before the next bad one is typed.
            for (int id : {Main::DistanceS1Field, Main::DistanceS2Field, Main::DistanceS3Field})
                type(id, QStringLiteral("4"));
            type(Main::SpeedField, QStringLiteral("0"));
            type(Main::AveragingField, QStringLiteral("2"));
            results.hide();
            if (shownBefore)
                click(Main::CalculateButton);
            ASSERT_EQ(results.isVisible(), shownBefore);
            // One cell stands for the whole result here. It is read after the preparing Calculate,
            // so only the failing one could change it.
            const std::string distanceBefore = results.distanceGrid().GetTextMatrix(0, 1);
            type(c.field, QString::fromUtf8(c.typed));
            desktop.messages.clear();

            click(Main::CalculateButton);

            EXPECT_EQ(desktop.messages, std::vector<std::string>{c.prompt});
            EXPECT_EQ(QApplication::focusWidget(), w.control(c.field));
            EXPECT_EQ(results.isVisible(), shownBefore);
            EXPECT_EQ(results.distanceGrid().GetTextMatrix(0, 1), distanceBefore);
            // The typed text must stay in the field for the user to correct.
            EXPECT_EQ(text(c.field), c.typed);
        }
    }
}

// Values no calculation can use get a message in the current language and stop Calculate.
TEST_F(MainWindowTest, CalculateRefusesAnAveragingCountBelowOneInTheCurrentLanguage)
{
    TestWindow& w = start();
    click(Main::MovingRadio);
    type(Main::SpeedField, QStringLiteral("2"));
    // 0 reads as an integer, so it is refused by the check of the count and not by the reading. It
    // is the largest value that has to be refused.
    type(Main::AveragingField, QStringLiteral("0"));
    click(Main::CalculateButton);
    click(Main::LanguageButton);
    type(Main::AveragingField, QStringLiteral("-1"));
    click(Main::CalculateButton);
    EXPECT_EQ(desktop.messagesUtf8(),
              (std::vector<std::string>{"The averaging count must be at least 1 !",
                                        "Die Anzahl der Akkumulationen muss mindestens 1 sein !"}));
    EXPECT_FALSE(w.resultsWindow().isVisible());

    // Stationary, the count is not used.
    click(Main::StationaryRadio);
    desktop.messages.clear();
    click(Main::CalculateButton);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(w.resultsWindow().isVisible());
}

// A catalogue saved as UTF-8 shows its names as written.
TEST_F(MainWindowTest, Utf8CatalogueShowsItsNamesAsWritten)
{
    // One camera and one lens. The bytes C3 BC and C2 B0 are the UTF-8 forms of the u with dots
    // and of the degree sign; taken as single bytes of a code page, each pair would appear as two
    // wrong characters.
    start("1 1\nKamera M\xC3\xBCller\n384 288 0.017 0.017 0 0 60\n1\n1\nLW 24\xC2\xB0\n0 0 1 15 8 14 0 0.3 0 0 0\n");
    EXPECT_EQ(cameraList()->itemText(0), QString::fromUtf8("Kamera M\u00fcller"));
    EXPECT_EQ(lensList()->itemText(0), QString::fromUtf8("* LW 24\u00b0"));
}

// A data.txt that is no regular file gets its message and ends the program with 1.
TEST_F(MainWindowTest, CatalogueThatIsAFolderIsRefusedWithItsMessage)
{
    // A folder is created under the name of the catalogue, so the name exists but cannot be read
    // as a file.
    ASSERT_TRUE(QDir(QString::fromStdString(workDir.path().string())).mkdir(QStringLiteral("data.txt")));
    window = std::make_unique<TestWindow>();
    EXPECT_FALSE(window->OnInitDialog());
    // The exit code is left with the fake desktop, so the test can check it without the process
    // ending.
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_EQ(desktop.messagesUtf8(),
              (std::vector<std::string>{
                  "data.txt: cannot read the file: it is a folder\n"
                  + QFileInfo(QString::fromStdString(workDir.path().string())).canonicalFilePath().toStdString()
                  + "/data.txt"}));
    EXPECT_FALSE(window->isVisible());
}

// The column widths in twips that the initialisation gives the results window's grids.
struct ResultGridWidths
{
    ResultGrid grid;
    // One width per column, beginning with the caption column.
    std::vector<int> twips;
};
const ResultGridWidths kResultGridWidths[] = {
    {ResultGrid::Setup, {1800, 4900}},
    {ResultGrid::Angle, {4650, 2050}},
    {ResultGrid::Distance, {3050, 1500, 1500, 1500}},
};

// The row and column counts are left alone here; the check covers the widths listed in the table
// above.
void expectInitialWidths(ResultsWindow& results)
{
    for (const ResultGridWidths& expected : kResultGridWidths)
        for (std::size_t column = 0; column < expected.twips.size(); ++column)
            EXPECT_EQ(results.grid(expected.grid).GetColWidth(static_cast<int>(column)), expected.twips[column])
                << static_cast<int>(expected.grid) << " column " << column;
}

// What the results window shows: its captions, and each grid's rows, cells and widths.
std::vector<std::string> resultsShown(ResultsWindow& results)
{
    // The window's caption is the first entry, still in the code page. The test of the first
    // calculation relies on that position.
    std::vector<std::string> shown{results.caption()};
    for (int id : {Results::CloseButton, Results::PrintButton, Results::ClipboardButton})
        shown.push_back(results.itemText(id));
    for (ResultGrid which : {ResultGrid::Setup, ResultGrid::Angle, ResultGrid::Distance}) {
        CMSFlexGrid& grid = results.grid(which);
        // The size goes in front of the cells. In a flat list, two grids of different shape could
        // otherwise yield the same sequence of texts.
        shown.push_back(std::to_string(grid.GetRows()) + " x " + std::to_string(grid.GetCols()));
        for (int column = 0; column < grid.GetCols(); ++column) {
            shown.push_back("width " + std::to_string(grid.GetColWidth(column)));
            for (int row = 0; row < grid.GetRows(); ++row)
                shown.push_back(grid.GetTextMatrix(row, column));
        }
    }
    return shown;
}

// The calculator has no place among the main window's children here, so it is searched for among
// the top-level widgets of the application.
bool calculatorExists()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<CustomSensorWindow*>(w); });
}

// The hidden windows are built when they are first reached; the results window gets the
// widths of the initialisation and the caption of the language of the moment.
TEST_F(MainWindowTest, ResultsWindowReachedFirstIsBuiltWithItsWidthsAndCaption)
{
    // The steps are done by hand instead of through start(), because this test needs the window
    // initialised but not shown.
    writeCatalogue(kCatalogue);
    window = std::make_unique<TestWindow>();
    ASSERT_TRUE(window->OnInitDialog());
    EXPECT_TRUE(window->findChildren<ResultsWindow*>().isEmpty());
    // The language changes while there is no results window to relabel. The caption below must
    // therefore come from the language at the time the window is built.
    UiLanguage = 0;
    window->ApplyLanguage();

    ResultsWindow& results = window->resultsWindow();
    EXPECT_EQ(utf8(results.caption()), "Ergebnisse");
    EXPECT_FALSE(results.isVisible());
    expectInitialWidths(results);
    // Reaching the window must have built exactly one, owned by the main window.
    EXPECT_EQ(window->findChildren<ResultsWindow*>().size(), 1);
}

// A start that is only looked at builds none of the windows nobody has seen.
TEST_F(MainWindowTest, HiddenWindowsWaitUntilTheyAreNeeded)
{
    TestWindow& w = start();
    // Keeps the event loop running for 50 ms, so that a window built by a short timer or a posted
    // event after the start would be found by the checks below.
    QTest::qWait(50);
    EXPECT_EQ(w.findChild<ResultsWindow*>(), nullptr);
    EXPECT_FALSE(calculatorExists());
    EXPECT_EQ(w.findChild<PasswordDialog*>(), nullptr);
    // Of the application's top-level widgets, the main window must be the one that is visible; the
    // class name in the message tells which other one was.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_EQ(top->isVisible(), top == &w) << top->metaObject()->className();
    }
}

// The first Calculate builds the results window; the results are the same as from a window
// reached before, and no second window is made.
TEST_F(MainWindowTest, FirstCalculationShowsTheSameResultsHoweverTheWindowWasBuilt)
{
    // The complete contents of the results window from both runs, compared at the end.
    std::vector<std::vector<std::string>> shown;
    // In the first run Calculate has to build the window itself; in the second the test has
    // reached it beforehand.
    for (const bool builtBefore : {false, true}) {
        TestWindow& w = start();
        if (builtBefore)
            w.resultsWindow();
        click(Main::CalculateButton);
        ResultsWindow& results = w.resultsWindow();
        EXPECT_TRUE(results.isVisible()) << builtBefore;
        shown.push_back(resultsShown(results));
        EXPECT_EQ(w.findChildren<ResultsWindow*>().size(), 1) << builtBefore;
        // A repeated access returns the same object, so references taken earlier remain usable.
        EXPECT_EQ(&w.resultsWindow(), &results) << builtBefore;
        // Destroys the window before the second start(), which would otherwise build the new one
        // beside it.
        window.reset();
    }
    EXPECT_EQ(shown[0], shown[1]);
    // Guards against two equal but empty lists: the texts compared are really those of an English
    // results window.
    EXPECT_EQ(CodePage::toUtf8(shown[0][0]), "Results");
}

// One way in which reading the catalogue can fail at the start. The name becomes part of the
// test's name.
struct CatalogueFailure
{
    const char* name;
    const char* fileText; // nullptr: no data.txt at all
    const char* message;  // the whole message, or how the loader's message starts
};

// Combines the fixture's working folder and fake desktop with the failure as parameter, so both
// tests below run for each failure.
class MainWindowCatalogueFailure : public MainWindowTest, public ::testing::WithParamInterface<CatalogueFailure>
{};

// The second line is the catalogue's full path: started from the menu, the working folder
// is not one the user chose.
TEST_P(MainWindowCatalogueFailure, ShowsTheMessageAndEndsWithExitCodeOne)
{
    const CatalogueFailure& failure = GetParam();
    if (failure.fileText)
        writeCatalogue(failure.fileText);
    UiLanguage = 1;
    window = std::make_unique<TestWindow>();
    EXPECT_FALSE(window->OnInitDialog());
    EXPECT_EQ(desktop.exitCode, 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
    const std::string& shown = desktop.messages[0];
    // The message has several lines. Everything up to the first line break is the reason, the rest
    // is checked separately as the path.
    const std::size_t lineEnd = shown.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << shown;
    const std::string firstLine = shown.substr(0, lineEnd);
    if (failure.fileText) {
        // Searching backwards from position 0 finds the text only at the very beginning, which
        // makes this a test for a prefix.
        EXPECT_EQ(firstLine.rfind(failure.message, 0), 0u) << shown;
        // The loader is run again on the same file to get the full wording, so the window must
        // pass it on unchanged. The table needs to give just the beginning.
        EXPECT_EQ(firstLine, LoadCatalogue("data.txt").error->message);
    } else {
        EXPECT_EQ(firstLine, failure.message);
    }
    // The canonical path is taken from the folder and the name appended, because Qt returns an
    // empty canonical path for a file that does not exist. Resolving links is needed where the
    // temporary folder is itself reached through one.
    std::string path = QFileInfo(workDir.path()).canonicalFilePath().toStdString() + "/data.txt";
    // A missing file says what to do, in a third line.
    if (!failure.fileText)
        path += "\nStart lumaro-launch to use the sample catalogue, or put a data.txt into this folder (a sample is "
                "in " LUMARO_TEST_SAMPLE_CATALOGUE ").";
    EXPECT_EQ(shown.substr(lineEnd + 1), path);
    EXPECT_FALSE(window->isVisible());
}

// Read ahead while the window is built, the catalogue's failure is the same message at the
// same point: nothing before the initialisation, then what reading it there says.
TEST_P(MainWindowCatalogueFailure, ReadAheadSaysTheSameWhenTheWindowTakesIt)
{
    const CatalogueFailure& failure = GetParam();
    if (failure.fileText)
        writeCatalogue(failure.fileText);
    window = std::make_unique<TestWindow>();
    EXPECT_FALSE(window->OnInitDialog());
    // What the window says when it reads the file itself is the yardstick for the read-ahead.
    const std::vector<std::string> readThen = desktop.messages;
    desktop.messages.clear();
    // The first run has already set the code to 1. Without the reset, the check below would pass
    // even if the second run set none.
    desktop.exitCode.reset();

    CatalogueReadAhead ahead(MainWindow::catalogueFileName);
    window = std::make_unique<TestWindow>();
    // Must be set before OnInitDialog, which then takes the catalogue from the read-ahead instead
    // of opening the file.
    window->setCatalogueLoader([&ahead] { return ahead.take(); });
    // The reading may already have failed at this point, but the failure has to wait until the
    // window asks for the result.
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(window->OnInitDialog());
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_EQ(desktop.messages, readThen);
}

// The path is the file system's UTF-8; the message box gets it in the code page, like
// every text of the program.
TEST_F(MainWindowTest, CatalogueMessageGivesAFolderNameOutsideAsciiReadably)
{
    const QString folder = QString::fromStdString(workDir.filePath("Pr\u00fcfstand").string());
    ASSERT_TRUE(QDir().mkdir(folder));
    // Moves on from the folder that SetUp had made current. TearDown goes back to the earlier one,
    // so the new folder can be removed with its parent.
    ASSERT_TRUE(QDir::setCurrent(folder));
    window = std::make_unique<TestWindow>();
    EXPECT_FALSE(window->OnInitDialog());
    // The path went into the code page for the message box and is converted back here. The umlaut
    // survives only if it was converted properly on the way in.
    EXPECT_EQ(desktop.messagesUtf8(),
              (std::vector<std::string>{
                  "Konfigurationsfile nicht vorhanden !\n" + QFileInfo(folder).canonicalFilePath().toStdString()
                  + "/data.txt\nStart lumaro-launch to use the sample catalogue, or put a data.txt "
                    "into this folder (a sample is in " LUMARO_TEST_SAMPLE_CATALOGUE ")."}));
}

// Both number cases have their fault in the third line of the file, hence "data.txt:3:": a decimal
// comma in one and "nan" in the other. FF FE is the byte order mark of UTF-16. The "1" after it is
// a separate literal, because it would otherwise be read as a further digit of the hexadecimal
// escape.
INSTANTIATE_TEST_SUITE_P(Catalogue, MainWindowCatalogueFailure,
                         ::testing::Values(
                             // German whatever the interface language.
                             CatalogueFailure{"Missing", nullptr, "Konfigurationsfile nicht vorhanden !"},
                             CatalogueFailure{"Malformed", "1 0\nCam\n384 288 0,05 0.05 0 0 9\n0\n", "data.txt:3:"},
                             CatalogueFailure{"NotANumber", "1 0\nCam\n384 288 nan 0.05 0 0 9\n0\n", "data.txt:3:"},
                             CatalogueFailure{"Utf16",
                                              "\xFF\xFE"
                                              "1",
                                              "data.txt:1: the file is saved as UTF-16"}),
                         [](const ::testing::TestParamInfo<CatalogueFailure>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so a new failure needs a name of that
                             // kind.
                             return std::string(info.param.name);
                         });

} // namespace

// An unknown LUMARO_CODEPAGE is told once at start; the program goes on with 1252.
TEST(CodePageSetting, UnknownSettingIsToldInAMessageBox)
{
    struct Case
    {
        const char* setting; // nullptr: unset
        std::vector<std::string> messages;
    };
    // 932 shows that the setting is not limited to the default code page. An empty setting is as
    // silent as an unset one.
    const Case cases[] = {
        {"bogus", {"LUMARO_CODEPAGE=\"bogus\" is not a code page this system knows; code page 1252 is used."}},
        {"1252", {}},
        {"932", {}},
        {"", {}},
        {nullptr, {}},
    };
    const char* before = std::getenv("LUMARO_CODEPAGE");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv calls below.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    for (const Case& c : cases) {
        // A new desktop for each case, so the messages of the previous one are not counted again.
        FakeDesktop desktop;
        if (c.setting)
            setenv("LUMARO_CODEPAGE", c.setting, 1);
        else
            unsetenv("LUMARO_CODEPAGE");
        ReportUnknownCodePageSetting();
        // A null pointer must not be streamed as a C string, so the unset case gets a word of its
        // own.
        EXPECT_EQ(desktop.messagesUtf8(), c.messages) << (c.setting ? c.setting : "unset");
    }
    // The environment belongs to the whole process. A variable that was not set before is removed
    // again rather than left empty, so later tests find it as it was.
    if (saved)
        setenv("LUMARO_CODEPAGE", saved->c_str(), 1);
    else
        unsetenv("LUMARO_CODEPAGE");
}
