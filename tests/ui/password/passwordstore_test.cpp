// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "support/filesizelimit.h"
#include "support/fullfilesystem.h"
#include "support/temporaryfolder.h"

#include "ui/password/masterpasswordsetting.h"
#include "ui/password/passwordcheck.h"
#include "ui/password/passwordhash.h"
#include "ui/password/passwordstore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Each test gets its own folder, and the master-password variable as it found it.
class PasswordFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test writes below a
        // folder that was not created.
        ASSERT_TRUE(temporary.isValid());
        // The value is copied into a string before the variable is unset, because the pointer from
        // getenv need not stay valid after that. Unsetting it keeps a setting of the surrounding
        // environment out of the tests and out of the commands they start.
        if (const char* value = std::getenv(MasterPasswordSetting::pathVariable))
            savedVariable = value;
        ::unsetenv(MasterPasswordSetting::pathVariable);
    }

    void TearDown() override
    {
        // The optional tells an unset variable from one set to the empty string: the first is
        // unset again, the second is put back as "".
        if (savedVariable)
            ::setenv(MasterPasswordSetting::pathVariable, savedVariable->c_str(), 1);
        else
            ::unsetenv(MasterPasswordSetting::pathVariable);
    }

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

    // Reads the bytes unchanged and follows symbolic links. A file that cannot be opened gives an
    // empty string, the same as an empty file.
    static std::string contentOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed
    // and the file is closed before the caller's next line. An existing file is truncated in place
    // and keeps its mode.
    static void writeFile(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    // stat follows symbolic links, so for a link this is the mode of its target. The mask drops
    // the file type and keeps the permission, set-id and sticky bits, which lets callers compare
    // with plain octal values such as 0600. If stat fails, the test is marked failed and the
    // result is 0.
    static mode_t modeOf(const std::string& path)
    {
        struct stat info
        {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    // What an old installation wrote for a password.
    static std::string legacyForm(const std::string& password)
    {
        // XOR with one fixed byte keeps the length and undoes itself when applied twice. An empty
        // password therefore has an empty masked form, which matters for the empty-file checks.
        std::string masked = password;
        for (char& byte : masked)
            byte = static_cast<char>(static_cast<unsigned char>(byte) ^ PasswordStore::legacyMask);
        return masked;
    }

    // Lists what lies directly in the folder, sorted because directory iteration has no defined
    // order. Comparing the whole list with the expected names also catches a temporary file left
    // behind by a write. Entries called .filler are left out.
    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename() != ".filler")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before folder, which is initialised from it; members are initialised in
    // order of declaration.
    TemporaryFolder temporary{"lumaro-password"};
    const std::string folder = temporary.path().string();
    std::optional<std::string> savedVariable;
};

using PasswordStoreTest = PasswordFiles;

TEST_F(PasswordStoreTest, NewPasswordIsAcceptedAtTheNextCheckAndTheOldOneIsNot)
{
    std::string path = pathOf("password.txt");
    PasswordStore writer(path);
    // The two objects share nothing but the path, so the checker can learn of the new password
    // only from the file.
    PasswordStore checker(path);

    ASSERT_TRUE(writer.store("alpha1"));
    ASSERT_TRUE(writer.store("Beta 22"));
    EXPECT_TRUE(checker.accepts("Beta 22"));
    EXPECT_FALSE(checker.accepts("alpha1"));

    std::string content = contentOf(path);
    EXPECT_TRUE(content.starts_with(PasswordHash::prefix)) << content;
    // Neither the plain password nor its old masked form may appear anywhere in the file, not only
    // at its start.
    EXPECT_EQ(content.find("Beta 22"), std::string::npos);
    EXPECT_EQ(content.find(legacyForm("Beta 22")), std::string::npos);
    // Only the owner may read or write the file.
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});
}

TEST_F(PasswordStoreTest, LongPasswordIsStoredWhole)
{
    PasswordStore store(pathOf("password.txt"));
    std::string longPassword;
    // The letters run through the alphabet, so the 100 bytes are not all alike; the last one, at
    // index 99, is 'a' + 21, which is 'v'.
    for (int i = 0; i < 100; ++i)
        longPassword.push_back(static_cast<char>('a' + i % 26));

    ASSERT_TRUE(store.store(longPassword));
    EXPECT_TRUE(store.accepts(longPassword));
    // Leaving out just the last byte must be enough for a refusal. A hash over only a leading part
    // of the password would accept this one too.
    EXPECT_FALSE(store.accepts(longPassword.substr(0, 99)));
}

