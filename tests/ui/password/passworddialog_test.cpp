// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/codepage.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialog135ids.h"
#include "resources/dialogs/dialog136ids.h"
#include "resources/dialogs/dialog137ids.h"
#include "support/fakedesktop.h"
#include "support/filesizelimit.h"
#include "support/fullfilesystem.h"
#include "support/temporaryfolder.h"
#include "support/unprivileged.h"
#include "ui/custom/customsensorwindow.h"
#include "ui/main/customsensorrequest.h"
#include "ui/main/mainwindow.h"
#include "ui/password/masterpasswordsetting.h"
#include "ui/password/passworddialog.h"
#include "ui/password/passwordhash.h"
#include "ui/password/passwordstore.h"
#include "ui/planner/plannerwindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace Main = MainWindowControl;
namespace Calc = CustomSensorControl;
namespace Results = CustomSensorResultsControl;
namespace Pw = PasswordControl;

// The tests compare these texts character for character with the message lines, so a change to the
// dialog's wording, even in its spelling, has to be made here too.
constexpr const char* kWrong = "Fehlerhaft Kennword";
constexpr const char* kDiffer = "Unterschiedlich Kennword";
constexpr const char* kNoPasswordSet = "Kein Kennwort gesetzt: ein Administrator setzt es mit lumaro-master-password";
constexpr const char* kCannotStore = "Das Kennwort hat ein Zeichen, das nicht gespeichert werden kann";
// Mixed case, blanks and a digit, all ASCII, so type() enters it by key clicks.
const std::string kMaster = "Meister Pass 9";

// Reads raw bytes, because masked passwords need not be text. A file that cannot be opened gives
// an empty string and no failure, so a comparison with a non-empty expected value also proves that
// the file is there.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What an old installation wrote for a password.
std::string legacyForm(std::string password)
{
    // XOR with the same mask undoes itself, so this also unmasks. The cast to unsigned char keeps
    // a byte from 0x80 up from being sign-extended before the XOR. The parameter is a copy, so the
    // caller's string stays as it was.
    for (char& byte : password)
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ PasswordStore::legacyMask);
    return password;
}

// Replaces what the field holds. A failed ASSERT here leaves just this helper: the test is marked
// as failed, but the caller runs on.
void type(TemplateDialog& dialog, int id, const std::string& text)
{
    auto* edit = dialog.controlAs<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->clear();
    // An empty text passes the ASCII check too, since all_of holds for an empty range; no key is
    // then sent and the field stays as clear() left it.
    const QString typed = QString::fromStdString(text);
    // Letters without a key of their own come as an input method gives them.
    if (std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; }))
        QTest::keyClicks(edit, typed);
    else
        edit->insert(typed);
}

