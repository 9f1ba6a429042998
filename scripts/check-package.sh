#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Checks the Debian package on a fresh Debian 12: builds a minimal bookworm tree with
# debootstrap, installs the package there with apt (its declared dependencies only), starts
# the desktop entry's Exec line under Xvfb in a fresh home folder, and checks that the main
# window appears on the sample catalogue, that the data folder got its data.txt, that Ctrl+F
# opens the planner from its module, that lumaro-calc and lumaro-master-password run, that the package removes cleanly and that a
# purge, not a remove, takes the master password with it. A manual check, not run by CI.
#   sudo scripts/check-package.sh [package.deb] [tree folder]
# The tree is kept for the next run (remove it with rm -rf); the mirror is the one this
# machine's apt uses, or LUMARO_MIRROR. The screenshot and the logs go to the work folder
# build-package/check-package/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package.sh: needs root (debootstrap, chroot, mounts)" >&2
    exit 2
fi

deb=${1:-}
if [ -z "$deb" ]; then
    for candidate in build-package/lumaro_*.deb; do
        [ -f "$candidate" ] && deb=$candidate
    done
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "check-package.sh: no package; run scripts/package.sh first" >&2
    exit 2
fi
tree=${2:-/tmp/lumaro-deb12}
work=build-package/check-package
rm -rf -- "$work"
mkdir -p -- "$work"
work=$(readlink -f -- "$work")

# The first Debian mirror of this machine's apt sources, one-line or deb822 form.
host_mirror() {
    local file uri
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -r "$file" ] || continue
        uri=$(sed -n -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+bookworm[[:space:]].*/\2/p;
                         s/^URIs:[[:space:]]*([^[:space:]]+).*/\1/p' "$file" \
              | grep -v -- '-security' | head -n 1)
        if [ -n "$uri" ]; then
            echo "$uri"
            return
        fi
    done
    echo "http://deb.debian.org/debian"
}
mirror=${LUMARO_MIRROR:-$(host_mirror)}

if [ ! -x "$tree/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || {
        echo "check-package.sh: debootstrap is missing (apt-get install debootstrap)" >&2
        exit 2
    }
    echo "== debootstrap bookworm from $mirror into $tree"
    debootstrap --variant=minbase bookworm "$tree" "$mirror"
fi
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" >"$tree/etc/apt/sources.list"

mounted=()
cleanup() {
    local i
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
}
trap cleanup EXIT
for point in proc dev dev/pts; do
    mountpoint -q "$tree/$point" && continue
    case "$point" in
        proc) mount -t proc proc "$tree/proc" ;;
        *)    mount --bind "/$point" "$tree/$point" ;;
    esac
    mounted+=("$tree/$point")
done

in_tree() {
    chroot "$tree" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

echo "== installing $(basename "$deb") with its dependencies"
package=$(basename "$deb")
cp "$deb" "$tree/tmp/$package"
in_tree apt-get update -q
in_tree dpkg -P lumaro >/dev/null 2>&1 || true
in_tree apt-get install -y -q --no-install-recommends "/tmp/$package"
in_tree dpkg -s lumaro | grep -E '^(Status|Version|Depends):'

echo "== lumaro-calc on the documented sample catalogue"
in_tree lumaro-calc --catalogue /usr/share/doc/lumaro/data.txt | head -n 3
for page in man1/lumaro.1.gz man1/lumaro-launch.1.gz man1/lumaro-calc.1.gz man8/lumaro-master-password.8.gz; do
    [ -e "$tree/usr/share/man/$page" ] || { echo "check-package.sh: no man page $page" >&2; exit 1; }
done

echo "== lumaro-master-password sets the master password"
# Not a terminal: the password is read from standard input, one line each time.
printf 'check-password\ncheck-password\n' | in_tree /usr/sbin/lumaro-master-password
[ -s "$tree/etc/lumaro/master-password" ] || { echo "check-package.sh: no master password was set" >&2; exit 1; }

# Only now the tools of the check itself, so that the package's own dependencies were
# enough for everything above.
echo "== starting the desktop entry under Xvfb"
in_tree apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-apps >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$tree/usr/share/applications/lumaro.desktop")
echo "Exec=$exec_line"
# X sockets are also abstract ones, shared with this machine, so a display number taken here
# would reach another server: the server picks a free number itself and writes it once it
# listens, and the check goes on only when this server answers on it.
chroot "$tree" /usr/bin/Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 200); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    if [ -s "$work/display" ]; then
        display=":$(tr -dc 0-9 <"$work/display")"
        in_tree env DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    fi
    sleep 0.05
