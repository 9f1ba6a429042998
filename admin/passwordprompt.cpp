// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "admin/passwordprompt.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct termios savedTerminal;
constexpr int restoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction savedActions[std::size(restoringSignals)];

// Ctrl+C while the echo is off must not leave the user's shell without echo.
void restoreTerminalAndRaise(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void setSignalsRestoringTerminal()
{
    struct sigaction action = {};
    action.sa_handler = restoreTerminalAndRaise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(restoringSignals); ++i)
        ::sigaction(restoringSignals[i], &action, &savedActions[i]);
}

void restoreSignals()
{
    for (std::size_t i = 0; i < std::size(restoringSignals); ++i)
        ::sigaction(restoringSignals[i], &savedActions[i], nullptr);
}

// Appends one byte; on growth the old buffer is wiped before it is freed.
void append(std::string& line, char byte)
{
    if (line.size() == line.capacity()) {
        std::string bigger;
        bigger.reserve(line.capacity() * 2 + 64);
        bigger.assign(line);
        sodium_memzero(line.data(), line.size());
        line.swap(bigger);
    }
    line.push_back(byte);
}

// Byte by byte, so a second read from a pipe finds the next line still there.
bool readLine(std::string& line)
{
    bool gotAny = false;
    for (;;) {
        char byte;
        ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return gotAny;
        gotAny = true;
        if (byte == '\n')
            break;
        append(line, byte);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

bool PasswordPrompt::read(const char* prompt, std::string& password)
{
    sodium_memzero(password.data(), password.size());
    password.clear();
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return readLine(password);

    std::fputs(prompt, stderr);
    std::fflush(stderr);
    struct termios silent = savedTerminal;
    silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
    silent.c_lflag |= ECHONL;
    setSignalsRestoringTerminal();
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    bool ok = readLine(password);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    restoreSignals();
    if (!ok)
        std::fputc('\n', stderr);
    return ok;
}