// Sends a real mouse click to the middle of the control, so the dialog's own button handling runs
// and not a slot called directly.
void click(TemplateDialog& dialog, int id)
{
    QWidget* widget = dialog.control(id);
    ASSERT_NE(widget, nullptr) << id;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Writes all three fields each time. Arguments left out become empty text, so nothing typed in an
// earlier step of the same dialog slips into the next one.
void enterPasswords(TemplateDialog& dialog, const std::string& entered, const std::string& newPassword = {},
                    const std::string& confirmation = {})
{
    type(dialog, Pw::EnteredPasswordField, entered);
    type(dialog, Pw::NewPasswordField, newPassword);
    type(dialog, Pw::ConfirmPasswordField, confirmation);
}

// Each test runs in a working folder of its own; the master password is set once for the
// suite, since every hash costs a tenth of a second.
class PasswordRoad : public ::testing::Test
{
protected:
    // GoogleTest runs this once per suite: once for PasswordRoad and again for MainWindowRoad,
    // which inherits it. Both share the static members, so emplace() fills them anew after
    // TearDownTestSuite() has emptied the folder.
    static void SetUpTestSuite()
    {
        suiteFolder.emplace("lumaro-road");
        ASSERT_TRUE(suiteFolder->isValid());
        masterFile = suiteFolder->filePath("master-password").string();
        ASSERT_TRUE(MasterPasswordSetting(masterFile).store(kMaster));
    }

    static void TearDownTestSuite() { suiteFolder.reset(); }

    // Moves the test into its own folder and points the environment variable at the suite's master
    // password. Both are state of the whole process, so whatever is changed here must be put back
    // in TearDown().
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        savedFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        // The value is copied into a string before setenv() runs, because the pointer from
        // getenv() may not outlive a change to the environment.
        if (const char* value = std::getenv(MasterPasswordSetting::pathVariable))
            savedVariable = value;
        ::setenv(MasterPasswordSetting::pathVariable, masterFile.c_str(), 1);
    }

    // Leaves the temporary folder while it still exists; the member that owns it is destroyed
    // after TearDown(). A variable that was not set before is removed again, not left behind as an
    // empty one.
    void TearDown() override
    {
        std::filesystem::current_path(savedFolder);
        if (savedVariable)
            ::setenv(MasterPasswordSetting::pathVariable, savedVariable->c_str(), 1);
        else
            ::unsetenv(MasterPasswordSetting::pathVariable);
    }

    // Writes to the current folder, not to the member folder, which matters once a test has
    // changed into another one. The unnamed stream closes at the end of the statement, so the
    // bytes have been handed to the file system on return.
    static void writePasswordFile(const std::string& content)
    {
        std::ofstream("password.txt", std::ios::binary) << content;
    }

    // Lists whatever lies in the folder, so that a leftover temporary file shows up as well. The
    // order of directory_iterator is unspecified; the callers expect one name at most, and a test
    // with more would have to sort.
    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The password dialog as the script sees it.
    static PasswordDialog& passwordOf(QDialog& dialog) { return static_cast<PasswordDialog&>(dialog); }

    // Optional, so that TearDownTestSuite() can end the folder's life with the suite and not at
    // the end of the program.
    static inline std::optional<TemporaryFolder> suiteFolder;
    static inline std::string masterFile;
    TemporaryFolder temporary{"lumaro-road"};
    // Must stay below temporary: members are initialised in the order of their declaration, and
    // this one reads the path from it.
    const std::string folder = temporary.path().string();
    std::filesystem::path savedFolder;
    std::optional<std::string> savedVariable;
    // Stands in for modal runs, messages and the program's end. Scripts queued in modalScripts
    // serve the modal runs in turn; a run without a script is still counted in modalRuns. Declared
    // before request, so it is there first and goes last.
    FakeDesktop desktop;
    CustomSensorRequest request{nullptr};
};

// The road from the main window's camera list, on the sample catalogue.
class MainWindowRoad : public PasswordRoad
{
protected:
    // The base part comes first because it enters the test's own folder, and the relative target
    // data.txt has to land there before OnInitDialog() runs.
    void SetUp() override
    {
        PasswordRoad::SetUp();
        std::filesystem::copy_file(std::filesystem::path(LUMARO_SOURCE_DIR) / "sample" / "data.txt", "data.txt");
        ASSERT_TRUE(window.OnInitDialog());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Some other camera and lens than the first, with a distance typed.
        choose(cameraList(), 2);
        choose(window.controlAs<QComboBox>(Main::LensList), 1);
        type(window, Main::DistanceS1Field, "2.5");
    }

    QComboBox* cameraList() { return window.controlAs<QComboBox>(Main::CameraList); }
    // The entry that asks for the password is the last of the list. Its position is counted from
    // the end, so it holds for a catalogue of any length.
    int customSensorEntry() { return cameraList()->count() - 1; }

    // Picks an entry as a user does, through the popup and Return. QComboBox::setCurrentIndex()
    // would not emit activated(), which Qt keeps for choices made by the user. Dialogs opened by
    // the choice run inside this call, so a caller can check their outcome right after it.
    static void choose(QComboBox* list, int position)
    {
        list->showPopup();
        QAbstractItemView* view = list->view();
        view->setCurrentIndex(list->model()->index(position, list->modelColumn()));
        QTest::keyClick(view, Qt::Key_Return);
    }

