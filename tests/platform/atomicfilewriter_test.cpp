// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/runtime/atomicfilewriter.h"
#include "support/filesizelimit.h"
#include "support/fullfilesystem.h"
#include "support/temporaryfolder.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

class AtomicFileWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(temporary.isValid()); }

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

    static std::string contentOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void writeFile(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    static mode_t modeOf(const std::string& path)
    {
        struct stat info = {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    // The names in a folder, without the filler of a full file system.
    static std::vector<std::string> namesIn(const std::string& where)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(where))
            if (entry.path().filename() != ".filler")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> namesInFolder() const { return namesIn(folder); }

    TemporaryFolder temporary{"lumaro-writer"};
    const std::string folder = temporary.path().string();
};

TEST_F(AtomicFileWriterTest, ReplacesTheFileWithTheModeAskedFor)
{
    std::string path = pathOf("setting");
    writeFile(path, "a much longer old content\n");
    mode_t savedMask = ::umask(077);
    bool written = bool(AtomicFileWriter::write(path, "new", 0644));
    ::umask(savedMask);

    ASSERT_TRUE(written);
    EXPECT_EQ(contentOf(path), "new");
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"setting"});
}

// A task or a report replaced keeps the mode its owner gave it; a new one gets the usual
// mode, as any program's new file would.
TEST_F(AtomicFileWriterTest, KeepsTheModeOfTheFileItReplacesElseTheUsualOne)
{
    const std::string kept = pathOf("kept.json");
    writeFile(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    const mode_t savedMask = ::umask(027);
    const bool replaced = bool(AtomicFileWriter::write(kept, "new"));
    const bool created = bool(AtomicFileWriter::write(pathOf("new.json"), "new"));
    ::umask(savedMask);

    ASSERT_TRUE(replaced && created);
    EXPECT_EQ(contentOf(kept), "new");
    EXPECT_EQ(modeOf(kept), 0640u);
    EXPECT_EQ(modeOf(pathOf("new.json")), 0640u);
}

TEST_F(AtomicFileWriterTest, FailuresLeaveNothingBehind)
{
    std::filesystem::create_directory(pathOf("taken"));
    struct Case
    {
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {pathOf("missing/password.txt"), "folder does not exist"},
        {pathOf("taken"), "a folder stands where the file should go"},
        {folder + "/", "no file name"},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_FALSE(AtomicFileWriter::write(c.path, "content", 0600)) << c.why;
        EXPECT_NE(errno, 0) << c.why;
    }
    EXPECT_TRUE(std::filesystem::is_directory(pathOf("taken")));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"taken"});

    std::string path = pathOf("password.txt");
    writeFile(path, "old");
    FileWriteResult written;
    {
        FileSizeLimit fullDisk(4);
        written = AtomicFileWriter::write(path, "longer than the limit", 0600);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error, EFBIG);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_STREQ(written.englishReason(), "File too large");
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"password.txt", "taken"}));
}

// The whole content or nothing: on a full disk the old file stays byte for byte, the
// temporary file is gone, and the reason is the disk's.
TEST_F(AtomicFileWriterTest, FullDiskKeepsTheOldFileByteForByte)
{
    FullFileSystem disk(temporary.path());
    // As root (CI) the disk is a real full tmpfs; only a user falls back to the size limit.
    EXPECT_TRUE(disk.isTmpfs() || ::geteuid() != 0);
    const std::string path = pathOf("task.json");
    const std::string old(10000, 'o');
    writeFile(path, old);
    disk.fill();

    for (std::size_t size : {std::size_t{1}, std::size_t{5000}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        const FileWriteResult result = AtomicFileWriter::write(path, std::string(size, 'n'));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, disk.error());
        EXPECT_STREQ(result.englishReason(), disk.englishReason());
        EXPECT_EQ(contentOf(path), old);
        EXPECT_EQ(namesInFolder(), std::vector<std::string>{"task.json"});
    }
}

