// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// Root may write any file, whatever its mode. Run as root (as CI runs the tests), a test
// of what a user may not write takes the effective ids of "nobody" for a while; run as a
// user it is that user already. The real ids stay, so the ids come back at the end.
class Unprivileged
{
public:
    Unprivileged()
    {
        if (::geteuid() != 0)
            return;
        const struct passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        dropped_ = ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~Unprivileged()
    {
        if (dropped_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // False when root could not give up its rights: the test cannot show the lock then.
    bool active() const { return ::geteuid() != 0; }

private:
    bool dropped_ = false;
};
