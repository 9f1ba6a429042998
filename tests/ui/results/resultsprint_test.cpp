// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "fakedesktop.h"
#include "fakeprintdialog.h"
#include "printlog.h"
#include "resultsfill.h"

#include "platform/desktop/deviceindependentbitmap.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/pictures/illustration.h"
#include "ui/results/cprinter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A filled results window printed onto a recording 600-dpi printer (8 x 11 inches printable,
// character cells 50 x 100) from a 96-dpi screen.
class ResultsPrintTest : public ::testing::Test
{
protected:
    void calculate(const CalculateRequest& request, const MainWindowInputs& fields = {})
    {
        ResultsFill::setCreationWidths(window);
        ResultsFill(window, fields).run(request);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        ASSERT_EQ(window.logicalDpiX(), 96);
    }

    void print() { QTest::mouseClick(window.control(ResultsWindowControl::PrintButton), Qt::LeftButton); }

    const RecordingPrintDevice::Log& log() const { return *dialog.log; }

    // Document y of the text of a cell: its page y less the first page's top margin.
    int pageY(const std::string& text, int occurrence = 0) const { return textCall(log(), text, occurrence).y; }

    FakeDesktop desktop;
    FakePrintDialog dialog;
    ResultsWindow window{nullptr};
};

constexpr int kMargin = 300;
constexpr int kIllustrationHeight = 1518; // 243 x 600 / 96, truncated
constexpr int kRowStep = 150;             // 1.5 character heights

TEST_F(ResultsPrintTest, PageHoldsHeaderIllustrationAndGridsInColumns)
{
    calculate(areaCameraRequest());
    print();

    ASSERT_EQ(dialog.runs, 1);
    EXPECT_EQ(callsOf(log(), PrintKind::StartPage).size(), 1u);
    EXPECT_EQ(log().front().kind, PrintKind::SelectFixedPitchFont);
    EXPECT_EQ(log().back().kind, PrintKind::EndDocument);
    EXPECT_EQ(textCall(log(), CPrinter::applicationName()).y, 150);
    EXPECT_EQ(textCall(log(), "1").x, 4800 - kMargin - 50);

    // The illustration at its size on the screen, from the top and left margins.
    const std::vector<PrintCall> bitmaps = callsOf(log(), PrintKind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].target, QRect(kMargin, kMargin, 3531, kIllustrationHeight));
    EXPECT_EQ(bitmaps[0].header.width, 565);
    EXPECT_EQ(bitmaps[0].header.height, 243);
    ASSERT_EQ(bitmaps[0].bits.size(), 412128u);
    // The first bytes are the bottom left pixel of the shown illustration.
    const QColor bottomLeft = Illustration::load(134).pixelColor(0, 242);
    EXPECT_EQ((std::vector<int>{bitmaps[0].bits[2], bitmaps[0].bits[1], bitmaps[0].bits[0]}),
              (std::vector<int>{bottomLeft.red(), bottomLeft.green(), bottomLeft.blue()}));

    // Setup grid right below the picture; the values after the widest label.
    const int setupTop = kMargin + kIllustrationHeight;
    EXPECT_EQ(QPoint(textCall(log(), "Camera ").x, pageY("Camera ")), QPoint(kMargin, setupTop));
    EXPECT_EQ(QPoint(textCall(log(), "Lumaro TA-640").x, pageY("Lumaro TA-640")), QPoint(kMargin + 50 * 7, setupTop));
    EXPECT_EQ(pageY("Target "), setupTop + 2 * kRowStep);

    // Two empty row steps before the angle grid, and again before the distance grid.
    const int angleTop = setupTop + 5 * kRowStep;
    EXPECT_EQ(pageY("Horizontal Field of View "), angleTop);
    EXPECT_EQ(textCall(log(), "Horizontal Field of View ").x, kMargin);
    const int distanceTop = angleTop + 8 * kRowStep;
    EXPECT_EQ(pageY("Distance "), distanceTop);
    EXPECT_EQ(pageY("Minimum Target Height "), distanceTop + 6 * kRowStep);

    // The rule runs between the distances and the row below them.
    const std::vector<PrintCall> lines = callsOf(log(), PrintKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(QLine(lines[1].x, lines[1].y, lines[1].x2, lines[1].y2),
              QLine(kMargin, distanceTop + 125, 4800 - kMargin, distanceTop + 125));
    for (const PrintCall& line : lines)
        EXPECT_EQ(line.penWidth, 6);

    // Every text in the fixed-pitch font.
    for (const PrintCall& text : callsOf(log(), PrintKind::Text))
        EXPECT_TRUE(text.fixedFont) << text.text;
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ResultsPrintTest, ValueColumnsStartAfterTheWidestLabel)
{
    calculate(lineCameraRequest(), movingFields());
    print();

    // The widest label has no blank of its own; it is measured with one, so that its
    // value does not run into it on paper.
    const std::string widest = "Minimum Target Height (moving) ";
    const int valueX = kMargin + 50 * static_cast<int>(widest.size());
    const std::string distances[] = {"1.00 m    ", "2.00 m    ", "5.00 m    "};
    // One shared width for the value columns: the widest value text of the grid.
    int valueWidth = 0;
    for (int r = 0; r < window.distanceGrid().GetRows(); ++r)
        for (int c = 1; c < window.distanceGrid().GetCols(); ++c)
            valueWidth = std::max(valueWidth, 50 * static_cast<int>(window.distanceGrid().GetTextMatrix(r, c).size()));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(textCall(log(), distances[c]).x, valueX + c * valueWidth) << distances[c];
    EXPECT_EQ(textCall(log(), "Frequency ").kind, PrintKind::Text);
}