    // What must not change: the shown camera and lens, both lists and every field.
    std::vector<QString> mainWindowState()
    {
        // Each list adds one string of position, text and length: entry 2 named X in a list of 9
        // gives "2X9". The lists come first and the fields after them, so two snapshots can be
        // compared as a whole.
        std::vector<QString> state;
        // The password dialog is a child too, but its fields are not the main window's.
        for (auto* list : window.findChildren<QComboBox*>())
            if (list->window() == &window)
                state.push_back(QString::number(list->currentIndex()) + list->currentText()
                                + QString::number(list->count()));
        for (auto* edit : window.findChildren<QLineEdit*>())
            if (edit->window() == &window)
                state.push_back(edit->text());
        return state;
    }

    // Constructed with the fixture, thus before SetUp() changes the folder; what depends on the
    // working folder has to wait for OnInitDialog().
    MainWindow window;
};

} // namespace

TEST_F(PasswordRoad, CancelOpensNothingAndTheNextOpeningShowsEmptyFields)
{
    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        enterPasswords(dialog, "nope", "new1", "new2");
        click(dialog, Pw::OkButton);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine1), kWrong);
        click(dialog, Pw::CancelButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    request.run();
    // The count runs on through the whole test. One run for one request means that the calculator
    // did not follow the cancelled dialog.
    EXPECT_EQ(desktop.modalRuns, 1);
    EXPECT_FALSE(request.calculator().isVisible());

    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        for (int id : {Pw::EnteredPasswordField, Pw::NewPasswordField, Pw::ConfirmPasswordField, Pw::MessageLine1,
                       Pw::MessageLine2})
            EXPECT_EQ(dialog.itemText(id), "") << id;
        // Ready for typing, though the tab order starts at OK.
        EXPECT_EQ(dialog.focusWidget(), dialog.control(Pw::EnteredPasswordField));
    });
    request.run();
    EXPECT_EQ(desktop.modalRuns, 2);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(std::filesystem::exists("password.txt"));
}

// The password dialog is built on the first request or by buildDialogs(), whichever comes
// first; either way it is the one dialog, a child of the main window.
TEST_F(PasswordRoad, PasswordDialogIsOneChildOfTheMainWindowHoweverItIsBuilt)
{
    // Both orders of building go through the same two runs, with another buildDialogs() between
    // them that must not make a second dialog.
    for (const bool builtBefore : {false, true}) {
        SCOPED_TRACE(builtBefore);
        QWidget mainWindow;
        CustomSensorRequest owned(&mainWindow);
        EXPECT_TRUE(mainWindow.findChildren<PasswordDialog*>().isEmpty());
        if (builtBefore)
            owned.buildDialogs();
        QDialog* opened = nullptr;
        // Both scripts are queued ahead of the runs. The first notes the dialog's address, the
        // second compares with it. Neither accepts, so no calculator run uses up a script.
        for (int run = 0; run < 2; ++run)
            desktop.modalScripts.push_back([&opened](QDialog& shown) {
                EXPECT_TRUE(opened == nullptr || opened == &shown);
                opened = &shown;
            });
        owned.run();
        owned.buildDialogs();
        owned.run();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->parentWidget(), &mainWindow);
        // It has a parent and yet is a top-level window of its own, not a widget embedded in the
        // main window.
        EXPECT_TRUE(opened->isWindow());
        EXPECT_FALSE(opened->isVisible());
        EXPECT_EQ(mainWindow.findChildren<PasswordDialog*>().size(), 1);
    }
    // Two passes with two runs each; a calculator opened by mistake would raise the count.
    EXPECT_EQ(desktop.modalRuns, 4);
}