done
if ! kill -0 "$xvfb_pid" 2>/dev/null || [ -z "$display" ] \
    || ! in_tree env DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "check-package.sh: the tree's Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
echo "Xvfb on display $display"
home=/tmp/lumaro-check-home
rm -rf "${tree:?}$home"
mkdir -p "$tree$home"
# The Exec line is run the way a desktop runs it: a program name looked up in PATH.
# shellcheck disable=SC2086 # the Exec line is split into words as a desktop splits it
chroot "$tree" /usr/bin/env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" LANG=C.UTF-8 \
    $exec_line >"$work/lumaro.log" 2>&1 &
app_pid=$!
if ! window=$(in_tree env DISPLAY="$display" timeout 20 xdotool search --sync --name '^Input IR-System$'); then
    echo "check-package.sh: the main window did not appear" >&2
    cat "$work/lumaro.log" >&2
    exit 1
fi
echo "main window $window: $(in_tree env DISPLAY="$display" xdotool getwindowname "$window")"
if ! cmp -s "$tree$home/.local/share/lumaro/data.txt" "$tree/usr/share/lumaro/data.txt"; then
    echo "check-package.sh: the data folder holds no copy of the sample catalogue" >&2
    exit 1
fi
echo "data folder: mode $(stat -c %a "$tree$home/.local/share/lumaro"), holds the sample data.txt"
shot=$work/screen.xwd
in_tree env DISPLAY="$display" xwd -root -silent >"$shot" && echo "screenshot: $shot"
if command -v convert >/dev/null 2>&1 && convert "xwd:$shot" "$work/screen.png" 2>/dev/null; then
    echo "screenshot: $work/screen.png"
fi
# Ctrl+F opens the planner from its module, with Qt Charts from the package's dependencies;
# it stays open while the main window ends the program.
in_tree env DISPLAY="$display" xdotool windowfocus --sync "$window" key ctrl+f
if ! planner=$(in_tree env DISPLAY="$display" timeout 20 xdotool search --sync --name '^Planner$'); then
    echo "check-package.sh: the planner did not open" >&2
    cat "$work/lumaro.log" >&2
    exit 1
fi
echo "planner window $planner opened from the module"
# Escape closes the main window, which ends the program.
in_tree env DISPLAY="$display" xdotool windowfocus --sync "$window" key Escape
status=0
wait "$app_pid" || status=$?
echo "lumaro ended with status $status"

echo "== removing the package"
in_tree apt-get remove -y -q lumaro >/dev/null
if in_tree sh -c 'ls -d /usr/bin/lumaro* /usr/sbin/lumaro* /usr/lib/*/lumaro /usr/share/applications/lumaro.desktop 2>/dev/null' | grep -q .; then
    echo "check-package.sh: files are left after removal" >&2
    exit 1
fi
[ -s "$tree/etc/lumaro/master-password" ] || { echo "check-package.sh: a plain remove took the master password" >&2; exit 1; }
echo "removed; the master password is kept"
in_tree apt-get purge -y -q lumaro >/dev/null
if [ -e "$tree/etc/lumaro" ]; then
    echo "check-package.sh: /etc/lumaro is left after the purge" >&2
    exit 1
fi
echo "purged; /etc/lumaro is gone"
echo "check-package.sh: the package installs, starts from its desktop entry, removes cleanly and purges its setting"
