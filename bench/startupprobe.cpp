// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "bench/startupprobe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Spawns a program and times its first window from outside, using the events the X server reports.
// The constructor opens the one display connection that later runs share and subscribes to the
// root window. A run then follows creation, mapping and damage in that order, ends the process and
// takes CPU time and peak memory from its exit accounting. A run that fails returns with ok false
// and a reason in failure, while set-up errors throw.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows of the watched program vanish while requests about them are under way.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

double CpuMs(const rusage& usage)
{
    // Adds user and system time: 1 s 200000 us plus 0 s 50000 us gives 1000 + 250 = 1250 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

} // namespace

struct StartupProbe::Connection
{
    Display* display = nullptr;
    int damageEventBase = 0;
    Atom pidAtom = None;

    // The process id a window says it belongs to, or -1.
    long windowPid(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &remaining,
                               &data)
                == Success
            && data) {
            // Xlib returns format 32 items as unsigned long, even where that type is 64 bits wide,
            // hence the cast.
            if (type == XA_CARDINAL && format == 32 && items == 1)
                pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return pid;
    }
};

StartupProbe::StartupProbe()
    : connection(std::make_unique<Connection>())
{
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int errorBase = 0;
    if (!XDamageQueryExtension(connection->display, &connection->damageEventBase, &errorBase))
        throw std::runtime_error("the X server has no Damage extension");
    // Xlib's default handler would end this process on such an error. The handler is process-wide,
    // not tied to this connection.
    XSetErrorHandler(IgnoreXError);
    connection->pidAtom = XInternAtom(connection->display, "_NET_WM_PID", False);
    // New top-level windows are children of the root: creation and mapping are seen here.
    XSelectInput(connection->display, DefaultRootWindow(connection->display), SubstructureNotifyMask);
    XSync(connection->display, True);
}

StartupProbe::~StartupProbe()
{
    if (connection->display)
        XCloseDisplay(connection->display);
}

StartupProbe::Run StartupProbe::run(const std::vector<std::string>& command, int settleMs, int timeoutMs)
{
    Display* display = connection->display;
    Run result;
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // The array must end in a null pointer. Its entries point into command's strings, so nothing
    // is copied.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    XSync(display, True); // forget what earlier runs left in the queue
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    // No PATH search is done, so command[0] must be a path. Errors come back as the return value,
    // not in errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.failure = "cannot start " + command[0];
        return result;
    }

    // Every new top-level window gets a damage watch as soon as it exists, before it can be
    // mapped and drawn; only the program's own window counts once it is mapped.
    std::set<Window> created;
    Window shown = None;
    bool painted = false;
    while (!painted) {
        const double remaining = timeoutMs - MillisecondsSince(start);
        if (remaining <= 0) {
            result.failure = "no window painted within the time limit";
            break;
        }
        // Events Xlib has already read no longer make the socket readable, so the queue is checked
        // before waiting on it.
        if (!XPending(display)) {
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            // The cast drops the fraction; adding 1 turns 0.4 ms left into a 1 ms wait instead of
            // a busy loop.
            poll(&descriptor, 1, static_cast<int>(remaining) + 1);
            if (!XPending(display)) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    result.failure = command[0] + " ended before showing a window";
                    // The child has been reaped, so its id may be reused; 0 keeps the code below
                    // from signalling or waiting for it.
                    pid = 0;
                    break;
                }
                continue;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Reports when the damage goes from empty to non-empty; as it is never subtracted
            // here, later repaints do not flood the queue.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            created.insert(event.xcreatewindow.window);
            XFlush(display);
        } else if (event.type == MapNotify && shown == None && created.count(event.xmap.window)
                   && connection->windowPid(event.xmap.window) == pid) {
            shown = event.xmap.window;
            result.mappedMs = MillisecondsSince(start);
        } else if (event.type == connection->damageEventBase + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (shown != None && damage.drawable == shown) {
                result.paintedMs = MillisecondsSince(start);
                painted = true;
            }
        }
    }

    if (pid > 0) {
        if (painted && settleMs > 0)
            usleep(static_cast<useconds_t>(settleMs) * 1000);
        // A timed-out run is ended here too, without the settling time.
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        // wait4 reports this child's usage alone, whereas RUSAGE_CHILDREN would mix in earlier
        // runs. A signal may interrupt the wait, so it is retried.
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
        result.cpuMs = CpuMs(usage);
        result.peakRssKb = usage.ru_maxrss;
    }
    XSync(display, True);
    result.ok = painted;
    return result;
}