TEST_F(ResultsPrintTest, HiddenColumnsPrintWhatTheyHold)
{
    calculate(areaCameraRequest());
    window.distanceGrid().SetColWidth(2, 0);
    window.distanceGrid().SetColWidth(3, 0);
    window.distanceGrid().SetTextMatrix(1, 3, "kept in a hidden column");
    print();
    EXPECT_EQ(textCall(log(), "kept in a hidden column").kind, PrintKind::Text);
    EXPECT_EQ(textCall(log(), "3.00 m    ").kind, PrintKind::Text);
}

TEST_F(ResultsPrintTest, GridWithoutRowsPrintsNothingAndKeepsItsPlace)
{
    calculate(areaCameraRequest());
    window.setupGrid().SetRows(0);
    print();
    EXPECT_EQ(textCall(log(), "Camera ").kind, PrintKind::StartDocument); // not printed
    EXPECT_EQ(pageY("Horizontal Field of View "), kMargin + kIllustrationHeight);
}

TEST_F(ResultsPrintTest, DistanceGridPastBottomMarginContinuesOnPageTwo)
{
    dialog.settings.printableHeight = 4000; // bottom margin at 3700
    calculate(areaCameraRequest());
    print();

    ASSERT_EQ(callsOf(log(), PrintKind::StartPage).size(), 2u);
    // The rule's line is the first on page 2: just below its top margin, its header above.
    const std::size_t distanceIndex =
        std::find_if(log().begin(), log().end(), [](const PrintCall& c) { return c.text == "Distance "; })
        - log().begin();
    EXPECT_EQ(pageOfCall(log(), distanceIndex), 2);
    const int documentY = kIllustrationHeight + 13 * kRowStep;
    const int pageTwoOffset = 2 * kMargin - (4000 - kMargin);
    EXPECT_EQ(pageY("Distance "), pageTwoOffset + documentY);
    EXPECT_GT(pageY("Distance "), kMargin);
    EXPECT_EQ(textCall(log(), "2").y, 150);
    EXPECT_EQ(pageY("Vertical FOV of Resolution "), kMargin + kIllustrationHeight + 10 * kRowStep);
}

TEST_F(ResultsPrintTest, CancelledDialogPrintsNothingAndSaysNothing)
{
    calculate(areaCameraRequest());
    dialog.accept = false;
    print();
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(window.activePrinter(), nullptr);
}

TEST(ResultsPrintDialogTest, OffersAllPagesOnlyAndKeepsPrintingToFile)
{
    FakeDesktop desktop;
    ResultsWindow window(nullptr);
    bool seen = false;
    desktop.modalScripts.push_back([&seen](QDialog& shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::AllPages);
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
    });
    window.OnPrint(); // the script leaves the dialog open: cancelled
    EXPECT_TRUE(seen);
    EXPECT_EQ(desktop.modalRuns, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

// The real print dialog as OnPrint opens it, looked at by a script; a dialog the script
// leaves open is cancelled.
class RealPrintDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The documents folder comes from the home folder and the XDG settings.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        ::setenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit().constData(), 1);
        ResultsFill::setCreationWidths(window);
        ResultsFill(window, {}).run(areaCameraRequest());
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

    // Runs OnPrint with the script; true when the script saw Qt's print dialog.
    bool printWith(std::function<void(QPrintDialog&)> script)
    {
        bool seen = false;
        desktop.modalScripts.push_back([&seen, script](QDialog& shown) {
            auto* dialog = qobject_cast<QPrintDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            seen = true;
            script(*dialog);
        });
        window.OnPrint();
        return seen;
    }

    template <typename Widget>
    static Widget* child(QPrintDialog& dialog, const char* name)
    {
        auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The dialog's last printer entry writes a PDF file.
    static void choosePdfFile(QPrintDialog& dialog)
    {
        auto* printers = child<QComboBox>(dialog, "printers");
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        ASSERT_EQ(dialog.printer()->outputFormat(), QPrinter::PdfFormat);
    }

    QTemporaryDir home;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    FakeDesktop desktop;
    ResultsWindow window{nullptr};
};