TEST_F(PasswordStoreTest, LegacyMaskedFileOpensByExactBytesAndGivesWayToAHash)
{
    std::string path = pathOf("password.txt");
    // The byte E4 alone is not valid UTF-8; the password is compared as raw single-byte text,
    // without any conversion.
    const std::string old = "K\xE4se 7";
    writeFile(path, legacyForm(old));
    PasswordStore store(path);

    EXPECT_TRUE(store.accepts(old));
    // One wrong entry for each kind of tolerance that must not exist: other case of an ASCII
    // letter, a missing end, a trailing blank, other case including the accented letter, and
    // nothing at all.
    for (const char* refused : {"k\xE4se 7", "K\xE4se", "K\xE4se 7 ", "K\xC4SE 7", ""})
        EXPECT_FALSE(store.accepts(refused)) << refused;

    ASSERT_TRUE(store.store("neu123"));
    EXPECT_TRUE(contentOf(path).starts_with(PasswordHash::prefix));
    // The hash replaces the masked content, so the old password has nothing left to match.
    EXPECT_FALSE(store.accepts(old));
}

TEST_F(PasswordStoreTest, NoFileOrAnEmptyOneHoldsNoPassword)
{
    PasswordStore missing(pathOf("password.txt"));
    EXPECT_FALSE(missing.accepts("anything"));
    EXPECT_FALSE(missing.accepts(""));

    writeFile(pathOf("password.txt"), "");
    // The masked form of "" is an empty file, so a plain comparison of masked bytes would match
    // here. An empty file has to count as no password before any comparison. The same object was
    // asked before the file existed, so it also has to cope with the file appearing later.
    EXPECT_FALSE(missing.accepts(""));
    EXPECT_FALSE(missing.accepts(" "));

    // A folder in place of the file cannot be read: no stored password, no hang.
    PasswordStore folderInstead(folder);
    EXPECT_FALSE(folderInstead.accepts("anything"));
}

TEST_F(PasswordStoreTest, EmptyNewPasswordIsRefusedAndTheOldOneKept)
{
    std::string path = pathOf("password.txt");
    writeFile(path, legacyForm("old1"));
    PasswordStore store(path);

    EXPECT_FALSE(store.store(""));
    // Comparing the raw bytes shows that the refusal left the file alone and did not even convert
    // it to a hash.
    EXPECT_EQ(contentOf(path), legacyForm("old1"));
}

TEST_F(PasswordStoreTest, FailedWriteKeepsTheOldPassword)
{
    std::string path = pathOf("password.txt");
    writeFile(path, legacyForm("old1"));
    PasswordStore store(path);

    FileWriteResult stored;
    {
        // The limit of 8 bytes leaves room for the masked "old1", which has 4, but not for the new
        // record. The block ends the limit's life before the checks below run, and the result is
        // declared outside so that it outlives the block.
        FileSizeLimit fullDisk(8);
        stored = store.store("new1");
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(stored.error, EFBIG);
    // The old bytes must still be complete, so a failed write may not have truncated the password
    // file first.
    EXPECT_EQ(contentOf(path), legacyForm("old1"));
    EXPECT_TRUE(store.accepts("old1"));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});

    // On a disk that is full to the last byte, the same.
    FullFileSystem disk(temporary.path());
    // This has to come after the disk object is set up and before fill(), since a full disk would
    // have no room for the old password either.
    writeFile(path, legacyForm("old2"));
    disk.fill();
    stored = store.store("new2");
    EXPECT_FALSE(stored);
    // The expected error is asked of the disk object rather than fixed here as EFBIG was above.
    EXPECT_EQ(stored.error, disk.error());
    EXPECT_EQ(contentOf(path), legacyForm("old2"));
    EXPECT_TRUE(store.accepts("old2"));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});
}

