// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "fakedesktop.h"
#include "resultsfill.h"

#include "calculation/fov/calculaterequest.h"
#include "calculation/fov/lenslist.h"
#include "catalogue/catalogueloader.h"
#include "resources/dialogs/dialog130ids.h"
#include "resources/pictures/illustration.h"
#include "support/thermalimagebounds.h"
#include "ui/results/windowscrollbar.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Drives a ResultsWindow against a fake desktop whose screen size, clipboard and message list the
// tests set or read. The fixture shows and hides the window once, a test then changes the screen
// or the window's height if it needs to, and calculate() fills and shows the window. Checks follow
// on its size, scroll bars, grids, illustration and clipboard text. Changes to the screen or
// height belong before calculate(), because the fitting to the screen happens there.
// ShortScreenTest reuses the fixture with a window too high for its screen.
class ResultsWindowTest : public ::testing::Test
{
protected:
    ResultsWindowTest()
    {
        ResultsFill::setCreationWidths(window);
        // Shown once, so that the window's frame is known before a test measures it.
        window.show();
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.hide();
    }

    // Waits for exposure and then runs the pending events, so that work left to painting, such as
    // showing a bar again, is done before the caller checks. The return type must stay void, as
    // ASSERT_TRUE needs it.
    void calculate(const CalculateRequest& request, const MainWindowInputs& fields = {})
    {
        ResultsFill(window, fields).run(request);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // Gives the window an outer height, as a larger font or frame would.
    void setOuterHeight(int height)
    {
        // frameGeometry() counts the title bar and borders, geometry() does not, and
        // setFixedSize() takes the inner size. With a frame of 30 pixels, an outer height of 720
        // becomes an inner height of 690.
        const int frame = window.frameGeometry().height() - window.geometry().height();
        window.setFixedSize(window.width(), height - frame);
    }

    QWidget* control(int id) const { return window.control(id); }

    // Declared before the window, so it is constructed first and destroyed last and the window
    // never outlives it.
    FakeDesktop desktop;
    ResultsWindow window{nullptr};
};

// Splits at line feeds and keeps blank lines in the middle. std::getline gives no extra entry
// after a final line feed, so three terminated lines give three entries.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(ResultsWindowTest, ScreenLargeEnoughShowsNoBarsAtTopLeftWithTemplateSize)
{
    // Taken before the calculation, so it is the size without any fitting to the screen.
    const QSize templateSize = window.size();
    calculate(areaCameraRequest());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window.size(), templateSize);
    EXPECT_FALSE(window.showsHorizontalBar());
    EXPECT_FALSE(window.showsVerticalBar());
    EXPECT_TRUE(window.horizontalBar().isHidden());
    EXPECT_TRUE(window.verticalBar().isHidden());
}

TEST_F(ResultsWindowTest, NarrowScreenShrinksToItsWidthWithHorizontalBar)
{
    const int outerWidth = window.frameGeometry().width();
    // The height of 2000 leaves room, so only the width is short. With an outer width of 700, the
    // window would shrink to 600, with range 0..700, page 600 and last stop 100.
    desktop.screen = QSize(outerWidth - 100, 2000);
    calculate(areaCameraRequest());

    EXPECT_TRUE(window.showsHorizontalBar());
    EXPECT_FALSE(window.showsVerticalBar());
    EXPECT_EQ(window.frameGeometry().width(), outerWidth - 100);
    const WindowScrollBar& bar = window.horizontalBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.scrollMinimum(), 0);
    EXPECT_EQ(bar.scrollMaximum(), outerWidth);
    EXPECT_EQ(bar.scrollPage(), outerWidth - 100);
    // The measured rectangle keeps the outer width from before the shrinking, the same value as
    // the range's maximum.
    EXPECT_EQ(window.measuredWindowRect().width(), outerWidth);

    // A page is the window's full outer width, so page right goes straight to the last stop,
    // the range's maximum minus the page.
    window.horizontalBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.position(), 100);
    // One line back from 4 must end at 0, not at a negative position.
    window.OnHScroll(WindowScrollBar::ThumbTrack, 4);
    window.OnHScroll(WindowScrollBar::LineUp, 0);
    EXPECT_EQ(bar.position(), 0);
}

// The 600-pixel screen with a window of outer height 720: 550 high, range 0..720, page 550,
// and every line, page and end command stops at 170.
class ShortScreenTest : public ResultsWindowTest
{
protected:
    // The screen and the height are set first, because the calculation measures the window and
    // fits it. A screen 2000 wide needs no horizontal bar, so the tests see the vertical one
    // alone.
    void SetUp() override
    {
        desktop.screen = QSize(2000, 600);
        setOuterHeight(720);
        calculate(areaCameraRequest());
    }

