// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "cli/streamedoutput.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Everything readable from the descriptor until a short wait finds nothing more.
std::string ReadAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    pollfd ready{descriptor, POLLIN, 0};
    while (poll(&ready, 1, 200) > 0) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

} // namespace

// Pieces of four bytes: what goes through a pipe comes out byte for byte, whatever the
// pieces cut, the last piece at the finish.
TEST(StreamedOutput, PipeGetsEveryByteInOrder)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = std::string("lens \xC2\x9B 24\xC2\xB0\n", 13) + std::string(50, 'x') + "\xC2";
    {
        StreamedOutput output(ends[1], 4);
        std::ostream out(&output);
        out << text.substr(0, 7) << text[7] << text.substr(8);
        std::string error;
        EXPECT_TRUE(output.finish(error)) << error;
    }
    close(ends[1]);
    EXPECT_EQ(ReadAll(ends[0]), text);
    close(ends[0]);
}

// On a terminal a C1 control (U+009B, a CSI) is written escaped, also where a piece would end
// between its two bytes; the pieces are written as they fill, before the finish.
TEST(StreamedOutput, TerminalSeesAControlEscapedAcrossPieces)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    termios raw{};
    ASSERT_EQ(tcgetattr(terminal, &raw), 0);
    cfmakeraw(&raw);
    ASSERT_EQ(tcsetattr(terminal, TCSANOW, &raw), 0);

    StreamedOutput output(terminal, 4);
    std::ostream out(&output);
    out << "abc\xC2";
    out << "\x9B"
           "2J and more";
    // "abc" has gone out; the lead byte waits for the byte after it.
    const std::string early = ReadAll(master);
    std::string error;
    EXPECT_TRUE(output.finish(error)) << error;
    EXPECT_EQ(early + ReadAll(master), "abc\\u009b2J and more");
    EXPECT_EQ(early.substr(0, 3), "abc");
    close(terminal);
    close(master);
}

// A failed write is kept for the finish and said there.
TEST(StreamedOutput, FailedWriteIsReportedAtTheFinish)
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    StreamedOutput output(full, 8);
    std::ostream out(&output);
    out << std::string(100, 'x');
    out << "more";
    std::string error;
    EXPECT_FALSE(output.finish(error));
    EXPECT_EQ(error, "No space left on device");
    close(full);
}