// A password file kept elsewhere through a symbolic link stays that link.
TEST_F(PasswordStoreTest, SymbolicLinkToThePasswordFileStays)
{
    std::filesystem::create_directory(pathOf("kept"));
    writeFile(pathOf("kept/password.txt"), legacyForm("old1"));
    // The relative target is resolved from the folder that holds the link, so it means the file in
    // "kept" whatever the working directory is.
    std::filesystem::create_symlink("kept/password.txt", pathOf("password.txt"));
    PasswordStore store(pathOf("password.txt"));

    ASSERT_TRUE(store.store("new1"));
    // Renaming a new file onto the link's own path would replace the link and leave the old
    // password in "kept". The checks on both paths together rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("password.txt")));
    EXPECT_TRUE(contentOf(pathOf("kept/password.txt")).starts_with(PasswordHash::prefix));
    EXPECT_EQ(modeOf(pathOf("kept/password.txt")), 0600u);
    EXPECT_TRUE(store.accepts("new1"));
}

using MasterPasswordSettingTest = PasswordFiles;

TEST_F(MasterPasswordSettingTest, TheVariableNamesTheFileElseTheSystemConfiguration)
{
    // The fixture has unset the variable, so defaultPath() below must fall back to this path.
    std::string systemPath = MasterPasswordSetting::systemPath();
    EXPECT_TRUE(systemPath.starts_with("/")) << systemPath;
    EXPECT_TRUE(systemPath.ends_with("/lumaro/master-password")) << systemPath;
    EXPECT_EQ(MasterPasswordSetting::defaultPath(), systemPath);

    ::setenv(MasterPasswordSetting::pathVariable, "", 1);
    // A variable that is set but empty counts as unset; it must not lead to an empty path.
    EXPECT_EQ(MasterPasswordSetting::defaultPath(), systemPath);

    ::setenv(MasterPasswordSetting::pathVariable, pathOf("master").c_str(), 1);
    EXPECT_EQ(MasterPasswordSetting::defaultPath(), pathOf("master"));
    // A setting built without a path takes it from the same lookup.
    EXPECT_EQ(MasterPasswordSetting().path(), pathOf("master"));
}

TEST_F(MasterPasswordSettingTest, OnlyAHashInTheFileSetsAMasterPassword)
{
    std::string path = pathOf("master");
    MasterPasswordSetting setting(path);
    EXPECT_FALSE(setting.isSet());
    EXPECT_FALSE(setting.accepts("secret"));

    // An empty file, blanks only, or a password in plain text: no master password.
    for (const char* content : {"", " \n", "secret", "secret\n"}) {
        writeFile(path, content);
        EXPECT_FALSE(setting.isSet()) << content;
        // Here the file holds the very text that is entered, and it still must not open. Without a
        // hash in the file there is nothing to compare with.
        EXPECT_FALSE(setting.accepts("secret")) << content;
    }

    ASSERT_TRUE(setting.store("Mast3r key"));
    EXPECT_TRUE(setting.isSet());
    // Other users may read this file, unlike the password store's 0600; it holds only the hash, as
    // the next check shows.
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_EQ(contentOf(path).find("Mast3r"), std::string::npos);
    EXPECT_TRUE(setting.accepts("Mast3r key"));
    EXPECT_FALSE(setting.accepts("mast3r key"));
    EXPECT_FALSE(setting.accepts(""));

    EXPECT_TRUE(setting.remove());
    EXPECT_FALSE(setting.isSet());
    // Removing a setting that is already gone counts as success, so the call can be repeated.
    EXPECT_TRUE(setting.remove());
}

using PasswordCheckTest = PasswordFiles;

TEST_F(PasswordCheckTest, MasterAndStoredPasswordBothOpen)
{
    MasterPasswordSetting master(pathOf("master"));
    PasswordStore stored(pathOf("password.txt"));
    // Built before either file exists. Each later step changes only the files, and the same object
    // must notice it.
    PasswordCheck check(master, stored);

    writeFile(stored.path(), legacyForm("user1"));
    EXPECT_TRUE(check.isAccepted("user1"));
    // Checked before the master password is set, so that its acceptance below can come only from
    // the setting.
    EXPECT_FALSE(check.isAccepted("Mast3r"));

    ASSERT_TRUE(master.store("Mast3r"));
    EXPECT_TRUE(check.isAccepted("Mast3r"));
    EXPECT_TRUE(check.isAccepted("user1"));
    EXPECT_FALSE(check.isAccepted("wrong"));
    EXPECT_FALSE(check.isAccepted(""));
}