// A symbolic link stays a link: the file it names gets the content, whether the link is
// relative, absolute, one of a chain, or names a file that does not exist yet.
TEST_F(AtomicFileWriterTest, WritesThroughSymbolicLinks)
{
    std::filesystem::create_directory(pathOf("real"));
    writeFile(pathOf("real/password.txt"), "old");
    std::filesystem::create_symlink("real/password.txt", pathOf("relative"));
    std::filesystem::create_symlink(pathOf("relative"), pathOf("chain"));
    std::filesystem::create_symlink(pathOf("real/password.txt"), pathOf("absolute"));
    std::filesystem::create_symlink("real/later.txt", pathOf("dangling"));
    ::chmod(pathOf("real/password.txt").c_str(), 0600);

    const std::pair<const char*, const char*> cases[] = {
        {"relative", "real/password.txt"},
        {"chain", "real/password.txt"},
        {"absolute", "real/password.txt"},
        {"dangling", "real/later.txt"},
    };
    for (const auto& [link, file] : cases) {
        SCOPED_TRACE(link);
        const std::string content = std::string("through ") + link;
        ASSERT_TRUE(AtomicFileWriter::write(pathOf(link), content, 0600));
        EXPECT_TRUE(std::filesystem::is_symlink(pathOf(link)));
        EXPECT_EQ(contentOf(pathOf(file)), content);
        EXPECT_EQ(modeOf(pathOf(file)), 0600u);
    }
    EXPECT_EQ(namesIn(pathOf("real")), (std::vector<std::string>{"later.txt", "password.txt"}));

    std::filesystem::create_symlink("loop-b", pathOf("loop-a"));
    std::filesystem::create_symlink("loop-a", pathOf("loop-b"));
    const FileWriteResult loop = AtomicFileWriter::write(pathOf("loop-a"), "x", 0600);
    EXPECT_FALSE(loop);
    EXPECT_EQ(loop.error, ELOOP);
}

// A device node or a FIFO named by mistake is never turned into a file, nor a link to one.
TEST_F(AtomicFileWriterTest, RefusesATargetThatIsNoRegularFile)
{
    std::vector<std::string> targets;
    ASSERT_EQ(::mkfifo(pathOf("fifo").c_str(), 0600), 0);
    targets.push_back("fifo");
    std::filesystem::create_directory(pathOf("folder"));
    targets.push_back("folder");
    std::filesystem::create_symlink("fifo", pathOf("link-to-fifo"));
    targets.push_back("link-to-fifo");
    // The null device's own numbers; only root may make a device node.
    if (::mknod(pathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back("null");

    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        struct stat before = {};
        ASSERT_EQ(::lstat(pathOf(target).c_str(), &before), 0);
        const FileWriteResult result = AtomicFileWriter::write(pathOf(target), "content", 0600);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.notRegularFile);
        EXPECT_STREQ(result.englishReason(), "it is not a regular file");
        struct stat after = {};
        ASSERT_EQ(::lstat(pathOf(target).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    std::vector<std::string> expected = targets;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesInFolder(), expected);
}

// An administrator locks the password with chmod 0444 in a folder the user may write: the
// rename would replace the file all the same, so the writer refuses as opening it would.
TEST_F(AtomicFileWriterTest, FileTheCallerMayNotWriteStaysAsItIs)
{
    std::string path = pathOf("password.txt");
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    FileWriteResult written;
    int error;
    {
        Unprivileged user;
        ASSERT_TRUE(user.active());
        errno = 0;
        written = AtomicFileWriter::write(path, "new", 0600);
        error = errno;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EACCES);
    EXPECT_EQ(written.error, EACCES);
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(modeOf(path), 0444u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"password.txt"});

    // Writable again, it is replaced.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_TRUE(AtomicFileWriter::write(path, "new", 0600));
    EXPECT_EQ(contentOf(path), "new");
}

} // namespace
