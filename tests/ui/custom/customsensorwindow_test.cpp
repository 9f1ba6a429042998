// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/fov/customsensor.h"
#include "calculation/fov/customsensorfieldvalues.h"
#include "calculation/fov/customsensortexts.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialog137ids.h"
#include "support/fakedesktop.h"
#include "ui/custom/customsensorresultswindow.h"
#include "ui/custom/customsensorwindow.h"
#include "ui/grid/cmsflexgrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace Calc = CustomSensorControl;
namespace Results = CustomSensorResultsControl;

// Result texts are collected in this order, and the expected lists of the tests rely on it: the
// three angle fields first, then the two IFOV fields. A reordering here must be repeated in those
// lists.
constexpr std::array<int, 5> kResultFields{Results::HfovField, Results::VfovField, Results::DfovField,
                                           Results::IfovHField, Results::IfovVField};

// What the main window writes before every opening.
void writeStartingValues(CustomSensorWindow& calculator)
{
    // This changes the members alone. The fields take the values over when the window is shown, or
    // through updateData(false) while it stays open.
    calculator.setFieldValues(kCustomSensorStartingValues);
}

// The old text is cleared first because key clicks insert into what is there. A failed ASSERT
// leaves just this helper, not the test that called it, so the test runs on with a recorded
// failure.
void type(TemplateDialog& dialog, int id, const QString& text)
{
    auto* edit = dialog.controlAs<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The event goes straight to the widget, so a modal window does not hold it back. Tests about
// modality use clickThroughWindow instead.
void click(TemplateDialog& dialog, int id)
{
    QWidget* widget = dialog.control(id);
    ASSERT_NE(widget, nullptr) << id;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A click as the window system delivers it, so a window blocked by a modal one ignores it.
void clickThroughWindow(QWidget* widget)
{
    // The native window handle exists only once the top-level window has been created for display,
    // so the window must have been shown before. The point is translated from the widget's
    // coordinates into those of its window.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

std::vector<std::string> resultFieldTexts(CustomSensorResultsWindow& results)
{
    std::vector<std::string> texts;
    for (int id : kResultFields)
        texts.push_back(results.itemText(id));
    return texts;
}

// Copies the grid row by row, so cells[r][c] is the text at row r and column c. That is the shape
// of CustomSensorTableTexts, which lets a test compare the whole table with one EXPECT_EQ.
TextMatrix gridTexts(const CMSFlexGrid& grid)
{
    TextMatrix cells(static_cast<std::size_t>(grid.GetRows()));
    for (int row = 0; row < grid.GetRows(); ++row)
        for (int column = 0; column < grid.GetCols(); ++column)
            cells[static_cast<std::size_t>(row)].push_back(grid.GetTextMatrix(row, column));
    return cells;
}

// One grid row from left to right, beginning with the caption in column 0.
std::vector<std::string> row(const CMSFlexGrid& grid, int rowIndex)
{
    std::vector<std::string> cells;
    for (int column = 0; column < grid.GetCols(); ++column)
        cells.push_back(grid.GetTextMatrix(rowIndex, column));
    return cells;
}

// Each test gets a new calculator, opened on the starting values, together with a new fake desktop
// that collects its message boxes. The results window belongs to the calculator and is reached
// through it.
class CustomSensorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The values have to be written before show(), because opening is what copies the members
        // into the fields.
        writeStartingValues(calculator);
        calculator.show();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
    }

    CustomSensorResultsWindow& results() { return calculator.resultsWindow; }
    const CMSFlexGrid& grid() { return calculator.resultsWindow.resultGrid; }

    // Declared before the calculator, so it is in place when the calculator is built and still
    // there when the calculator is destroyed.
    FakeDesktop desktop;
    CustomSensorWindow calculator;
};

} // namespace