// Nothing opens the calculator when neither password exists; the dialog says who helps.
TEST_F(PasswordCheckTest, KnowsWhetherAnyPasswordExists)
{
    MasterPasswordSetting master(pathOf("master"));
    PasswordStore stored(pathOf("password.txt"));
    PasswordCheck check(master, stored);
    EXPECT_FALSE(check.anyPasswordSet());

    writeFile(stored.path(), "");
    EXPECT_FALSE(check.anyPasswordSet()) << "an empty file holds no password";
    writeFile(master.path(), "not a hash\n");
    EXPECT_FALSE(check.anyPasswordSet()) << "a setting that is no hash sets nothing";

    writeFile(stored.path(), legacyForm("user1"));
    EXPECT_TRUE(check.anyPasswordSet());
    // With the stored password gone, a true result below can come only from the master password.
    std::filesystem::remove(stored.path());
    ASSERT_TRUE(master.store("Mast3r"));
    EXPECT_TRUE(check.anyPasswordSet());
}

using MasterPasswordCommandTest = PasswordFiles;

struct CommandRun
{
    // Stays -1 for a command that did not exit by itself, for example one ended by a signal, so it
    // cannot be confused with a real exit code, which is 0 to 255.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the admin command with the given standard input; environment assignments may
// precede the arguments ("VAR=value --remove").
CommandRun runCommand(const std::string& folder, const std::string& arguments, const std::string& input,
                      const std::string& environment = "")
{
    // Input and output go through files in the given folder. A test that fills its disk has to
    // pass a folder elsewhere.
    std::string in = folder + "/stdin";
    std::string out = folder + "/stdout";
    std::string err = folder + "/stderr";
    std::ofstream(in, std::ios::binary) << input;
    // For a --file call the shell gets a line such as VAR=value '<command>' --file '<path>'
    // <'<folder>/stdin' >'<folder>/stdout' 2>'<folder>/stderr'. An assignment in front holds for
    // this one command only. The quotes keep blanks in paths together, but a path must not contain
    // a single quote itself.
    std::string command = environment + " '" LUMARO_MASTER_PASSWORD_COMMAND "' " + arguments + " <'" + in + "' >'" + out
                          + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    CommandRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream outFile(out), errFile(err);
    std::stringstream outText, errText;
    outText << outFile.rdbuf();
    errText << errFile.rdbuf();
    run.out = outText.str();
    run.err = errText.str();
    // The three files are removed once they are read, so that they do not show up when a test
    // lists the folder.
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

TEST_F(MasterPasswordCommandTest, SetsTheHashFromTwoLinesAndCreatesTheFolder)
{
    std::string path = pathOf("lumaro/master-password");
    // The folder "lumaro" does not exist yet; the command has to create it on the way to the file.
    CommandRun run = runCommand(folder, "--file '" + path + "'", "Adm1n pass\nAdm1n pass\n");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(path), std::string::npos) << run.out;
    // Both streams are searched together: the password may appear neither in the success message
    // nor in a diagnostic.
    EXPECT_EQ((run.out + run.err).find("Adm1n"), std::string::npos);
    EXPECT_EQ(modeOf(pathOf("lumaro")), 0755u);
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_TRUE(MasterPasswordSetting(path).accepts("Adm1n pass"));

    // Removing it through the variable: no master password any more.
    run = runCommand(folder, "--remove", "", std::string(MasterPasswordSetting::pathVariable) + "='" + path + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The terminal gives UTF-8; the password dialog compares the bytes of the ANSI code page,
// so the setting must hold the hash of those bytes, and a password the dialog cannot take
// whole must not be set.
TEST_F(MasterPasswordCommandTest, StoresThePasswordAsTheDialogEncodesIt)
{
    struct Case
    {
        const char* codePage;
        const char* typed;
        const char* dialogBytes; // nullptr: refused
    };
    // The u-umlaut is C3 BC in UTF-8 and the single byte FC in code page 1252. The six Cyrillic
    // letters take 12 bytes in UTF-8 and 6 in 1251; 1252 has none of them, so the third case is
    // refused. In the last case FC stands alone, which no valid UTF-8 text contains.
    const Case cases[] = {
        {"1252", "M\xC3\xBCller 1", "M\xFCller 1"},
        {"1251", "\xD0\x9F\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C", "\xCF\xE0\xF0\xEE\xEB\xFC"},
        {"1252", "\xD0\x9F\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C", nullptr},
        {"1252", "M\xFCller 1", nullptr}, // not UTF-8
    };
    std::string path = pathOf("master-password");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codePage) + " " + c.typed);
        // Each case starts without a file; otherwise the setting from an accepted case would spoil
        // the check that a refused one writes nothing.
        std::filesystem::remove(path);
        std::string line = std::string(c.typed) + "\n";
        CommandRun run =
            runCommand(folder, "--file '" + path + "'", line + line, std::string("LUMARO_CODEPAGE=") + c.codePage);
        if (c.dialogBytes) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(MasterPasswordSetting(path).accepts(c.dialogBytes));
            // The UTF-8 bytes as typed must not open, which shows that the hash was made after the
            // conversion.
            EXPECT_FALSE(MasterPasswordSetting(path).accepts(c.typed));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_FALSE(run.err.empty());
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

TEST_F(MasterPasswordCommandTest, RefusesWhatCannotBeAMasterPassword)
{
    std::string path = pathOf("master-password");
    struct Case
    {
        const char* arguments;
        const char* input;
        // 1 is expected when the password input is refused, 2 when the arguments are wrong.
        int exitCode;
    };
    // In order: repeated in other case, two empty lines, no repetition, no input at all, an
    // unknown option, a stray argument. The last two come with a valid password, so only the
    // arguments can be the reason.
    const Case cases[] = {
        {"", "Adm1n pass\nadm1n pass\n", 1},
        {"", "\n\n", 1},
        {"", "Adm1n pass\n", 1},
        {"", "", 1},
        {"--frobnicate", "Adm1n pass\nAdm1n pass\n", 2},
        {"extra", "Adm1n pass\nAdm1n pass\n", 2},
    };
    for (const Case& c : cases) {
        CommandRun run = runCommand(folder, "--file '" + path + "' " + c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << " / " << c.input;
        EXPECT_FALSE(run.err.empty()) << c.input;
        // The first letter is left out of the search because the first case enters the password
        // with both "A" and "a".
        EXPECT_EQ((run.out + run.err).find("dm1n"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // The loop passes a path after --file every time, so the option without its value needs a run
    // of its own.
    CommandRun missingPath = runCommand(folder, "--file", "");
    EXPECT_EQ(missingPath.exitCode, 2);
}

// Each refusal says what was wrong, and a password a terminal would cut is refused.
TEST_F(MasterPasswordCommandTest, SaysWhyAPasswordIsRefused)
{
    std::string path = pathOf("master-password");
    // Exactly the greatest length allowed. One byte more is refused in the first case, and the
    // last case sets this one.
    const std::string longest(1024, 'x');
    struct Case
    {
        std::string input;
        const char* message; // nullptr: set
        // Text that must be absent, so that an overlong or unrepeated password is not reported as
        // a mismatch.
        const char* notSaid;
    };
    const Case cases[] = {
        {longest + "y\n" + longest + "y\n", "longer than 1024 bytes", "differ"},
        {std::string(5000, 'x') + "\n", "longer than 1024 bytes", "differ"},
        {"Adm1n pass\n", "input ended before the password was repeated", "differ"},
        {"Adm1n pass\nAdm1n pas\n", "the two passwords differ", "ended"},
        {"", "no password was entered", "differ"},
        {longest + "\n" + longest + "\n", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        std::filesystem::remove(path);
        CommandRun run = runCommand(folder, "--file '" + path + "'", c.input);
        // The accepted case leaves the loop body here. Its empty notSaid must not reach the search
        // below, because an empty string is found at position 0 in any text.
        if (!c.message) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(MasterPasswordSetting(path).accepts(longest));
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(c.notSaid), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("xxxx"), std::string::npos) << "the password is never shown";
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// The password dialog takes no control character, so a password holding one could never
// be typed: refused before anything is written.
TEST_F(MasterPasswordCommandTest, RefusesControlCharacters)
{
    std::string path = pathOf("master-password");
    // The first password needs its explicit length of 10, five bytes before the zero byte and four
    // after it; built from the literal alone, the string would end at "Adm1n". The others hold an
    // escape sequence, a tab, the delete character and nothing but a control byte.
    for (const std::string& password :
         {std::string("Adm1n\0pass", 10), std::string("Adm1n\x1b[2Jpass"), std::string("Adm1n\tpass"),
          std::string("Adm1n\x7fpass"), std::string("\x01")}) {
        SCOPED_TRACE(password);
        CommandRun run = runCommand(folder, "--file '" + path + "'", password + "\n" + password + "\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("holds a control character"), std::string::npos) << run.err;
        EXPECT_EQ((run.out + run.err).find("dm1n"), std::string::npos) << "the password is never shown";
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// As root this once turned a device node into a regular file: a setting's path that names no
// regular file is refused, set or removed, and left as it is.
TEST_F(MasterPasswordCommandTest, LeavesATargetThatIsNoRegularFileAlone)
{
    std::vector<std::string> targets{"fifo", "folder"};
    // Opening a FIFO for plain reading or writing waits for the other end, and nobody holds it
    // here. The command has to look at the type first, or this test would hang.
    ASSERT_EQ(::mkfifo(pathOf("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(pathOf("folder"));
    // Creating a device node normally needs root. Where it is not permitted, the test goes on with
    // the FIFO and the folder alone.
    if (::mknod(pathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back("null");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const std::string path = pathOf(target);
        struct stat before = {};
        // lstat describes the entry itself, so the later comparison would also notice a link put
        // in its place.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        // Setting and removing must both refuse; the password on standard input is valid, so the
        // target is the only obstacle.
        for (const char* arguments : {"", "--remove"}) {
            CommandRun run = runCommand(folder, "--file '" + path + "' " + arguments, "Adm1n pass\nAdm1n pass\n");
            EXPECT_EQ(run.exitCode, 1) << arguments;
            EXPECT_NE(run.err.find(path + ": it is not a regular file; nothing was changed."), std::string::npos)
                << run.err;
            struct stat after = {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            // The same inode number together with the same type and mode shows that the entry was
            // not replaced by a new file under its name.
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
}

// A setting kept elsewhere through a symbolic link is written there; the link stays.
TEST_F(MasterPasswordCommandTest, WritesThroughASymbolicLink)
{
    std::filesystem::create_directory(pathOf("shared"));
    writeFile(pathOf("shared/master-password"), "");
    std::filesystem::create_symlink("shared/master-password", pathOf("master-password"));
    CommandRun run = runCommand(folder, "--file '" + pathOf("master-password") + "'", "Adm1n pass\nAdm1n pass\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("master-password")));
    // Read by the target's own path, so a setting written beside the link would not pass.
    EXPECT_TRUE(MasterPasswordSetting(pathOf("shared/master-password")).accepts("Adm1n pass"));
    EXPECT_EQ(modeOf(pathOf("shared/master-password")), 0644u);
}

// On a full disk the old setting stays byte for byte and the message says why.
TEST_F(MasterPasswordCommandTest, FullDiskKeepsTheOldSetting)
{
    const std::string path = pathOf("master-password");
    FullFileSystem disk(temporary.path());
    // Under the file-size limit the command's input could not be written either.
    if (!disk.isTmpfs())
        GTEST_SKIP() << "needs a tmpfs of its own (run as root)";
    // The old setting is stored while there is still room, and its bytes are kept for the
    // comparison after the failed run.
    ASSERT_TRUE(MasterPasswordSetting(path).store("Old pass"));
    const std::string old = contentOf(path);
    disk.fill();
    // The command's own output goes to the full disk as well; it is read from another folder.
    TemporaryFolder outside("lumaro-password-output");
    CommandRun run = runCommand(outside.path().string(), "--file '" + path + "'", "Adm1n pass\nAdm1n pass\n");
    EXPECT_EQ(run.exitCode, 1);
    // The whole error output is compared, so any additional line would fail the test as well.
    EXPECT_EQ(run.err, "lumaro-master-password: cannot write " + path + ": " + disk.englishReason() + "\n");
    EXPECT_EQ(contentOf(path), old);
    EXPECT_TRUE(MasterPasswordSetting(path).accepts("Old pass"));
    // A partly written temporary file would show up here beside the old setting.
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"master-password"});
}

} // namespace