TEST_F(PasswordRoad, MasterPasswordOpensTheCalculatorWithTheStartingValues)
{
    // The master password opens whatever the file holds.
    writePasswordFile(legacyForm("someone else's"));
    // Left over from an earlier opening; the request writes the starting values anew.
    request.calculator().pixelsH = 1;
    // These differ from the expected start as well: a kept value would show as "1" in place of
    // "384", or as a radio button other than the first of its group.
    request.calculator().lensChoice = 1;
    request.calculator().mode = 3;

    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        type(dialog, Pw::EnteredPasswordField, kMaster);
        // Return in the field has to do the same as a click on OK.
        QTest::keyClick(dialog.control(Pw::EnteredPasswordField), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    desktop.modalScripts.push_back([this](QDialog& shown) {
        // Compares addresses: the second modal run must be the very calculator that the request
        // owns and whose values were spoiled above.
        ASSERT_EQ(&shown, &request.calculator());
        CustomSensorWindow& calculator = request.calculator();
        const std::vector<std::pair<int, const char*>> fields = {
            {Calc::PixelsHField, "384"},       {Calc::PixelsVField, "288"},       {Calc::PixelWidthField, "25"},
            {Calc::PixelHeightField, "25"},    {Calc::PitchHField, "25"},         {Calc::PitchVField, "25"},
            {Calc::FocalLengthField, "18"},    {Calc::DistanceS1Field, "1"},      {Calc::DistanceS2Field, "2"},
            {Calc::DistanceS3Field, "3"},      {Calc::DistanceS4Field, "4"},      {Calc::DistanceS5Field, "5"},
            {Calc::TargetDistanceField, "10"}, {Calc::LongerDimensionField, "1"}, {Calc::HfovField, "40"},
            {Calc::VfovField, "20"},           {Calc::DfovField, "50"},
        };
        for (const auto& [id, text] : fields)
            EXPECT_EQ(calculator.itemText(id), text) << id;
        // The position is counted from the radio button named in the call, so 0 means that button
        // itself; the next check confirms it directly.
        EXPECT_EQ(calculator.checkedRadio(Calc::StandardLensRadio), 0);
        EXPECT_TRUE(calculator.isChecked(Calc::StandardLensRadio)); // "Standard Lens"
        EXPECT_EQ(calculator.checkedRadio(Calc::LongerDimensionModeRadio), 0);
        EXPECT_TRUE(calculator.isChecked(Calc::LongerDimensionModeRadio)); // "1 - Longer Targetdimension"
    });
    request.run();

    EXPECT_EQ(desktop.modalRuns, 2);
    EXPECT_TRUE(desktop.messages.empty());
    // Getting in with the master password must not rewrite the file, not even into the newer
    // hashed form.
    EXPECT_EQ(contentOf("password.txt"), legacyForm("someone else's"));
}

TEST_F(PasswordRoad, MessageLinesFollowTheSequences)
{
    enum Action { Ok, NewPassword };
    struct Step
    {
        Action action;
        std::string entered;
        std::string newPassword;
        std::string confirmation;
        std::string line1;
        std::string line2;
    };
    const std::vector<Step> steps = {
        {Ok, "", "", "", kWrong, ""},
        {NewPassword, kMaster, "abc", "ABC", "", kDiffer}, // differs only in case
        {Ok, "wrong", "", "", kWrong, kDiffer},            // line 2 keeps its message
        {NewPassword, "wrong", "abc", "abc", kWrong, ""},
        {NewPassword, kMaster, "", "", "", kDiffer}, // no new password
        {NewPassword, kMaster, "abc", "abc ", "", kDiffer},
        {Ok, kMaster + " ", "", "", kWrong, kDiffer}, // a blank counts
        // Characters that code page 1252 lacks: the two would pass as the same "???", and a
        // password typed twice alike would be stored as "??????", not as typed: they do not
        // differ, the program cannot store them.
        {NewPassword, kMaster, "\u0416\u0416\u0416", "\u0414\u0414\u0414", "", kDiffer},
        {NewPassword, kMaster, "\u041F\u0430\u0440\u043E\u043B\u044C", "\u041F\u0430\u0440\u043E\u043B\u044C", "",
         kCannotStore},
    };
    desktop.modalScripts.push_back([&](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            enterPasswords(dialog, step.entered, step.newPassword, step.confirmation);
            click(dialog, step.action == Ok ? Pw::OkButton : Pw::NewPasswordButton);
            // No step here may close the dialog, or the later ones would run on a hidden one. The
            // step number in the output tells which row of the table failed, counted from 0.
            EXPECT_TRUE(dialog.isVisible()) << "step " << i;
            EXPECT_EQ(dialog.itemText(Pw::MessageLine1), step.line1) << "step " << i;
            EXPECT_EQ(dialog.itemText(Pw::MessageLine2), step.line2) << "step " << i;
        }
    });
    request.run();

    EXPECT_EQ(desktop.modalRuns, 1);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(std::filesystem::exists("password.txt"));
}