TEST_F(CustomSensorWindowTest, OpeningShowsTheMembersAndResetsWhatWasTyped)
{
    // Whole numbers appear without a decimal point, such as "18" for the focal length.
    const std::vector<std::pair<int, const char*>> shown = {
        {Calc::PixelsHField, "384"},       {Calc::PixelsVField, "288"},       {Calc::PixelWidthField, "25"},
        {Calc::PixelHeightField, "25"},    {Calc::PitchHField, "25"},         {Calc::PitchVField, "25"},
        {Calc::FocalLengthField, "18"},    {Calc::DistanceS1Field, "1"},      {Calc::DistanceS2Field, "2"},
        {Calc::DistanceS3Field, "3"},      {Calc::DistanceS4Field, "4"},      {Calc::DistanceS5Field, "5"},
        {Calc::TargetDistanceField, "10"}, {Calc::LongerDimensionField, "1"}, {Calc::HfovField, "40"},
        {Calc::VfovField, "20"},           {Calc::DfovField, "50"},
    };
    // The second round is the real test of the reset: by then the first has typed 640, chosen the
    // customized lens and left through Exit.
    for (int opening = 0; opening < 2; ++opening) {
        for (const auto& [id, text] : shown)
            EXPECT_EQ(calculator.itemText(id), text) << "field " << id << ", opening " << opening;
        EXPECT_TRUE(calculator.isChecked(Calc::StandardLensRadio));
        EXPECT_FALSE(calculator.isChecked(Calc::CustomizedLensRadio));
        EXPECT_TRUE(calculator.isChecked(Calc::ModeRadios[0]));
        for (int id : {Calc::ModeRadios[1], Calc::ModeRadios[2], Calc::ModeRadios[3]})
            EXPECT_FALSE(calculator.isChecked(id));

        // What is typed and read at Exit is not what the next opening shows.
        type(calculator, Calc::PixelsHField, "640");
        click(calculator, Calc::CustomizedLensRadio);
        click(calculator, Calc::ExitButton);
        EXPECT_EQ(calculator.result(), QDialog::Accepted);
        EXPECT_FALSE(calculator.isVisible());
        // Exit has read the fields back into the members: the typed 640, and lens choice 1 for the
        // customized lens.
        EXPECT_EQ(calculator.pixelsH, 640);
        EXPECT_EQ(calculator.lensChoice, 1);
        // The members hold 640 and the customized lens at this point. Writing the starting values
        // again before show() is what brings 384 and the standard lens back for the next round.
        writeStartingValues(calculator);
        calculator.show();
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CustomSensorWindowTest, CalculateShowsTheStartingValuesResults)
{
    click(calculator, Calc::CalculateButton);

    EXPECT_TRUE(results().isVisible());
    EXPECT_TRUE(results().isWindow());
    EXPECT_EQ(results().parentWidget(), nullptr);
    // With 384 x 288 pixels at a pitch of 25 um the sensor measures 9.6 mm x 7.2 mm, 12 mm across
    // the diagonal. Behind an 18 mm lens the angles are 2 atan(9.6/36) = 29.9, 2 atan(7.2/36) =
    // 22.6 and 2 atan(12/36) = 36.9 degrees. The leading blanks belong to the expected text.
    EXPECT_EQ(resultFieldTexts(results()),
              (std::vector<std::string>{" 29.9 deg", " 22.6 deg", " 36.9 deg", "1.4 mrad", "1.4 mrad"}));

    // One caption column and five distance columns. This is an ASSERT because the loop below reads
    // index 5 of each row.
    ASSERT_EQ(grid().GetCols(), 6);
    EXPECT_EQ(grid().GetColWidth(0), 1850);
    TextMatrix cells = gridTexts(grid());
    // The nearest and the farthest distance are enough to check the scaling. At 1 m the width is
    // 9.6/18 = 0.53 m and the height 7.2/18 = 0.40 m; at 5 m they are 2.67 m and 2.00 m, and one
    // of the 384 pixels covers about 6.9 mm, shown as 7 mm.
    std::vector<std::string> first, last;
    for (const auto& line : cells) {
        first.push_back(line[1]);
        last.push_back(line[5]);
    }
    EXPECT_EQ(cells[0][0], "Distance");
    EXPECT_EQ(cells[4][0], "Pixelheight h");
    EXPECT_EQ(first, (std::vector<std::string>{"   1.00 m", "    0.53 m", "    0.40 m", "       1 mm", "       1 mm"}));
    EXPECT_EQ(last, (std::vector<std::string>{"   5.00 m", "    2.67 m", "    2.00 m", "       7 mm", "       7 mm"}));
    // Every cell is the core's text for the inputs shown, distance c in column c.
    EXPECT_EQ(cells, CustomSensorTableTexts(CalculateCustomSensor(kCustomSensorStartingValues.inputs)));
    // Nothing is written back into the calculator's fields.
    EXPECT_EQ(calculator.itemText(Calc::DistanceS1Field), "1");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CustomSensorWindowTest, CustomizedLensModesChosenByTheirButtons)
{
    // One way of describing a customized lens, with the results it must give. An empty firstColumn
    // means that the grid's texts are not compared for that mode.
    struct Case
    {
        int mode;
        std::vector<std::string> fields;
        int columns;
        std::vector<std::string> firstColumn;
    };
    // Mode 0 derives the angle from a 1 m dimension at 10 m: 2 atan(0.5/10) = 5.7 degrees. Modes
    // 1, 2 and 3 start from the horizontal 40, the vertical 20 and the diagonal 50 degrees. The
    // other angles follow from the 4:3:5 sensor sides through their tangents, so mode 1 gives 2
    // atan(0.75 tan 20) = 30.5 degrees vertically. Mode 0 knows a single distance and so has two
    // columns instead of six.
    const std::vector<Case> cases = {
        {0,
         {"  5.7 deg", "  4.3 deg", "  7.2 deg", "0.3 mrad", "0.3 mrad"},
         2,
         {"Distance", "  10.00 m", "Spotwidth B", "    1.00 m", "Spotheight H", "    0.75 m", "Pixelwidth b",
          "       3 mm", "Pixelheight h", "       3 mm"}},
        {1, {" 40.0 deg", " 30.5 deg", " 48.9 deg", "1.8 mrad", "1.8 mrad"}, 6, {}},
        {2, {" 26.5 deg", " 20.0 deg", " 32.8 deg", "1.2 mrad", "1.2 mrad"}, 6, {}},
        {3, {" 40.9 deg", " 31.3 deg", " 50.0 deg", "1.9 mrad", "1.9 mrad"}, 6, {}},
    };
    click(calculator, Calc::CustomizedLensRadio);
    // The focal length does not count for a customized lens.
    type(calculator, Calc::FocalLengthField, "50");
    // The cases share one results window, so going from mode 0 to mode 1 also makes the grid grow
    // from two columns to six.
    for (const Case& c : cases) {
        click(calculator, Calc::ModeRadios[static_cast<std::size_t>(c.mode)]);
        click(calculator, Calc::CalculateButton);
        EXPECT_EQ(resultFieldTexts(results()), c.fields) << "mode " << c.mode;
        EXPECT_EQ(grid().GetCols(), c.columns) << "mode " << c.mode;
        if (!c.firstColumn.empty()) {
            // Captions and values are gathered alternately, row by row, which is the order of the
            // expected list.
            std::vector<std::string> shown;
            for (int r = 0; r < 5; ++r)
                for (int column = 0; column < 2; ++column)
                    shown.push_back(grid().GetTextMatrix(r, column));
            EXPECT_EQ(shown, c.firstColumn);
        }
    }
    // Calculate has read the radio buttons into the members, which therefore still hold the last
    // case.
    EXPECT_EQ(calculator.mode, 3);
    EXPECT_EQ(calculator.lensChoice, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CustomSensorWindowTest, SixColumnsAfterTwoShowAllDistancesAgain)
{
    // The first mode is still chosen from the opening, so the customized lens yields a caption
    // column and one distance.
    click(calculator, Calc::CustomizedLensRadio);
    click(calculator, Calc::CalculateButton);
    ASSERT_EQ(grid().GetCols(), 2);

    click(calculator, Calc::StandardLensRadio);
    click(calculator, Calc::CalculateButton);
    ASSERT_EQ(grid().GetCols(), 6);
    // The caption column must have its full width again, not one left over from the two-column
    // table.
    EXPECT_EQ(grid().GetColWidth(0), 1850);
    EXPECT_EQ(row(grid(), 0),
              (std::vector<std::string>{"Distance", "   1.00 m", "   2.00 m", "   3.00 m", "   4.00 m", "   5.00 m"}));
    // The last cell of the last row shows that the added columns are filled, not just created.
    EXPECT_EQ(row(grid(), 4)[5], "       7 mm");
}

// A field that does not read gets its prompt and the focus, and Calculate stops there: the
// results window is neither shown nor changed, so no result stands beside a field it was not
// computed from.
TEST_F(CustomSensorWindowTest, FieldThatDoesNotReadIsPromptedAndCalculateStops)
{
    struct Case
    {
        int field;
        const char* typed;
        const char* prompt;
    };
    // The texts are near misses as well as plain nonsense: a decimal comma, a unit after the
    // number, "nan", a whole number too large for a 32-bit int, and a fraction where an integer is
    // wanted. Pixel counts get the integer prompt, the other fields the number prompt.
    const Case cases[] = {
        {Calc::PitchVField, "x1", "Please enter a number."},
        {Calc::FocalLengthField, "1,5", "Please enter a number."},
        {Calc::DistanceS3Field, "3 m", "Please enter a number."},
        {Calc::HfovField, "nan", "Please enter a number."},
        {Calc::PixelsHField, "x1", "Please enter an integer."},
        {Calc::PixelsVField, "99999999999", "Please enter an integer."},
        {Calc::PixelsVField, "288.5", "Please enter an integer."},
    };
    // The first pass starts with the results window hidden, the second with it open on a valid
    // result. The failed Calculate must keep either state.
    for (bool shownBefore : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            writeStartingValues(calculator);
            // The calculator stays open between the cases, so the members have to be pushed into
            // the fields here. Otherwise the bad text of the previous case would remain and stop
            // the wrong one.
            calculator.updateData(false);
            results().hide();
            if (shownBefore)
                click(calculator, Calc::CalculateButton);
            // Taken after the preparing Calculate and before the typing, so the comparison below
            // sees what the failing Calculate alone did.
            const std::vector<std::string> fieldsBefore = resultFieldTexts(results());
            const TextMatrix gridBefore = gridTexts(grid());
            // This and the pitch below are readable new inputs that no result has used yet. If the
            // failing Calculate went on regardless, they would be there to change the texts. In
            // the PixelsHField case the bad text replaces the 768, and the new pitch remains.
            type(calculator, Calc::PixelsHField, "768");
            type(calculator, Calc::PitchHField, "50");
            type(calculator, c.field, c.typed);
            // Cleared so that the list checked below holds the prompt of this Calculate alone.
            desktop.messages.clear();

            click(calculator, Calc::CalculateButton);

            EXPECT_EQ(desktop.messages, std::vector<std::string>{c.prompt});
            EXPECT_EQ(calculator.focusWidget(), calculator.control(c.field));
            EXPECT_EQ(results().isVisible(), shownBefore);
            EXPECT_EQ(resultFieldTexts(results()), fieldsBefore);
            EXPECT_EQ(gridTexts(grid()), gridBefore);
            // The field keeps what was typed.
            EXPECT_EQ(calculator.itemText(c.field), c.typed);
        }
    }
}

// Values no calculation can use get a message naming the field, which gets the focus, and
// stop Calculate as a field that does not read does.
TEST_F(CustomSensorWindowTest, UnusableValueIsNamedAndCalculateStops)
{
    // A valid result comes first, so there is something that the refused Calculate could spoil.
    click(calculator, Calc::CalculateButton);
    const std::vector<std::string> fieldsBefore = resultFieldTexts(results());
    // Makes sure that the snapshot is a real result; comparing two sets of empty texts would prove
    // nothing.
    ASSERT_EQ(fieldsBefore[0], " 29.9 deg");

    // Zero reads as a number, so it gets past the reading and is stopped by the range check, with
    // a message that names the field.
    type(calculator, Calc::FocalLengthField, "0");
    click(calculator, Calc::CalculateButton);
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Focal Length must be greater than 0."});
    EXPECT_EQ(calculator.focusWidget(), calculator.control(Calc::FocalLengthField));
    EXPECT_EQ(resultFieldTexts(results()), fieldsBefore);

    // A customized lens does not use the focal length; its angle must lie within 0 to 180 deg.
    click(calculator, Calc::CustomizedLensRadio);
    click(calculator, Calc::ModeRadios[1]);
    // 180 is the excluded upper bound itself. The focal length is still 0 and must not be
    // reported, because the customized lens does not use it.
    type(calculator, Calc::HfovField, "180");
    desktop.messages.clear();
    // Hidden here so that the check below can tell that the refused Calculate did not bring the
    // window up.
    results().hide();
    click(calculator, Calc::CalculateButton);
    EXPECT_EQ(desktop.messages,
              std::vector<std::string>{"Horizontal FOV must be greater than 0 and less than 180 deg."});
    EXPECT_EQ(calculator.focusWidget(), calculator.control(Calc::HfovField));
    EXPECT_FALSE(results().isVisible());

    // One valid angle is enough to calculate again, although the focal length still holds 0.
    type(calculator, Calc::HfovField, "40");
    desktop.messages.clear();
    click(calculator, Calc::CalculateButton);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(results().isVisible());
    EXPECT_EQ(results().itemText(Results::HfovField), " 40.0 deg");
}

TEST_F(CustomSensorWindowTest, TypedResultTextStaysUntilTheNextCalculate)
{
    click(calculator, Calc::CalculateButton);
    // The result fields can be edited. The note marks the field, so an unwanted rewrite of the
    // results would show.
    type(results(), Results::HfovField, "my note");
    type(calculator, Calc::FocalLengthField, "36");

    // Closing the calculator leaves its results; the next opening resets only the fields.
    QTest::keyClick(&calculator, Qt::Key_Escape);
    ASSERT_FALSE(calculator.isVisible());
    EXPECT_TRUE(results().isVisible());
    EXPECT_EQ(results().itemText(Results::HfovField), "my note");
    // A focal length of 36 was typed but not calculated, so this field still shows the value for
    // 18 mm.
    EXPECT_EQ(results().itemText(Results::VfovField), " 22.6 deg");
    writeStartingValues(calculator);
    calculator.show();
    EXPECT_EQ(calculator.itemText(Calc::FocalLengthField), "18");
    EXPECT_EQ(results().itemText(Results::HfovField), "my note");
    EXPECT_EQ(grid().GetTextMatrix(1, 1), "    0.53 m");

    click(calculator, Calc::CalculateButton);
    // The reopened calculator is back at 18 mm, so Calculate replaces the note with the first
    // result.
    EXPECT_EQ(results().itemText(Results::HfovField), " 29.9 deg");
}

TEST_F(CustomSensorWindowTest, EnterDoesNothingEscapeClosesWithoutReadingExitReadsFirst)
{
    type(calculator, Calc::PixelsVField, "oops");
    calculator.control(Calc::PixelsVField)->setFocus();
    // Return is sent while the field holds unreadable text. Had it triggered Calculate or Exit, a
    // prompt would have appeared.
    QTest::keyClick(calculator.control(Calc::PixelsVField), Qt::Key_Return);
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(results().isVisible());

    // Exit reads the fields before it closes. The read fails at "oops", so the window stays open
    // with the focus in that field.
    click(calculator, Calc::ExitButton);
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(calculator.focusWidget(), calculator.control(Calc::PixelsVField));

    desktop.messages.clear();
    QTest::keyClick(calculator.control(Calc::PixelsVField), Qt::Key_Escape);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_EQ(calculator.result(), QDialog::Rejected);
    EXPECT_TRUE(desktop.messages.empty());
    // The member keeps its starting value: neither the failed read at Exit nor the closing by
    // Escape took anything over from the field.
    EXPECT_EQ(calculator.pixelsV, 288);
}

TEST_F(CustomSensorWindowTest, ResultsWindowHidesOnCloseEscapeAndCloseBox)
{
    // The four ways a user can end the results window. Enter is among them because it closes this
    // window, while it does nothing in the calculator.
    enum class Ending { CloseButton, Escape, Enter, CloseBox };
    for (Ending ending : {Ending::CloseButton, Ending::Escape, Ending::Enter, Ending::CloseBox}) {
        click(calculator, Calc::CalculateButton);
        ASSERT_TRUE(results().isVisible());
        switch (ending) {
        case Ending::CloseButton:
            click(results(), Results::CloseButton);
            break;
        case Ending::Escape:
            QTest::keyClick(&results(), Qt::Key_Escape);
            break;
        case Ending::Enter:
            // Sent to a field, since that is where the focus would be while somebody edits a
            // result.
            QTest::keyClick(results().control(Results::HfovField), Qt::Key_Return);
            break;
        case Ending::CloseBox:
            results().close();
            break;
        }
        EXPECT_FALSE(results().isVisible()) << static_cast<int>(ending);
        // The texts outlive the hiding, whichever way the window was closed.
        EXPECT_EQ(results().itemText(Results::DfovField), " 36.9 deg");
    }
    EXPECT_TRUE(calculator.isVisible());
}

TEST_F(CustomSensorWindowTest, ResultsWindowAppearsBesideTheCalculatorWhereTheScreenHasRoom)
{
    struct Case
    {
        // A screen size, and whether the results window fits next to a calculator centred on it.
        QSize screen;
        bool roomBeside;
    };
    QDialog owner;
    owner.resize(700, 400);
    calculator.setOwnerWindow(&owner);
    for (const Case& c : {Case{{1600, 1000}, true}, Case{{1920, 1200}, true}, Case{{1024, 768}, false}}) {
        // The placement is worked out against this size instead of the real screen, so the outcome
        // does not depend on the machine that runs the test.
        desktop.screen = c.screen;
        // The calculator opens centred over its owner, here in the middle of the screen.
        owner.move((c.screen.width() - owner.width()) / 2, (c.screen.height() - owner.height()) / 2);
        owner.show();
        // Both windows are hidden and shown again, so that they are placed anew for this screen
        // and do not keep the position of the previous case.
        results().hide();
        calculator.hide();
        calculator.show();
        click(calculator, Calc::CalculateButton);

        const QRect screen(QPoint(0, 0), c.screen);
        const QRect calculatorFrame = calculator.frameGeometry();
        const QRect resultsFrame = results().frameGeometry();
        EXPECT_TRUE(screen.contains(resultsFrame)) << c.screen.width();
        // On the small screen the two windows may overlap; there the results window just has to
        // lie wholly on the screen. With room, it must stand to the right of the calculator
        // without touching it.
        if (c.roomBeside) {
            EXPECT_TRUE(screen.contains(calculatorFrame)) << c.screen.width();
            EXPECT_FALSE(calculatorFrame.intersects(resultsFrame)) << c.screen.width();
            EXPECT_GT(resultsFrame.left(), calculatorFrame.right());
        }
    }
}

// The owner runs modally, as the main window does for the whole program; the calculator,
// run modally from it, blocks the owner but neither blocks the results window.
TEST(CustomSensorModalRun, ResultsWindowStaysUsableBesideTheModalCalculatorAndAfterIt)
{
    FakeDesktop desktop;
    QDialog owner;
    auto* ownerButton = new QPushButton(QStringLiteral("owner"), &owner);
    ownerButton->setGeometry(10, 10, 80, 24);
    owner.resize(200, 100);
    // Set before show(), because Qt does not apply a change of modality to a window that is
    // already visible.
    owner.setWindowModality(Qt::ApplicationModal);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    int ownerClicks = 0;
    // Counts the clicks that reach the owner, which tells a blocked window from a usable one.
    QObject::connect(ownerButton, &QPushButton::clicked, [&] { ++ownerClicks; });

    CustomSensorWindow calculator;
    CustomSensorResultsWindow& results = calculator.resultsWindow;
    writeStartingValues(calculator);
    calculator.setOwnerWindow(&owner);
    // The script must be queued before runModal, which runs it while the calculator is modal. Its
    // last step opens the results again and leaves them open, so that the checks after the modal
    // run find them.
    desktop.modalScripts.push_back([&](QDialog&) {
        click(calculator, Calc::CalculateButton);
        // The clicks through the native window need a results window that is really on the screen.
        // A failure here leaves only the script.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        clickThroughWindow(ownerButton);
        EXPECT_EQ(ownerClicks, 0);
        clickThroughWindow(results.control(Results::CloseButton));
        EXPECT_FALSE(results.isVisible());
        click(calculator, Calc::CalculateButton);
    });
    desktop.runModal(calculator);

    EXPECT_FALSE(calculator.isVisible());
    ASSERT_TRUE(results.isVisible());
    // No child widget of the calculator, so it outlives the calculator's window.
    EXPECT_TRUE(results.isWindow());
    EXPECT_EQ(results.parentWidget(), nullptr);
    // With the calculator gone the owner is usable again: the same click that was ignored before
    // is now counted once.
    clickThroughWindow(ownerButton);
    EXPECT_EQ(ownerClicks, 1);
    clickThroughWindow(results.control(Results::CloseButton));
    EXPECT_FALSE(results.isVisible());
}