    // Shows how far the controls have scrolled: at position 170 the button lies 170 pixels above
    // its unscrolled place.
    int closeButtonY() const { return control(ResultsWindowControl::CloseButton)->y(); }
};

TEST_F(ShortScreenTest, ShrinksToScreenHeightWithVerticalBar)
{
    EXPECT_EQ(window.frameGeometry(), QRect(0, 0, window.measuredWindowRect().width(), 550));
    EXPECT_EQ(window.measuredWindowRect().height(), 720);
    EXPECT_TRUE(window.showsVerticalBar());
    EXPECT_FALSE(window.showsHorizontalBar());
    const WindowScrollBar& bar = window.verticalBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.scrollMinimum(), 0);
    EXPECT_EQ(bar.scrollMaximum(), 720);
    EXPECT_EQ(bar.scrollPage(), 550);
    // One past the last stop of the commands: 720 - 550 + 1 = 171. A dragged thumb can reach it.
    EXPECT_EQ(bar.scrollLimit(), 171);
    // The bar lies along the right edge and stays there while the controls move.
    EXPECT_EQ(bar.geometry().right(), window.width() - 1);
}

TEST_F(ShortScreenTest, CommandsMoveBarAndControlsAndStopAt170)
{
    using Action = QAbstractSlider::SliderAction;
    struct Case
    {
        const char* name;
        int from;
        // std::function lets cases that trigger a bar action and cases that call the window
        // directly share one table.
        std::function<void(ResultsWindow&)> command;
        int expected;
    };
    // The action is captured by value, because the returned lambda outlives the parameter.
    auto action = [](Action a) { return [a](ResultsWindow& w) { w.verticalBar().triggerAction(a); }; };
    // A line is 6 pixels, so 168 + 6 = 174 is held at 170 and 4 - 6 at 0. A page down adds the
    // outer height, 0 + 720, and is held at 170 too. Only the dragged thumb gets to 171, and the
    // end of scrolling ignores its position argument of 0 and stays at 50.
    const Case cases[] = {
        {"page down from 0 jumps by the outer height", 0, action(QAbstractSlider::SliderPageStepAdd), 170},
        {"line down", 0, action(QAbstractSlider::SliderSingleStepAdd), 6},
        {"line down near the end", 168, action(QAbstractSlider::SliderSingleStepAdd), 170},
        {"line down at the end", 170, action(QAbstractSlider::SliderSingleStepAdd), 170},
        {"line up from 4", 4, action(QAbstractSlider::SliderSingleStepSub), 0},
        {"page up", 170, action(QAbstractSlider::SliderPageStepSub), 0},
        {"bottom", 0, action(QAbstractSlider::SliderToMaximum), 170},
        {"top", 120, action(QAbstractSlider::SliderToMinimum), 0},
        {"thumb dragged", 0, [](ResultsWindow& w) { w.verticalBar().setSliderPosition(100); }, 100},
        {"thumb dragged to the limit", 0, [](ResultsWindow& w) { w.verticalBar().setSliderPosition(171); }, 171},
        {"end of scrolling", 50, [](ResultsWindow& w) { w.OnVScroll(WindowScrollBar::EndScroll, 0); }, 50},
    };
    // Read before any scrolling, so every expected place below is this value minus the scroll
    // position.
    const int homeY = closeButtonY();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases, so each one sets its own start instead of relying on
        // where the last one stopped.
        window.OnVScroll(WindowScrollBar::ThumbPosition, c.from);
        // The start is asserted for both the bar and the controls, so that a later mismatch can
        // only come from the command.
        ASSERT_EQ(window.verticalBar().position(), c.from);
        ASSERT_EQ(closeButtonY(), homeY - c.from);
        c.command(window);
        EXPECT_EQ(window.verticalBar().position(), c.expected);
        EXPECT_EQ(closeButtonY(), homeY - c.expected);
    }
}