// A page range (2 to 2 printed both pages), a selection or the current page would be
// ignored: none of them can be chosen.
TEST_F(RealPrintDialogTest, PageRangeAndSelectionCannotBeChosen)
{
    EXPECT_TRUE(printWith([](QPrintDialog& dialog) {
        for (const char* name :
             {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printSelection", "printCurrentPage"}) {
            if (auto* widget = child<QWidget>(dialog, name)) {
                EXPECT_FALSE(widget->isEnabled()) << name;
            }
        }
        auto* all = child<QAbstractButton>(dialog, "printAll");
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(all->isChecked());
        EXPECT_TRUE(all->isEnabled());
        // Choosing another printer sets Qt's widgets up again; the choices stay closed.
        choosePdfFile(dialog);
        EXPECT_FALSE(child<QWidget>(dialog, "printRange")->isEnabled());
        EXPECT_EQ(dialog.printRange(), QAbstractPrintDialog::AllPages);
    }));
    EXPECT_TRUE(desktop.messages.empty());
}

// Qt's PDF output makes one copy in page order whatever the dialog says: a PDF file is not
// offered copies, collation or reversed pages.
TEST_F(RealPrintDialogTest, PdfFileIsOfferedNoCopies)
{
    EXPECT_TRUE(printWith([](QPrintDialog& dialog) {
        auto* copies = child<QSpinBox>(dialog, "copies");
        ASSERT_NE(copies, nullptr);
        choosePdfFile(dialog);
        EXPECT_FALSE(copies->isEnabled());
        EXPECT_EQ(copies->value(), 1);
        for (const char* name : {"collate", "reverse"}) {
            if (auto* widget = child<QWidget>(dialog, name)) {
                EXPECT_FALSE(widget->isEnabled()) << name;
            }
        }
    }));
}

// Not print.pdf in the working folder (the hidden data folder when started from the menu):
// the camera and lens of the result in the documents folder, or the home folder without one.
TEST_F(RealPrintDialogTest, PdfFileIsNamedAfterTheResultInTheDocumentsFolder)
{
    const QString name = QString::fromUtf8("Lumaro TA-640 - LW 24\u00B0.pdf");
    struct Case
    {
        bool documentsExist;
        QString folder;
    };
    const Case cases[] = {
        {false, home.path()},
        {true, home.filePath(QStringLiteral("Documents"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (c.documentsExist) {
            ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        }
        EXPECT_TRUE(printWith([&c, &name](QPrintDialog& dialog) {
            choosePdfFile(dialog);
            auto* fileName = child<QLineEdit>(dialog, "filename");
            ASSERT_NE(fileName, nullptr);
            EXPECT_EQ(fileName->text(), QDir(c.folder).filePath(name));
        }));
    }
}

// The dialog follows the interface language at the moment it opens, with Qt's own
// translation, and leaves the rest of the program as it was.
TEST_F(RealPrintDialogTest, DialogSpeaksTheInterfaceLanguage)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
    struct Case
    {
        Language language;
        const char* title;
        const char* pdfEntry;
    };
    const Case cases[] = {
        {Language::German, "Drucken", "In PDF-Datei drucken"},
        {Language::English, "Print", "Print to File (PDF)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Language current = c.language;
        window.setInterfaceLanguage([&current] { return current; });
        EXPECT_TRUE(printWith([&c](QPrintDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), c.title);
            auto* printers = child<QComboBox>(dialog, "printers");
            ASSERT_NE(printers, nullptr);
            EXPECT_EQ(printers->itemText(printers->count() - 1).toStdString(), c.pdfEntry);
        }));
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Print");
    }
}

} // namespace

// Print shows the picture the window shows: a horizontal line camera's strip lies along the
// page as on the screen, not upright as the usual line picture has it.
TEST_F(ResultsPrintTest, IllustrationIsTheOneTheWindowShows)
{
    CalculateRequest request = lineCameraRequest();
    request.camera = CameraBuilder("Lumaro TL-256H").pixels(256, 1).pixelSize(0.05f).maxFrequency(1000);
    request.cameraText = "Lumaro TL-256H";
    calculate(request);
    ASSERT_EQ(window.sensorOrientation(), SensorOrientation::Landscape);
    print();

    const std::vector<PrintCall> bitmaps = callsOf(log(), PrintKind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    const auto bitsOf = [](const QImage& image) {
        const DeviceIndependentBitmap dib = DeviceIndependentBitmap::fromImage(image);
        return std::vector<std::uint8_t>(dib.bits(), dib.bits() + dib.byteCount());
    };
    EXPECT_TRUE(bitmaps[0].bits == bitsOf(window.illustration()));
    EXPECT_FALSE(bitmaps[0].bits == bitsOf(Illustration::load(Illustration::LineCamera)));
}
