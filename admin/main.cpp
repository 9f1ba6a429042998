// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// lumaro-master-password: sets the installation's master password, which opens the
// custom-sensor calculator for every user, or removes it. The setting holds a salted hash;
// the password itself is never written, logged or shown.
#include "ui/password/masterpasswordsetting.h"

#include "admin/passwordprompt.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sodium.h>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

constexpr const char* program = "lumaro-master-password";
// A terminal cuts a line at 4095 bytes, and the hash of a cut password never matches the
// whole one typed into the dialog; far below that, a password is still far longer than needed.
constexpr std::size_t maxPasswordBytes = 1024;

void printUsage(std::FILE* to)
{
    std::fprintf(to,
                 "Usage: %s [--file PATH] [--remove]\n"
                 "Sets the master password that opens Lumaro's custom-sensor calculator for every user.\n"
                 "The password is read twice from the terminal without echo (from standard input, one\n"
                 "line each, when that is not a terminal); only its salted hash is stored. It may be up to\n"
                 "%zu bytes long, holds no control characters, and its characters must exist in the code\n"
                 "page the program runs with ($LUMARO_CODEPAGE, default 1252). The setting's file must be a\n"
                 "regular file; a symbolic link is written through to the file it names.\n"
                 "\n"
                 "  --file PATH  the setting's file; default: $%s when set,\n"
                 "               else %s\n"
                 "  --remove     remove the setting: no master password\n"
                 "  --help       show this text\n",
                 program, maxPasswordBytes, MasterPasswordSetting::pathVariable,
                 MasterPasswordSetting::systemPath().c_str());
}

int usageError(const char* what, const char* argument)
{
    std::fprintf(stderr, "%s: %s%s\n", program, what, argument);
    std::fprintf(stderr, "Try '%s --help'.\n", program);
    return 2;
}

const char* hintFor(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? " (run it as root?)" : "";
}

// The system-wide lumaro folder may not exist yet on a fresh installation.
bool ensureFolder(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0755) == 0)
        return ::chmod(folder.c_str(), 0755) == 0;
    return errno == EEXIST;
}

// Why a write failed, in the system's words, with a hint where rights are missing.
void reportWriteFailure(const char* what, const std::string& path, const FileWriteResult& result)
{
    if (result.notRegularFile) {
        std::fprintf(stderr, "%s: cannot %s %s: it is not a regular file; nothing was changed.\n", program, what,
                     path.c_str());
        return;
    }
    std::fprintf(stderr, "%s: cannot %s %s: %s%s\n", program, what, path.c_str(), std::strerror(result.error),
                 hintFor(result.error));
}

// No field of the password dialog takes a control character (NUL, Escape, a tab moves the
// focus), so a password holding one could be set but never typed.
bool hasControlCharacter(std::string_view password)
{
    return std::any_of(password.begin(), password.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

void wipe(std::string& secret)
{
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

// The terminal gives UTF-8, while the password dialog compares the bytes of the ANSI code
// page its fields give. The setting must hold the hash of those bytes; a password with a
// character the code page lacks would reach the dialog with '?' in its place, so it is refused.
bool toDialogBytes(const std::string& typed, std::string& dialogBytes)
{
    dialogBytes = CodePage::fromUtf8(typed);
    std::string back = CodePage::toUtf8(dialogBytes);
    bool whole = back == typed;
    wipe(back);
    return whole;
}

int storeTyped(const MasterPasswordSetting& setting, std::string& first, std::string& second)
{
    if (!PasswordPrompt::read("New master password: ", first)) {
        std::fprintf(stderr, "%s: no password was entered; nothing was changed.\n", program);
        return 1;
    }
    if (first.empty()) {
        std::fprintf(stderr, "%s: the password is empty; nothing was changed.\n", program);
        return 1;
    }
    if (first.size() > maxPasswordBytes) {
        std::fprintf(stderr, "%s: the password is longer than %zu bytes; nothing was changed.\n", program,
                     maxPasswordBytes);
        return 1;
    }
    if (hasControlCharacter(first)) {
        std::fprintf(stderr,
                     "%s: the password holds a control character (such as NUL, Escape or a tab), which the password"
                     " dialog cannot take; nothing was changed.\n",
                     program);
        return 1;
    }
    if (!PasswordPrompt::read("Repeat the master password: ", second)) {
        std::fprintf(stderr, "%s: the input ended before the password was repeated; nothing was changed.\n", program);
        return 1;
    }
    if (first != second) {
        std::fprintf(stderr, "%s: the two passwords differ; nothing was changed.\n", program);
        return 1;
    }
    if (!toDialogBytes(first, second)) {
        std::fprintf(stderr,
                     "%s: the password holds characters that the password dialog cannot take under code page %d;"
                     " nothing was changed.\n",
                     program, CodePage::ansi());
        return 1;
    }
    if (!ensureFolder(setting.path())) {
        int error = errno;
        std::fprintf(stderr, "%s: cannot create the folder of %s: %s%s\n", program, setting.path().c_str(),
                     std::strerror(error), hintFor(error));
        return 1;
    }
    // The confirmation has served; second now holds the password as the dialog gives it.
    if (const FileWriteResult stored = setting.store(second); !stored) {
        reportWriteFailure("write", setting.path(), stored);
        return 1;
    }
    std::printf("The master password is set in %s.\n", setting.path().c_str());
    return 0;
}

int setPassword(const MasterPasswordSetting& setting)
{
    std::string first;
    std::string second;
    int status = storeTyped(setting, first, second);
    wipe(first);
    wipe(second);
    return status;
}

int removePassword(const MasterPasswordSetting& setting)
{
    if (const FileWriteResult removed = setting.remove(); !removed) {
        reportWriteFailure("remove", setting.path(), removed);
        return 1;
    }
    std::printf("No master password is set: %s is gone.\n", setting.path().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string file;
    bool remove = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help") {
            printUsage(stdout);
            return 0;
        }
        if (argument == "--remove") {
            remove = true;
        } else if (argument == "--file" || argument.starts_with("--file=")) {
            if (argument == "--file" && i + 1 == argc)
                return usageError("--file needs a path", "");
            file = argument == "--file" ? std::string(argv[++i]) : std::string(argument.substr(7));
            if (file.empty())
                return usageError("--file needs a path", "");
        } else {
            return usageError("unknown argument: ", argv[i]);
        }
    }

    MasterPasswordSetting setting = file.empty() ? MasterPasswordSetting() : MasterPasswordSetting(file);
    return remove ? removePassword(setting) : setPassword(setting);
}