// Message line 2 shows whole: inside the dialog, every line of it within the label.
void expectLine2ShownWhole(PasswordDialog& dialog)
{
    auto* label = dialog.controlAs<QLabel>(Pw::MessageLine2);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(dialog.rect().contains(label->geometry())) << "label outside the dialog";
    const QFontMetrics metrics = label->fontMetrics();
    // The height of 10000 is just ample room: with word wrap the text breaks at the label's width
    // and the result gives the height it needs. Without word wrap a long text stays on one line
    // and fails the width check below.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                              label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(needed.height(), label->height());
}

TEST_F(PasswordRoad, WithoutMasterSettingOrFileNothingOpens)
{
    ::setenv(MasterPasswordSetting::pathVariable, (folder + "/no-such-setting").c_str(), 1);
    // Outlives both scripts, so the second opening can be compared with the first.
    QSize normalSize;
    desktop.modalScripts.push_back([&normalSize](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        // Taken before the first click, while the long message that may need a larger dialog is
        // not yet shown.
        normalSize = dialog.size();
        // The usual master password is refused here, since the setting it would be checked against
        // does not exist. The new password is valid and repeated correctly, so nothing else can be
        // the reason.
        enterPasswords(dialog, kMaster, "abc", "abc");
        click(dialog, Pw::OkButton);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine1), kWrong);
        // Nobody can ever get in: line 2 says who can help.
        EXPECT_EQ(dialog.itemText(Pw::MessageLine2), kNoPasswordSet);
        expectLine2ShownWhole(dialog);
        click(dialog, Pw::NewPasswordButton);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine1), kWrong);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine2), kNoPasswordSet);
        expectLine2ShownWhole(dialog);
        EXPECT_TRUE(dialog.isVisible());
    });
    request.run();
    EXPECT_EQ(desktop.modalRuns, 1);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{});

    // With a password set, the next opening is the dialog of its layout again.
    writePasswordFile(legacyForm("old1"));
    desktop.modalScripts.push_back([&normalSize](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        EXPECT_EQ(dialog.size(), normalSize);
        enterPasswords(dialog, "wrong");
        click(dialog, Pw::OkButton);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine1), kWrong);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine2), "");
        EXPECT_EQ(dialog.size(), normalSize);
    });
    request.run();
    EXPECT_EQ(desktop.modalRuns, 2);
}

TEST_F(PasswordRoad, UnstorableCharacterMessageShowsWhole)
{
    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        const std::string cyrillic = "\u041F\u0430\u0440\u043E\u043B\u044C";
        // Both entries are alike and the master password is right, which leaves the characters as
        // the one reason to refuse. type() inserts them, as they are not ASCII.
        enterPasswords(dialog, kMaster, cyrillic, cyrillic);
        click(dialog, Pw::NewPasswordButton);
        EXPECT_EQ(dialog.itemText(Pw::MessageLine2), kCannotStore);
        expectLine2ShownWhole(dialog);
    });
    request.run();
    EXPECT_FALSE(std::filesystem::exists("password.txt"));
}

