// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/programarguments.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifndef LUMARO_VERSION
// Used only when the build defines no version; ProgramVersionText() then gives "lumaro 0".
#define LUMARO_VERSION "0"
#endif

namespace {

std::string environment(const char* name)
{
    // getenv() returns null for an unset variable, which must not reach std::string. Unset and
    // empty therefore look the same to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a platform plugin of that name (libq<name>.so, or libq<name>-*.so for Wayland's
// several) lies in one of the folders.
bool hasPlugin(const std::vector<std::string>& folders, const std::string& name)
{
    // For "wayland" the exact name is libqwayland.so and the family starts with libqwayland-, so
    // libqwayland-egl.so matches too, but libqwayland-egl.so.debug does not.
    const std::string exact = "libq" + name + ".so";
    const std::string family = "libq" + name + "-";
    for (const std::string& folder : folders) {
        // Read with the C library: the start needs nothing else of std::filesystem.
        DIR* listing = opendir((folder + "/platforms").c_str());
        // A folder that is absent or cannot be read is passed over, so the later ones still get
        // their turn.
        if (!listing)
            continue;
        bool found = false;
        while (const dirent* entry = readdir(listing)) {
            const std::string_view file = entry->d_name;
            if (file == exact || (file.starts_with(family) && file.size() > 3 && file.ends_with(".so"))) {
                found = true;
                break;
            }
        }
        closedir(listing);
        if (found)
            return true;
    }
    return false;
}

// A compositor answers on the socket: a stale or missing one would make Qt abort.
bool waylandReachable()
{
    std::string display = environment("WAYLAND_DISPLAY");
    if (display.empty())
        return false;
    // A relative name is taken from the runtime folder: wayland-0 with /run/user/1000 becomes
    // /run/user/1000/wayland-0. An absolute path is used as it stands.
    if (display.front() != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        display = runtime + "/" + display;
    }
    sockaddr_un address{};
    // A path that just fills sun_path is refused as well: copy() writes no terminating zero, so
    // one byte of the zeroed structure must remain behind the text.
    if (display.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    display.copy(address.sun_path, display.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // The connection is the whole test: nothing is sent, and the socket is closed whatever the
    // outcome.
    const bool answered = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answered;
}

} // namespace

// Reads the arguments from left to right and stops at the first error, keeping the flags set
// before it. Help and version do not end the loop, so a later unknown option still sets error.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments)
{
    ProgramArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // Only the first "--" is swallowed. After it everything is a task file, so "-- -x.json"
        // opens a file whose name starts with a dash.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            parsed.help = true;
        } else if (!optionsEnded && argument == "--version") {
            parsed.version = true;
        } else if (!optionsEnded && argument == "--reset-settings") {
            // A lone "-" is too short for this test and counts as a task file.
            parsed.resetSettings = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            parsed.error = "unknown option \"" + argument + "\"";
            return parsed;
        } else if (parsed.taskFile) {
            parsed.error = "one task file at most, not also \"" + argument + "\"";
            return parsed;
        } else {
            parsed.taskFile = argument;
        }
    }
    return parsed;
}

std::string ProgramUsageText()
{
    return "Usage: lumaro [--reset-settings] [TASKFILE]\n"
           "       lumaro --help | --version\n"
           "\n"
           "Lumaro, the field-of-view calculator for infrared measuring cameras. It reads the\n"
           "catalogue data.txt from the current folder (lumaro-launch starts it on the sample\n"
           "catalogue in its own data folder).\n"
           "\n"
           "  TASKFILE          open this planner task (.lumaro-task or .json) in the planner\n"
           "  --reset-settings  forget the remembered settings (language, window places, the\n"
           "                    planner's state and recent tasks) and start as the first time\n"
           "  -h, --help        show this help and end\n"
           "  --version         show the version and end\n"
           "\n"
           "Settings: $XDG_CONFIG_HOME/lumaro/lumaro.conf (~/.config/lumaro/lumaro.conf).\n"
           "lumaro-calc calculates on the command line, without a display.\n";
}

std::string ProgramVersionText()
{
    return std::string("lumaro ") + LUMARO_VERSION;
}

// Tries the user's own choice first and alone: once QT_QPA_PLATFORM is set, X11 and Wayland are
// not tried as a fallback. Without it, X11 goes before Wayland.
std::optional<std::string> CheckDisplay(const std::vector<std::string>& pluginFolders)
{
    const std::string chosen = environment("QT_QPA_PLATFORM");
    const bool x11 = !environment("DISPLAY").empty();
    const bool wayland = waylandReachable();
    if (!chosen.empty()) {
        // The user's choice, as a list Qt tries in turn; only the two desktops need a display.
        // Split by hand: a string stream would set up the C++ locale for this alone.
        for (std::size_t start = 0; start <= chosen.size();) {
            // The last entry has no semicolon, so find() gives npos and min() cuts it to the
            // length. "wayland;xcb" has 11 characters: the entries are 0 to 7 and 8 to 11, then
            // start is 12 and the loop ends.
            const std::size_t end = std::min(chosen.find(';', start), chosen.size());
            const std::string platform = chosen.substr(start, end - start);
            start = end + 1;
            // A trailing semicolon leaves an empty last entry: in "xcb;" the second round starts
            // at 4, finds nothing and moves start to 5, past the length 4.
            if (platform.empty() && start > chosen.size())
                break;
            // Options after a colon are not part of the plugin's name: "xcb:option" is looked up
            // as "xcb". Without a colon the whole entry stays.
            const std::string name = platform.substr(0, platform.find(':'));
            if (name == "xcb" && !x11)
                continue;
            // Tested as a prefix, so that variants such as wayland-egl need a compositor too.
            if (name.rfind("wayland", 0) == 0 && !wayland)
                continue;
            if (hasPlugin(pluginFolders, name == "wayland" ? "wayland" : name))
                return std::nullopt;
        }
        return "lumaro: cannot show a window: the platform \"" + chosen
               + "\" (QT_QPA_PLATFORM) has no display or no Qt platform plugin here";
    }
    if (x11 && hasPlugin(pluginFolders, "xcb"))
        return std::nullopt;
    if (wayland && hasPlugin(pluginFolders, "wayland")) {
        // This changes the environment of the process, so the check has to run before Qt chooses
        // its platform. With DISPLAY set the variable is left alone.
        if (!x11)
            setenv("QT_QPA_PLATFORM", "wayland", 1);
        return std::nullopt;
    }
    // Wayland answering here means that its plugin was not found, or the branch above would have
    // returned.
    if (wayland && !x11)
        return "lumaro: cannot show a window: Qt's Wayland platform plugin is not installed (package "
               "qt6-wayland) and no X display is set (DISPLAY)";
    // Likewise, DISPLAY is set but the xcb plugin was not found.
    if (x11)
        return "lumaro: cannot show a window: Qt's X11 platform plugin is not installed (package qt6-qpa-plugins)";
    return "lumaro: cannot show a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); lumaro-calc "
           "calculates without one";
}
