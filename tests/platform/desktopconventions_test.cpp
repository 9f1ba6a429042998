// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/combocompletion.h"
#include "platform/desktop/inputguard.h"
#include "platform/desktop/programsettings.h"
#include "platform/desktop/qttranslation.h"
#include "support/temporaryfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QStringListModel>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Points the settings at a folder of the test's own, as XDG_CONFIG_HOME.
class SettingsTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each gets an empty folder. ProgramSettings
    // is reached through static calls and outlasts the fixture, hence the reopening once the
    // variable names that folder.
    void SetUp() override
    {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder_.path().string()));
        ProgramSettings::reopen();
    }
    void TearDown() override
    {
        // Comes before the variable is put back, so the reopening happens while XDG_CONFIG_HOME
        // still names this test's folder.
        ProgramSettings::reopen();
        qputenv("XDG_CONFIG_HOME", previous_);
    }
    QString file() const { return QString::fromStdString(folder_.path().string()) + "/lumaro/lumaro.conf"; }

    // What the settings say on standard error while the action runs.
    template <typename Action>
    std::string standardError(Action action)
    {
        // Flushing on both sides of the action keeps earlier buffered text out of the capture and
        // gets the action's own text into it.
        std::fflush(stderr);
        testing::internal::CaptureStderr();
        action();
        std::fflush(stderr);
        return testing::internal::GetCapturedStderr();
    }

    TemporaryFolder folder_{"lumaro-settings"};
    QByteArray previous_;
};

TEST_F(SettingsTest, LiveInTheConfigurationFolderAndAreWrittenOnlyWhenSomethingChanges)
{
    EXPECT_EQ(ProgramSettings::filePath(), file());
    EXPECT_FALSE(ProgramSettings::value("main/language").isValid());
    ProgramSettings::sync();
    // A first start that changes nothing leaves no file.
    EXPECT_FALSE(QFile::exists(file()));
    ProgramSettings::setValue("main/language", "de");
    ProgramSettings::sync();
    ASSERT_TRUE(QFile::exists(file()));
    // Drops what is held in memory, so the value checked next must have come from the file.
    ProgramSettings::reopen();
    EXPECT_EQ(ProgramSettings::value("main/language").toString(), "de");

    // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say.
    qputenv("XDG_CONFIG_HOME", "relative/folder");
    // The path follows the variable at once, without a reopen().
    EXPECT_EQ(ProgramSettings::filePath(), QDir::homePath() + "/.config/lumaro/lumaro.conf");
}

TEST_F(SettingsTest, ResetForgetsEverything)
{
    ProgramSettings::setValue("planner/units", "imperial");
    // Puts a file on disk first, so that reset() has one to remove. The value must then be gone
    // without a reopen(), so reset() has to clear the values in memory as well.
    ProgramSettings::sync();
    ASSERT_TRUE(QFile::exists(file()));
    EXPECT_TRUE(ProgramSettings::reset());
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(ProgramSettings::value("planner/units").isValid());
}

TEST_F(SettingsTest, AFileThatCannotBeReadOrWrittenIsSaidOnceAndTheDefaultsStay)
{
    // Permission bits don't stop root, so the failure this test needs would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads and writes any file";
    ProgramSettings::setValue("main/language", "de");
    ProgramSettings::sync();
    ProgramSettings::reopen();
    // An empty permission set takes reading and writing from the owner too. The reopen() before it
    // makes the later read go to the locked file.
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::Permissions()));
    // One read, one change and two syncs give several chances to complain; a single line may come
    // of them.
    const std::string said = standardError([] {
        EXPECT_FALSE(ProgramSettings::value("main/language").isValid());
        ProgramSettings::setValue("main/language", "en");
        ProgramSettings::sync();
        ProgramSettings::sync();
    });
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_NE(said.find("lumaro: the settings file " + file().toStdString()), std::string::npos) << said;
    // The first line break must be the last character, which means exactly one line: "abc\n" has
    // size 4 and its break at 3. Empty text would pass here too, since 0 - 1 wraps round to npos,
    // so the check above is needed with it.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// A folder where the file should be: neither read nor written, said once.
TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsSaidOnce)
{
    // Makes a directory named like the file, parents included. Even root cannot open that as a
    // file, so no skip is needed here.
    ASSERT_TRUE(QDir().mkpath(file()));
    const std::string said = standardError([] {
        ProgramSettings::value("main/language");
        ProgramSettings::setValue("main/language", "de");
        ProgramSettings::sync();
    });
    EXPECT_NE(said.find("lumaro: the settings file"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(QtTranslation, FollowsTheLanguageForEveryQtText)
{
    // Looks the text up anew on each call, so it shows whichever translator is installed at that
    // moment. With none, Qt returns the English source text.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(cancel(), "Cancel");
    QtTranslation::follow("de");
    if (QtTranslation::installed().isEmpty())
        GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
    EXPECT_EQ(QtTranslation::installed(), "de");
    EXPECT_EQ(cancel(), "Abbrechen");
    // English needs no translator, as the source texts are English already. This also leaves the
    // shared application untranslated for the tests that follow.
    QtTranslation::follow("en");
    EXPECT_TRUE(QtTranslation::installed().isEmpty());
    EXPECT_EQ(cancel(), "Cancel");
}

class InputGuardTest : public ::testing::Test
{
protected:
    // A filter on the application sees an event before the widget it is meant for. It is taken off
    // again before the guard is destroyed.
    void SetUp() override { qApp->installEventFilter(&guard_); }
    void TearDown() override { qApp->removeEventFilter(&guard_); }
    InputGuard guard_;
};

TEST_F(InputGuardTest, AltWithALetterNoMnemonicTookNeverTypesIntoAField)
{
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("5"), &window);
    window.show();
    field->setFocus();
    // Puts the cursor behind the 5 with nothing selected, so a typed c gives "5c" instead of
    // replacing the 5.
    field->end(false);
    QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(field->text(), "5");
    // Plain typing and AltGr (Ctrl+Alt on some desktops) type as ever.
    QTest::keyClick(field, Qt::Key_C);
    QTest::keyClick(field, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(field->text().left(2), "5c");
}

TEST_F(InputGuardTest, F1RunsTheHelpCommandOverTheWindowItWasPressedIn)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    QWidget* helped = nullptr;
    // The command holds a reference to a local while the guard lives on until the fixture ends, so
    // F1 may only be pressed within this test body.
    guard_.setHelpCommand([&](QWidget* over) { helped = over; });
    window.show();
    // The key goes to the field, yet the command must receive the window around it.
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(helped, &window);
}

TEST_F(InputGuardTest, AFieldTakesOnlyPlainTextDropped)
{
    QLineEdit field;
    field.show();
    const auto dragged = [&](QMimeData* data) {
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Sent through the application so that the guard's filter runs; calling the field's own
        // handler would bypass it.
        QApplication::sendEvent(&field, &enter);
        return enter.isAccepted();
    };
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/tmp/task.lumaro-task")});
    // A line edit by itself accepts a drag that carries text, so the file must be refused for its
    // URL although text comes with it.
    file.setText("file:///tmp/task.lumaro-task");
    EXPECT_FALSE(dragged(&file));
    QMimeData text;
    text.setText("1.5");
    EXPECT_TRUE(dragged(&text));
}

TEST(ComboCompletion, CompletesToTheFirstEntryStartingWithTheTextThenHoldingIt)
{
    QStringListModel model({"Lumaro TA-384", "Lumaro TA-640", "Bench TA-04120", "Custom sensor ..."});
    const struct
    {
        const char* typed;
        // How many entries from the top are searched: "custom" finds nothing in the first 3 and
        // entry 3 once 4 are allowed.
        int rows;
        // Index of the match, or -1 for none. "lumaro" starts entries 0 and 1 and the first wins;
        // "ta-6" starts none but is held by entry 1. Case and outer blanks don't count, and empty
        // text matches nothing.
        int expected;
    } cases[] = {
        {"lumaro", 3, 0}, {"ta-6", 3, 1},    {"TA-0412", 3, 2}, {"bench", 3, 2}, {"  Bench  ", 3, 2},
        {"", 3, -1},      {"custom", 3, -1}, {"custom", 4, 3},  {"xyz", 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComboCompletion::bestMatch(model, c.rows, QString::fromUtf8(c.typed)), c.expected) << c.typed;
}

} // namespace