TEST_F(PasswordRoad, NewPasswordReplacesALegacyFileAndOnlyItOpensFromThenOn)
{
    writePasswordFile(legacyForm("old1"));
    // Far past the eleven characters the old file form kept.
    const std::string longPassword = "correct horse battery staple 42 and more";

    desktop.modalScripts.push_back([&](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        // The old password itself gives the right to set a new one; the master password is not
        // needed for that.
        enterPasswords(dialog, "old1", longPassword, longPassword);
        click(dialog, Pw::NewPasswordButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    request.run();
    // No script was queued for the calculator, but its run is counted: one for the password
    // dialog, one for the calculator.
    ASSERT_EQ(desktop.modalRuns, 2) << "the calculator opens at once";

    const std::string content = contentOf("password.txt");
    EXPECT_TRUE(content.starts_with(PasswordHash::prefix)) << "a hash, not the masked password";
    EXPECT_EQ(content.find("old1"), std::string::npos);
    EXPECT_EQ(content.find(longPassword.substr(0, 8)), std::string::npos);
    // Looks for the new password both plain and masked. Eight characters are enough for the search
    // and lie within the eleven that the old form kept, so a shortened entry would be found too.
    EXPECT_EQ(content.find(legacyForm(longPassword.substr(0, 8))), std::string::npos);
    struct stat info
    {};
    ASSERT_EQ(::stat("password.txt", &info), 0);
    // The mask drops the file type bits. What remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});

    desktop.modalScripts.push_back([&](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        // The second entry is "correct hor", the first eleven characters. A check that still cut
        // passwords at the old length would let it in.
        for (const std::string& refused : {std::string("old1"), longPassword.substr(0, 11)}) {
            type(dialog, Pw::EnteredPasswordField, refused);
            click(dialog, Pw::OkButton);
            EXPECT_EQ(dialog.itemText(Pw::MessageLine1), kWrong) << refused;
        }
        type(dialog, Pw::EnteredPasswordField, longPassword);
        click(dialog, Pw::OkButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    request.run();
    // Two requests, each with a run of the password dialog and one of the calculator.
    EXPECT_EQ(desktop.modalRuns, 4);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PasswordRoad, FailedWriteShowsGreshenPathEndsWithOneAndKeepsTheOldFile)
{
    writePasswordFile(legacyForm("old1"));
    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        enterPasswords(dialog, "old1", "neu1", "neu1");
        // Set up after the typing and gone when the script returns, so the limit covers the click
        // that writes the file and not the checks that follow.
        FileSizeLimit fullDisk(8);
        click(dialog, Pw::NewPasswordButton);
    });
    request.run();

    // Exactly one message is expected, with the full path although the tests themselves name the
    // file relative to the working folder.
    EXPECT_EQ(desktop.messagesUtf8(),
              std::vector<std::string>{"Greshen path\n" + folder + "/password.txt: Datei zu groß"});
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_EQ(desktop.modalRuns, 1) << "the calculator must not open";
    EXPECT_EQ(contentOf("password.txt"), legacyForm("old1"));
    // A new PasswordStore has nothing remembered from the dialog, so this shows that the file on
    // disk still works.
    EXPECT_TRUE(PasswordStore().accepts("old1"));
    // The failed attempt must not leave a half-written helper file beside the old one.
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});
}

// An administrator's chmod 0444 holds, though the folder would let a rename replace it.
TEST_F(PasswordRoad, PasswordFileTheUserMayNotWriteShowsGreshenPathAndStays)
{
    writePasswordFile(legacyForm("old1"));
    ASSERT_EQ(::chmod("password.txt", 0444), 0);
    // Opens the folder to other users, so that the file's own mode is the only thing that forbids
    // the change.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        enterPasswords(dialog, "old1", "neu1", "neu1");
        // Root is not bound by permission bits, so the click has to run with lesser rights or the
        // write would succeed. The object lives until the end of the script, and ASSERT_TRUE stops
        // the script if the rights could not be dropped.
        Unprivileged user;
        ASSERT_TRUE(user.active());
        click(dialog, Pw::NewPasswordButton);
    });
    request.run();

    EXPECT_EQ(desktop.messagesUtf8(),
              std::vector<std::string>{"Greshen path\n" + folder + "/password.txt: Keine Berechtigung"});
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_EQ(desktop.modalRuns, 1) << "the calculator must not open";
    EXPECT_EQ(contentOf("password.txt"), legacyForm("old1"));
    struct stat info
    {};
    ASSERT_EQ(::stat("password.txt", &info), 0);
    // A file replaced by way of a rename would carry a new mode; the unchanged 0444 shows that the
    // old one was left in place.
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});
}