// SetUp's calculation measured 720 and shrank the window to 550, so this second one starts from
// the shrunken window.
TEST_F(ShortScreenTest, NextCalculationKeepsShownBarAndMeasuresShrunkenWindow)
{
    window.OnVScroll(WindowScrollBar::PageDown, 0);
    calculate(areaCameraRequest(256, 256));

    // The window now fits, so the bar is hidden and then shown again by the paint.
    EXPECT_EQ(window.measuredWindowRect().height(), 550);
    EXPECT_TRUE(window.showsVerticalBar());
    EXPECT_TRUE(window.verticalBar().isVisible());
    // Hiding and showing the bar again resets neither its range nor its position, so 720 and 170
    // remain from the first calculation.
    EXPECT_EQ(window.verticalBar().scrollMaximum(), 720);
    EXPECT_EQ(window.verticalBar().position(), 170);
    // The page is now the shrunken height.
    window.OnVScroll(WindowScrollBar::PageUp, 0);
    // A page up now takes off 550, and 170 - 550 is held at 0.
    EXPECT_EQ(window.verticalBar().position(), 0);
}

TEST_F(ResultsWindowTest, IllustrationChosenByShapeLiesInsideTheFrame)
{
    struct Case
    {
        float pixelsH;
        float pixelsV;
        CameraShape shape;
        int bitmap;
    };
    // One pixel each way stands for a line camera, although the two counts are equal as they are
    // for a square sensor.
    const Case cases[] = {
        {1, 1, CameraShape::Line, 153},
        {640, 480, CameraShape::Rectangular, 134},
        {256, 256, CameraShape::Square, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitmap);
        calculate(areaCameraRequest(c.pixelsH, c.pixelsV));
        EXPECT_EQ(window.cameraShape(), c.shape);
        EXPECT_EQ(ResultsWindow::illustrationId(window.cameraShape()), c.bitmap);

        const QImage bitmap = Illustration::load(c.bitmap);
        const QWidget* frame = control(ResultsWindowControl::PictureFrame);
        // Three pixels of border on each side make the six in each direction.
        EXPECT_EQ(frame->size(), bitmap.size() + QSize(6, 6));
        // Both points are in screen coordinates, so the difference counts from the window's outer
        // corner, title bar included.
        const QPoint frameInWindow = frame->mapToGlobal(QPoint(0, 0)) - window.frameGeometry().topLeft();
        EXPECT_EQ(window.illustrationPlace(), QRect(frameInWindow, bitmap.size()));

        // The picture frame lies below the grids, and the bitmap sits three pixels inside it,
        // as far as the setup grid above the frame's lower edge leaves it visible.
        EXPECT_EQ(window.children().indexOf(const_cast<QWidget*>(frame)), 0);
        // QImage's comparison also compares the pixel format, so the grabbed image is converted
        // before it is set against the bitmap.
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
        const QPoint corner = frame->pos() + QPoint(3, 3);
        const int visibleHeight = std::min(bitmap.height(), control(ResultsWindowControl::SetupGrid)->y() - corner.y());
        // Guards the comparison below, which would prove little if the grid left only a few rows,
        // or none, to compare.
        ASSERT_GT(visibleHeight, 200);
        EXPECT_EQ(shown.copy(QRect(corner, QSize(bitmap.width(), visibleHeight))),
                  bitmap.copy(0, 0, bitmap.width(), visibleHeight));
        if (c.bitmap == 134)
            shown.save(QStringLiteral(LUMARO_BINARY_DIR "/results-window.png"));
    }
}

// Every camera of the sample catalogue gets the picture of its shape, lying as the table's B
// and H do: the thermal image's long side is B's where B is the longer one.
TEST_F(ResultsWindowTest, EverySampleCamerasPictureLiesAsItsTable)
{
    CatalogueLoadResult loaded = LoadCatalogue(LUMARO_SOURCE_DIR "/sample/data.txt");
    ASSERT_TRUE(loaded.catalogue);
    const Catalogue& catalogue = *loaded.catalogue;
    // Right of the camera in the right half of the picture.
    constexpr int kTargetSide = 400;
    for (int camera = 0; camera < catalogue.cameraCount(); ++camera) {
        const CameraRecord& record = catalogue.camera(camera);
        SCOPED_TRACE(record.name);
        const std::vector<LensListEntry> lenses = BuildLensListEntries(catalogue, camera, 0);
        // front() below needs at least one lens.
        ASSERT_FALSE(lenses.empty());
        calculate(BuildCalculateRequest(catalogue, camera, &lenses.front(), Language::English, 0));

        // Column 1 is the first distance, with B in row 1 and H in row 2. std::stod throws if a
        // cell does not start with a number.
        const double b = std::stod(window.distanceGrid().GetTextMatrix(1, 1));
        const double h = std::stod(window.distanceGrid().GetTextMatrix(2, 1));
        const QImage picture = window.illustration();
        // The line camera is asked for first, so equal pixel counts cannot turn its expected
        // picture into the square one.
        EXPECT_EQ(ResultsWindow::illustrationId(window.cameraShape()), record.isLineCamera() ? Illustration::LineCamera
                                                                       : record.pixelsH == record.pixelsV
                                                                           ? Illustration::SquareSensor
                                                                           : Illustration::AreaSensor);
        const QRect target = thermalImageBounds(picture, kTargetSide);
        ASSERT_FALSE(target.isEmpty());
        if (b >= h) // a square sensor keeps the square picture, a little wider than high
            EXPECT_GT(target.width(), target.height()) << b << " x " << h;
        else
            EXPECT_GT(target.height(), target.width()) << b << " x " << h;
        // A line is a strip along its long side.
        if (record.isLineCamera()) {
            // A strip of 130 x 20 passes, as 130 is more than 120, while 120 x 20 does not.
            EXPECT_GT(std::max(target.width(), target.height()), 6 * std::min(target.width(), target.height()));
        }

        // The window paints that picture.
        const QWidget* frame = control(ResultsWindowControl::PictureFrame);
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB888);
        const QPoint corner = frame->pos() + QPoint(3, 3);
        const int visibleHeight =
            std::min(picture.height(), control(ResultsWindowControl::SetupGrid)->y() - corner.y());
        EXPECT_EQ(shown.copy(QRect(corner, QSize(picture.width(), visibleHeight))),
                  picture.copy(0, 0, picture.width(), visibleHeight));
    }
}