// On a disk full to the last byte the old password stays, and the message says which file
// and why: the first line as it always was, the full path and the reason on the second.
TEST_F(PasswordRoad, FullDiskKeepsTheOldPasswordAndSaysWhichFileAndWhy)
{
    std::filesystem::create_directory("disk");
    FullFileSystem disk(std::filesystem::path(folder) / "disk");
    // Into the mounted folder: the working folder was entered before the mount.
    std::filesystem::current_path(disk.folder());
    writePasswordFile(legacyForm("old1"));
    // The old password has to be written first; afterwards there is no room left for it.
    disk.fill();
    desktop.modalScripts.push_back([](QDialog& shown) {
        PasswordDialog& dialog = passwordOf(shown);
        enterPasswords(dialog, "old1", "neu1", "neu1");
        click(dialog, Pw::NewPasswordButton);
    });
    request.run();

    // The reason is asked of the disk helper and not written out here, so the expected text
    // follows the kind of full disk in use.
    EXPECT_EQ(desktop.messagesUtf8(),
              std::vector<std::string>{"Greshen path\n" + folder + "/disk/password.txt: " + disk.germanReason()});
    EXPECT_EQ(desktop.exitCode, 1);
    EXPECT_EQ(desktop.modalRuns, 1) << "the calculator must not open";
    EXPECT_EQ(contentOf("password.txt"), legacyForm("old1"));
    EXPECT_TRUE(PasswordStore().accepts("old1"));
    // Leaves the mounted folder before disk is destroyed at the end of this block, since a file
    // system in use as a working folder cannot be unmounted normally.
    std::filesystem::current_path(folder);
}

// A password.txt that cannot be written ends the program, as it always has; a planner task
// changed since it was saved gets the planner's save question first, and Save saves it.
TEST_F(MainWindowRoad, UnwritablePasswordFileOffersToSaveThePlannersTaskBeforeTheEnd)
{
    // Gives the main window an opener that builds the planner directly. It returns a plain
    // Planner, hence the dynamic_cast below to reach the fields and the file chooser.
    window.setPlannerOpener([](const Catalogue& catalogue, Language language, Planner::UsePair usePair, QWidget* parent,
                               std::string*) -> std::unique_ptr<Planner> {
        return std::make_unique<PlannerWindow>(catalogue, language, std::move(usePair), parent);
    });
    window.OnPlanner();
    auto* planner = dynamic_cast<PlannerWindow*>(window.planner());
    ASSERT_NE(planner, nullptr);
    const std::string task = folder + "/task.json";
    // Takes down messages and chooser calls in the order they happen. Questions are kept apart in
    // desktop.questions and do not appear here.
    std::vector<std::string> order;
    planner->setFileChooser([&](const QString&, const QString&, const QString&, bool) {
        order.push_back("chooser");
        return QString::fromStdString(task);
    });
    desktop.onMessage = [&](const std::string& text) { order.push_back(text); };
    std::filesystem::create_directory("password.txt"); // a folder: the file cannot be written

    // Runs one failing password change from the camera list. The exit code is reset so that a 1
    // afterwards comes from this attempt, while desktop.questions keeps growing from one call to
    // the next. The answers are positions among the buttons: 0 is Save, 1 is Discard.
    const auto changePasswordAndFail = [this](const std::vector<int>& answers) {
        desktop.questionAnswers = answers;
        desktop.exitCode.reset();
        desktop.modalScripts.push_back([](QDialog& shown) {
            enterPasswords(passwordOf(shown), kMaster, "neu1", "neu1");
            click(passwordOf(shown), Pw::NewPasswordButton);
        });
        choose(cameraList(), customSensorEntry());
    };

    // Unchanged: no question.
    changePasswordAndFail({});
    EXPECT_TRUE(desktop.questions.empty());
    EXPECT_EQ(desktop.exitCode, 1);

    // Changed and discarded: the question, nothing saved, the end.
    planner->field(TaskField::Width)->setText(QStringLiteral("400"));
    changePasswordAndFail({1});
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0].text, "Save the planner's task?");
    EXPECT_EQ(desktop.questions[0].buttons, (std::vector<std::string>{"Save", "Discard"}));
    // Discarding must not write the task either. The planner still counts it as changed, which is
    // why the next attempt asks again without a new edit.
    EXPECT_FALSE(std::filesystem::exists(task));
    EXPECT_EQ(desktop.exitCode, 1);

    // Changed and saved: the message, the question, the chooser, the file, then the end.
    order.clear();
    changePasswordAndFail({0});
    EXPECT_EQ(desktop.questions.size(), 2u);
    // Two entries, the message and the chooser. The first attempts had added their own messages,
    // so the list was cleared before this one.
    ASSERT_EQ(order.size(), 2u);
    // Messages reach onMessage in the program's code page and are turned into UTF-8 for the
    // comparison with this source text.
    EXPECT_EQ(CodePage::toUtf8(order[0]), "Greshen path\n" + folder + "/password.txt: es ist keine gewöhnliche Datei");
    EXPECT_EQ(order[1], "chooser");
    // The width typed before the discarded attempt is the one that gets saved now.
    EXPECT_NE(contentOf(task).find("\"width\": \"400\""), std::string::npos);
    EXPECT_FALSE(planner->hasUnsavedTask());
    EXPECT_EQ(desktop.exitCode, 1);
}

TEST_F(MainWindowRoad, CancelledRequestLeavesTheMainWindowAsItWas)
{
    const std::vector<QString> before = mainWindowState();
    ASSERT_EQ(cameraList()->currentIndex(), 2);
    desktop.modalScripts.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Password"));
        // The password is the right one, so only the Cancel button can be what keeps the
        // calculator closed.
        type(passwordOf(shown), Pw::EnteredPasswordField, kMaster);
        click(passwordOf(shown), Pw::CancelButton);
    });
    choose(cameraList(), customSensorEntry());

    EXPECT_EQ(desktop.modalRuns, 1);
    // Choosing the last entry had moved the list away from 2; both the list and the selection
    // behind it must be back there.
    EXPECT_EQ(cameraList()->currentIndex(), 2);
    EXPECT_EQ(window.selection().currentCamera, 2);
    EXPECT_EQ(mainWindowState(), before);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowRoad, AcceptedRequestRunsTheCalculatorThenShowsTheCameraAgain)
{
    const std::vector<QString> before = mainWindowState();
    // Set inside the second script and used after the runs, to check the calculator once it has
    // been closed.
    CustomSensorWindow* calculator = nullptr;
    desktop.modalScripts.push_back([](QDialog& shown) {
        type(passwordOf(shown), Pw::EnteredPasswordField, kMaster);
        click(passwordOf(shown), Pw::OkButton);
    });
    desktop.modalScripts.push_back([&](QDialog& shown) {
        calculator = dynamic_cast<CustomSensorWindow*>(&shown);
        ASSERT_NE(calculator, nullptr);
        EXPECT_EQ(calculator->itemText(Calc::PixelsHField), "384");
        // Blocks the main window, not the results window, and is no child of either.
        EXPECT_EQ(calculator->parentWidget(), nullptr);
        EXPECT_EQ(calculator->windowModality(), Qt::WindowModal);
        EXPECT_EQ(calculator->windowHandle()->transientParent(), window.windowHandle());
        // Calculate opens the results and Exit closes the calculator; the checks below expect the
        // results window to outlast it.
        click(*calculator, Calc::CalculateButton);
        click(*calculator, Calc::ExitButton);
    });
    choose(cameraList(), customSensorEntry());

    EXPECT_EQ(desktop.modalRuns, 2);
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isVisible());
    EXPECT_TRUE(calculator->resultsWindow.isVisible());
    // Follows from the starting values: 384 pixels at a pitch of 25 micrometres are 9.6 mm wide,
    // and with a focal length of 18 mm twice the arctangent of 9.6 / 36 is about 29.9 degrees. The
    // leading blank belongs to the expected text.
    EXPECT_EQ(calculator->resultsWindow.itemText(Results::HfovField), " 29.9 deg");
    EXPECT_EQ(cameraList()->currentIndex(), 2);
    EXPECT_EQ(mainWindowState(), before);
    EXPECT_TRUE(desktop.messages.empty());
}