TEST_F(ResultsWindowTest, CloseEscapeAndCloseBoxHideAndCalculateShowsAgain)
{
    const std::pair<const char*, std::function<void(ResultsWindow&)>> ways[] = {
        {"Close button",
         [](ResultsWindow& w) { QTest::mouseClick(w.control(ResultsWindowControl::CloseButton), Qt::LeftButton); }},
        {"Escape", [](ResultsWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](ResultsWindow& w) { w.close(); }},
    };
    for (const auto& [name, closeWindow] : ways) {
        SCOPED_TRACE(name);
        calculate(areaCameraRequest());
        // Moved away from the corner, so that finding it at (0, 0) later proves that the
        // calculation placed it again.
        window.move(200, 100);
        closeWindow(window);
        EXPECT_FALSE(window.isVisible());
        // Hiding keeps the results: the grid can still be read while the window is closed.
        EXPECT_EQ(window.setupGrid().GetTextMatrix(0, 1), "Lumaro TA-640");

        calculate(areaCameraRequest());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(0, 0));
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ResultsWindowTest, ClipboardHoldsTheThreeGridsAsTabbedLines)
{
    calculate(areaCameraRequest());
    QTest::mouseClick(control(ResultsWindowControl::ClipboardButton), Qt::LeftButton);

    const std::string& text = desktop.clipboard;
    // Three setup lines, a blank, six lines, a blank and seven lines make 18, and each ends with a
    // line feed, the last one included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // rfind() with position 0 can match only at the start, so this is a test of the prefix.
    EXPECT_EQ(text.rfind("Camera \tLumaro TA-640\t\n", 0), 0u);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 18u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const long tabs = std::count(lines[i].begin(), lines[i].end(), '\t');
        // A tab follows every cell, the last one too, so two tabs mean two columns and four tabs
        // mean four. Indexes 3 and 10 are the blank lines between the grids.
        if (i == 3 || i == 10)
            EXPECT_EQ(lines[i], "");
        else
            EXPECT_EQ(tabs, i < 10 ? 2 : 4);
    }

    // Pressing again leaves the same text.
    desktop.clipboard.clear();
    QTest::mouseClick(control(ResultsWindowControl::ClipboardButton), Qt::LeftButton);
    EXPECT_EQ(desktop.clipboard, text);
}

TEST_F(ResultsWindowTest, ClipboardOfMovingResultHasFourSetupLines)
{
    // The moving fields add a frequency line to the setup grid, which pushes the first blank line
    // from index 3 to 4 and the total from 18 to 19.
    calculate(lineCameraRequest(), movingFields());
    window.OnClipboard();
    const std::vector<std::string> lines = linesOf(desktop.clipboard);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[3].rfind("Frequency \t", 0), 0u);
    EXPECT_EQ(lines[4], "");
}

TEST_F(ResultsWindowTest, BusyClipboardIsSilent)
{
    calculate(areaCameraRequest());
    desktop.clipboardAvailable = false;
    // Text put there beforehand shows that a failed copy neither clears nor replaces what the
    // clipboard held.
    desktop.clipboard = "earlier";
    window.OnClipboard();
    EXPECT_EQ(desktop.clipboard, "earlier");
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
