#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# End-to-end checks of the built lumaro on a real X server, driven by real input events.
#   desktop_e2e.sh MODE LUMARO LUMARO_CALC CATALOGUE [ARTIFACTS]
# calculate-clipboard: on the catalogue, press Calculate, then Clipboard in the results window,
#   read the clipboard from another process and compare it byte for byte with lumaro-calc.
# missing-catalogue: without data.txt the message box appears, its text, copied from it with
#   Ctrl+C, gives the catalogue's full path on its second line, and OK ends the program with 1.
# print-cups: a print server of the test's own (cupsd as root with its own configuration,
#   spool, output folder and socket) with a cups-pdf queue; Calculate, Print, that queue chosen
#   in the real print dialog; the PDF that CUPS spooled must hold lumaro-calc's text, and
#   cups-pdf must have written the page. Skipped (status 77) when not root or without CUPS,
#   except in CI (CI set), where it must run.
# wm-results-corner, wm-results-fit, wm-custom-beside: under a window manager (openbox), which
#   frames the windows only after they are mapped. At its first showing the results window's
#   outer frame, title bar included, stands at the screen's top left corner (corner); on a
#   screen smaller than the window its outer frame is fitted to the screen (fit); the
#   custom-sensor results window's frame stands beside the calculator's, tops level (beside).
# planner: Ctrl+F opens the planner; a task typed into it and Ctrl+Shift+C give the pairs of
#   lumaro-calc find for that task in its order, the task on the first line; Use in main window
#   (Alt+U), then Calculate and Clipboard give lumaro-calc's text for that camera and lens at
#   S1, S2, S3 = the near end of the fitting range, the task distance and the far end; so does
#   a moving target (the strip 1200 x 100 mm at 1.5 m, 3 m/s), whose area and pixel at S2 are
#   the planner's (lumaro-calc plan's) figures. Escape in the main window then asks to save the
#   changed task; Discard ends the program.
# accessibility: under a session bus of its own with accessibility on, the main window, the
#   results window, the planner, the password dialog and the custom-sensor windows are read
#   through AT-SPI as a screen reader reads them (tests/e2e/atspi_check.py): no focusable
#   object without a name, no radio button that reads as a check box, no grid row without its
#   header; the results grids read as lumaro-calc's text.
# wayland: the same program on Qt's Wayland platform under a headless weston, without any X
#   server: the main window, Calculate (the results grids read through AT-SPI against
#   lumaro-calc) and the planner. The Clipboard button is pressed but the clipboard is not
#   read back: Qt 6.4 sets the Wayland selection only with the serial of an input event, and
#   a headless compositor has no input seat.
# Each run starts its own Xvfb on a display number the server picks, and ends it. On a
# failure a screenshot goes to ARTIFACTS (the build folder of this test).
set -euo pipefail

# The accessibility bus belongs to a session bus: these two run inside one of their own.
if [ "${1:-}" = accessibility ] || [ "${1:-}" = wayland ]; then
    if [ -z "${LUMARO_E2E_SESSION_BUS:-}" ]; then
        command -v dbus-run-session >/dev/null 2>&1 \
            || { echo "desktop_e2e: dbus-run-session is missing; scripts/install-deps.sh installs dbus" >&2; exit 1; }
        # The bus and the accessibility bus it starts keep their sockets in the runtime folder:
        # one of this run's own, so that runs side by side never share or remove them.
        runtime=$(mktemp -d "${TMPDIR:-/tmp}/lumaro-e2e-runtime.XXXXXX")
        status=0
        XDG_RUNTIME_DIR=$runtime dbus-run-session -- env LUMARO_E2E_SESSION_BUS=1 bash "$0" "$@" || status=$?
        rm -rf -- "$runtime"
        exit "$status"
    fi
fi

if [ $# -lt 4 ]; then
    echo "usage: desktop_e2e.sh calculate-clipboard|missing-catalogue|field-comma|print-cups|wm-results-corner|wm-results-fit|wm-custom-beside|planner|accessibility|wayland LUMARO LUMARO_CALC CATALOGUE [ARTIFACTS]" >&2
    exit 2
fi
mode=$1
# Where the missing-catalogue message says the installed sample lies.
sample_catalogue=${LUMARO_E2E_SAMPLE_CATALOGUE:-/usr/share/lumaro/data.txt}
lumaro=$(readlink -f -- "$2")
lumaro_calc=$(readlink -f -- "$3")
catalogue=$(readlink -f -- "$4")
artifacts=${5:-}

for tool in Xvfb xdotool xclip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "desktop_e2e: $tool is missing; scripts/install-deps.sh installs xvfb, xdotool and xclip" >&2
        exit 1
    fi
done

# Waiting is by polling with a limit, never by fixed sleeps.
limit_seconds=20
poll_interval=0.05
polls=$((limit_seconds * 20))

work=$(mktemp -d "${TMPDIR:-/tmp}/lumaro-e2e.XXXXXX")
xvfb_pid=""
app_pid=""
cupsd_pid=""
wm_pid=""
cups_pdf_conf=""
# The X server's screen; the fit check takes a screen smaller than the results window.
screen_size=1280x1024
# Environment assignments for lumaro beyond the usual ones.
lumaro_env=()

weston_pid=""

cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    if [ -n "$cups_pdf_conf" ]; then
        rm -f -- "$cups_pdf_conf"
    fi
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf -- "$work"
}
trap cleanup EXIT

fail() {
    echo "desktop_e2e ($mode): $*" >&2
    if [ -n "$artifacts" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        import -window root "$artifacts/e2e-$mode-failure.png" 2>/dev/null \
            && echo "desktop_e2e ($mode): screenshot in $artifacts/e2e-$mode-failure.png" >&2
    fi
    if [ -s "$work/xvfb.log" ]; then
        echo "--- Xvfb's output:" >&2
        cat "$work/xvfb.log" >&2
    fi
    if [ -s "$work/openbox.log" ]; then
        echo "--- the window manager's output:" >&2
        cat "$work/openbox.log" >&2
    fi
    if [ -s "$work/lumaro.log" ]; then
        echo "--- lumaro's output:" >&2
        cat "$work/lumaro.log" >&2
    fi
    if [ -s "$work/cups/log/error_log" ]; then
        echo "--- the print server's errors and warnings:" >&2
        grep -E '^[EW] ' "$work/cups/log/error_log" >&2 || true
    fi
    exit 1
}

skip() {
    if [ -n "${CI:-}" ]; then
        fail "cannot run in CI: $*"
    fi
    echo "desktop_e2e ($mode): skipped: $*"
    exit 77
}

start_x_server() {
    # -displayfd: the server takes a free display number and writes it, so parallel runs
    # never meet. -noreset: the server would otherwise reset, and refuse connections for a
    # moment, each time its last client leaves.
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local i
    for ((i = 0; i < polls; i++)); do
        if [ -s "$work/display" ] \
            && DISPLAY=":$(tr -dc 0-9 <"$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1; then
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep "$poll_interval"
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number within ${limit_seconds}s"
    DISPLAY=":$(tr -dc 0-9 <"$work/display")"
    export DISPLAY
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "display $DISPLAY does not answer"
}

# Starts openbox on the display, with a home of its own, and waits until it manages the screen.
start_window_manager() {
    local tool
    for tool in openbox xprop xwininfo; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing; scripts/install-deps.sh installs openbox and x11-utils"
    done
    mkdir -p "$work/wm-home"
    HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" XDG_CACHE_HOME="$work/wm-home/.cache" \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    local i
    for ((i = 0; i < polls; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start"
        sleep "$poll_interval"
    done
    fail "openbox did not manage the screen within ${limit_seconds}s"
}

start_lumaro() {
    mkdir -p -m 700 "$work/runtime"
    # The settings of a folder of the run's own: never the user's, and a first start each time.
    (cd "$work/run" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" "${lumaro_env[@]}" "$lumaro" >"$work/lumaro.log" 2>&1) &
    app_pid=$!
}

atspi() {
    /usr/bin/python3 "$(dirname -- "$(readlink -f -- "$0")")/atspi_check.py" "$@"
}

require_accessibility_tools() {
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || fail "python3-pyatspi is missing (for /usr/bin/python3); scripts/install-deps.sh installs it with at-spi2-core"
    # The accessibility bus and its registry start before the program, which looks for them once.
    /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null 2>&1 \
        || fail "the accessibility bus (at-spi2-core) does not start"
    lumaro_env+=(QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}

# The results grids as a reader reads them against lumaro-calc's text for the same inputs.
compare_grids_with_calc() {
    local calc_arguments=("$@")
    (cd "$work/run" && "$lumaro_calc" "${calc_arguments[@]}") >"$work/calc.txt" || fail "lumaro-calc failed"
    atspi expected "$work/calc.txt" >"$work/expected-grids.txt"
    atspi grids Results >"$work/read-grids.txt" || fail "the results grids cannot be read"
    if ! cmp -s "$work/expected-grids.txt" "$work/read-grids.txt"; then
        diff -u "$work/expected-grids.txt" "$work/read-grids.txt" >&2 || true
        fail "the results grids read otherwise than lumaro-calc's text"
    fi
}

check_accessibility() {
    require_accessibility_tools
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    # A password file in the old masked form: "a" XOR 0x5A.
    printf ';' >"$work/run/password.txt"
    start_lumaro
    local main
    main=$(wait_for_window '^Input IR-System$')
    atspi check 'Input IR-System' dialog || fail "the main window does not read well"
    atspi press 'Input IR-System' Calculate
    wait_for_window '^Results$' >/dev/null
    atspi check Results dialog || fail "the results window does not read well"
    compare_grids_with_calc --catalogue data.txt
    atspi press 'Input IR-System' 'Planner...'
    wait_for_window '^Planner$' >/dev/null
    atspi check Planner frame || fail "the planner does not read well"

    # The custom-sensor entry follows the catalogue's cameras in the camera list.
    local cameras i
    cameras=$(head -n 1 "$catalogue" | tr -dc '0-9 ' | awk '{print $1}')
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    for ((i = 0; i < cameras; i++)); do
        xdotool key --delay 20 Down
    done
    local password calculator
    password=$(wait_for_window '^Password$')
    atspi check Password dialog || fail "the password dialog does not read well"
    xdotool windowfocus --sync "$password"
    xdotool type --delay 20 a
    xdotool key Return
    calculator=$(wait_for_window '^Camera$')
    atspi check Camera dialog || fail "the custom-sensor calculator does not read well"
    atspi press Camera Calculate
    local i
    for ((i = 0; i < polls; i++)); do
        [ "$(xdotool search --onlyvisible --name '^Results$' 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep "$poll_interval"
    done
    atspi check Results dialog || fail "the custom-sensor results window does not read well"
    echo "desktop_e2e: every window reads well through AT-SPI; the results grids read as lumaro-calc's text"
}

check_wayland() {
    command -v weston >/dev/null 2>&1 || fail "weston is missing; scripts/install-deps.sh installs it"
    require_accessibility_tools
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 \
        || fail "Qt's Wayland platform plugin is missing; scripts/install-deps.sh installs qt6-wayland"
    local socket=lumaro-e2e-$$
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
    weston_pid=$!
    local i
    for ((i = 0; i < polls; i++)); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
        kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
        sleep "$poll_interval"
    done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston opened no socket within ${limit_seconds}s"
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    # No X server at all: the program can only be on Wayland.
    (cd "$work/run" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$work/config" "${lumaro_env[@]}" "$lumaro" \
        >"$work/lumaro.log" 2>&1) &
    app_pid=$!
    atspi check 'Input IR-System' dialog || fail "the main window does not come up on Wayland"
    atspi press 'Input IR-System' Calculate
    atspi check Results dialog || fail "the results window does not come up on Wayland"
    compare_grids_with_calc --catalogue data.txt
    atspi press Results Clipboard
    atspi press 'Input IR-System' 'Planner...'
    atspi check Planner frame || fail "the planner does not come up on Wayland"
    kill -0 "$app_pid" 2>/dev/null || fail "lumaro ended on Wayland"
    if grep -q 'Could not' "$work/lumaro.log"; then
        fail "Qt complained on Wayland: $(cat "$work/lumaro.log")"
    fi
    echo "desktop_e2e: on Wayland (weston, headless) the main window, Calculate and the planner work; the grids read as lumaro-calc's text"
}

# Prints the id of the first visible window whose name matches, waiting for it.
wait_for_window() {
    local name=$1 i found
    for ((i = 0; i < polls; i++)); do
        found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "lumaro ended before a window named $name appeared"
        sleep "$poll_interval"
    done
    fail "no window named $name within ${limit_seconds}s"
}

# Waits for lumaro to end and sets exit_status. Not in a command substitution: only the
# shell that started lumaro can collect its status.
exit_status=""
wait_for_exit() {
    local i
    for ((i = 0; i < polls; i++)); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            exit_status=0
            wait "$app_pid" || exit_status=$?
            app_pid=""
            return 0
        fi
        sleep "$poll_interval"
    done
    fail "lumaro did not end within ${limit_seconds}s"
}

# Clicks at a point given in dialog units of a window built from a template of the given
# size: the window's pixel size gives the scale, whatever font the dialog units came from.
click_dialog_point() {
    local window=$1 template_width=$2 template_height=$3 x=$4 y=$5
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    if [ -z "$width" ] || [ -z "$height" ]; then
        fail "no geometry for window $window"
    fi
    xdotool mousemove --window "$window" $((width * x / template_width)) $((height * y / template_height)) \
        click 1
}

clipboard_text() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true
}

# Writes the text of a message box to a file: a click on the text (above the buttons, right of
# the icon) gives it the focus, then the whole text is selected and copied.
message_box_text() {
    local box=$1 file=$2 geometry width height i
    geometry=$(xdotool getwindowgeometry --shell "$box")
    width=$(sed -n 's/^WIDTH=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    xdotool mousemove --window "$box" $((width / 2)) $((height / 4)) click 1
    xdotool key --delay 20 ctrl+a ctrl+c
    for ((i = 0; i < polls; i++)); do
        [ -n "$(clipboard_text)" ] && break
        sleep "$poll_interval"
    done
    clipboard_text >"$file"
}

check_calculate_clipboard() {
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    start_lumaro

    local main results
    main=$(wait_for_window '^Input IR-System$')
    # The camera list has the focus at start; the tab order runs lens list, S1, S2, S3
    # (speed and averaging are hidden for the first, area camera), Calculate.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 20 Tab Tab Tab Tab Tab space
    results=$(wait_for_window '^Results$')

    [ -z "$(clipboard_text)" ] || fail "the clipboard holds text before Clipboard was pressed"
    # Dialog 130 is 399 x 345 units; the Clipboard button (1041) spans 170..228 x 316..330.
    # A click: Tab cannot leave the result grids, so the keyboard does not reach the button.
    click_dialog_point "$results" 399 345 199 323
    local i
    for ((i = 0; i < polls; i++)); do
        [ -n "$(clipboard_text)" ] && break
        sleep "$poll_interval"
    done
    # Read while lumaro still runs: under X the owner process holds the clipboard text.
    xclip -o -selection clipboard -t UTF8_STRING >"$work/clipboard.txt" 2>/dev/null \
        || fail "nothing on the clipboard ${limit_seconds}s after pressing Clipboard"
    (cd "$work/run" && "$lumaro_calc" --catalogue data.txt) >"$work/expected.txt" \
        || fail "lumaro-calc failed on the catalogue"
    if ! cmp -s "$work/expected.txt" "$work/clipboard.txt"; then
        diff -u "$work/expected.txt" "$work/clipboard.txt" >&2 || true
        fail "the clipboard text differs from lumaro-calc's output"
    fi

    # Escape closes the main window, and that ends the program.
    xdotool windowfocus --sync "$main" key Escape
    wait_for_exit
    [ "$exit_status" -eq 0 ] || fail "lumaro ended with status $exit_status after its main window closed"
    echo "desktop_e2e: the clipboard holds lumaro-calc's text ($(wc -c <"$work/clipboard.txt") bytes)"
}

check_missing_catalogue() {
    mkdir "$work/run"
    start_lumaro

    # The message box has the application's title as its caption.
    local box
    box=$(wait_for_window '^lumaro$')
    if xdotool search --onlyvisible --name '^Input IR-System$' >/dev/null 2>&1; then
        fail "the main window is shown although data.txt is missing"
    fi
    message_box_text "$box" "$work/message.txt"
    local expected
    expected="Konfigurationsfile nicht vorhanden !
$(readlink -f -- "$work/run")/data.txt
Start lumaro-launch to use the sample catalogue, or put a data.txt into this folder (a sample is in $sample_catalogue)."
    if [ "$(cat "$work/message.txt")" != "$expected" ]; then
        diff -u <(printf '%s\n' "$expected") "$work/message.txt" >&2 || true
        fail "the message box does not give the catalogue's full path on its second line"
    fi

    xdotool windowfocus --sync "$box" key Return
    wait_for_exit
    [ "$exit_status" -eq 1 ] || fail "lumaro ended with status $exit_status instead of 1 without data.txt"
    echo "desktop_e2e: the message box came with the catalogue's full path, OK ended lumaro with status 1"
}

# Prints "x y width height" of a window's outer frame: its client area grown by the frame
# extents that the window manager set on it; nothing while it has set none.
frame_geometry() {
    local window=$1 info extents left right top bottom x y width height
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ' ')
    [ -n "$extents" ] || return 0
    IFS=, read -r left right top bottom <<<"$extents"
    info=$(xwininfo -id "$window" 2>/dev/null) || return 0
    x=$(sed -n 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    width=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    height=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Prints a window's frame once the window manager has framed it and it has come to rest:
# the same geometry at two readings in a row.
settled_frame() {
    local window=$1 i last="" now
    for ((i = 0; i < polls; i++)); do
        now=$(frame_geometry "$window")
        if [ -n "$now" ] && [ "$now" = "$last" ]; then
            echo "$now"
            return 0
        fi
        last=$now
        sleep 0.1
    done
    fail "the window manager gave window $window no settled frame within ${limit_seconds}s (last: ${last:-none})"
}

# Starts the window manager and lumaro on the catalogue and presses Calculate; sets main and
# results to the two windows.
calculate_under_window_manager() {
    start_window_manager
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    start_lumaro
    main=$(wait_for_window '^Input IR-System$')
    settled_frame "$main" >/dev/null
    xdotool windowfocus --sync "$main"
    xdotool key --delay 20 Tab Tab Tab Tab Tab space
    results=$(wait_for_window '^Results$')
}

check_wm_results_corner() {
    local main results frame x y width height
    calculate_under_window_manager
    frame=$(settled_frame "$results")
    read -r x y width height <<<"$frame"
    [ "$x" -eq 0 ] && [ "$y" -eq 0 ] \
        || fail "the results window's frame stands at ($x, $y) at its first showing, not at (0, 0)"
    echo "desktop_e2e: the results window's frame (${width} x ${height}) stands at (0, 0) at its first showing"
}

check_wm_results_fit() {
    local main results frame x y width height
    local screen_width=${screen_size%x*} screen_height=${screen_size#*x}
    calculate_under_window_manager
    frame=$(settled_frame "$results")
    read -r x y width height <<<"$frame"
    # Wider and higher than the screen: as wide as the screen, 50 pixels less high.
    [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$width" -eq "$screen_width" ] && [ "$height" -eq $((screen_height - 50)) ] \
        || fail "the results window's frame is $width x $height at ($x, $y) on a $screen_size screen, not ${screen_width} x $((screen_height - 50)) at (0, 0)"
    echo "desktop_e2e: the results window's frame is fitted to the $screen_size screen: $width x $height at (0, 0)"
}

check_wm_custom_beside() {
    local main password calculator results
    start_window_manager
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    # A password file in the old masked form: "a" XOR 0x5A.
    printf ';' >"$work/run/password.txt"
    start_lumaro
    main=$(wait_for_window '^Input IR-System$')
    settled_frame "$main" >/dev/null
    # The custom-sensor entry follows the catalogue's cameras in the camera list.
    local cameras
    cameras=$(head -n 1 "$catalogue" | tr -dc '0-9 ' | awk '{print $1}')
    xdotool windowfocus --sync "$main"
    local i
    for ((i = 0; i < cameras; i++)); do
        xdotool key --delay 20 Down
    done
    password=$(wait_for_window '^Password$')
    xdotool windowfocus --sync "$password"
    xdotool type --delay 20 a
    xdotool key Return
    calculator=$(wait_for_window '^Camera$')
    settled_frame "$calculator" >/dev/null
    # The focus starts in the first field; Calculate follows the seven fields of the sensor.
    xdotool windowfocus --sync "$calculator"
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab space
    results=$(wait_for_window '^Results$')
    local calculator_frame results_frame cx cy cwidth cheight rx ry rwidth rheight
    results_frame=$(settled_frame "$results")
    calculator_frame=$(settled_frame "$calculator")
    read -r cx cy cwidth cheight <<<"$calculator_frame"
    read -r rx ry rwidth rheight <<<"$results_frame"
    # 8 pixels right of the calculator's frame, tops level, both frames on the screen.
    [ "$rx" -eq $((cx + cwidth + 8)) ] && [ "$ry" -eq "$cy" ] \
        || fail "the results frame ($rwidth x $rheight at $rx, $ry) does not stand beside the calculator's ($cwidth x $cheight at $cx, $cy)"
    [ "$cy" -ge 0 ] && [ "$ry" -ge 0 ] || fail "a title bar stands above the screen"
    echo "desktop_e2e: the custom-sensor results frame stands beside the calculator's, tops level at $ry"
}

# field-comma: "1,5" typed into S1 and Calculate pressed: the prompt "Please enter a number."
#   appears, no results window is shown; after OK the focus is back in S1, and "1.5" typed
#   there calculates.
check_field_comma() {
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    start_lumaro

    local main box
    main=$(wait_for_window '^Input IR-System$')
    # From the camera list, Tab reaches the lens list, then S1, whose text it selects.
    xdotool windowfocus --sync "$main"
    xdotool key --delay 20 Tab Tab
    xdotool type --delay 20 "1,5"
    xdotool key --delay 20 Tab Tab Tab space
    box=$(wait_for_window '^lumaro$')
    if xdotool search --onlyvisible --name '^Results$' >/dev/null 2>&1; then
        fail "the results window is shown beside the prompt"
    fi
    message_box_text "$box" "$work/message.txt"
    [ "$(cat "$work/message.txt")" = "Please enter a number." ] \
        || fail "the message box says \"$(cat "$work/message.txt")\" instead of the number prompt"
    local i

    xdotool windowfocus --sync "$box" key Return
    for ((i = 0; i < polls; i++)); do
        xdotool search --onlyvisible --name '^lumaro$' >/dev/null 2>&1 || break
        sleep "$poll_interval"
    done
    # A results window would come at once after OK; a second is far more than it takes.
    for ((i = 0; i < 20; i++)); do
        if xdotool search --onlyvisible --name '^Results$' >/dev/null 2>&1; then
            fail "the results window was shown after the prompt"
        fi
        sleep "$poll_interval"
    done

    # The focus is in S1 with its text selected: "1.5" replaces it and calculates.
    xdotool type --delay 20 "1.5"
    xdotool key --delay 20 Tab Tab Tab space
    wait_for_window '^Results$' >/dev/null
    xdotool windowfocus --sync "$main" key Escape
    wait_for_exit
    [ "$exit_status" -eq 0 ] || fail "lumaro ended with status $exit_status after its main window closed"
    echo "desktop_e2e: 1,5 in S1 got the number prompt and no results window; 1.5 calculated"
}

# Waits until the clipboard holds something other than the text given, and writes it to a file.
wait_for_clipboard_change() {
    local before=$1 file=$2 i
    for ((i = 0; i < polls; i++)); do
        if [ "$(clipboard_text)" != "$before" ] && [ -n "$(clipboard_text)" ]; then
            clipboard_text >"$file"
            return 0
        fi
        sleep "$poll_interval"
    done
    fail "the clipboard did not change within ${limit_seconds}s"
}

# The near and far end of the rank-1 pair's fitting range in lumaro-calc find's report.
fitting_range() {
    sed -n -E 's/^1\. .*\| fits at ([0-9.]+) to ([0-9.]+) m( \|.*)?$/\1 \2/p' "$1"
}

# The value in millimetres of the row named in the results' clipboard text, at distance column N.
results_value() {
    local file=$1 label=$2 column=$3
    awk -F '\t' -v label="$label" -v column="$column" \
        '{ name = $1; sub(/ +$/, "", name) } name == label { gsub(/[^0-9.]/, "", $(column + 1)); print $(column + 1); exit }' "$file"
}

# The value of a figure (its label, two blanks or more, its value and unit) in lumaro-calc plan's text.
plan_value() {
    sed -n -E "s/^$2  +([0-9.]+) mm\$/\\1/p" "$1" | head -n 1
}

# Use in main window, then Calculate and Clipboard: the results' text in the file given.
use_and_calculate() {
    local planner=$1 main=$2 file=$3
    xdotool windowfocus --sync "$planner" key alt+u
    local i
    for ((i = 0; i < polls; i++)); do
        [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$main" ] && break
        sleep "$poll_interval"
    done
    [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$main" ] || fail "Use in main window did not bring the main window to the front"
    # Dialog 102 is 378 x 214 units; Calculate (1012) spans 268..327 x 150..166.
    click_dialog_point "$main" 378 214 297 158
    local results before
    results=$(wait_for_window '^Results$')
    before=$(clipboard_text)
    click_dialog_point "$results" 399 345 199 323
    wait_for_clipboard_change "$before" "$file"
}

check_planner() {
    mkdir "$work/run"
    cp -- "$catalogue" "$work/run/data.txt"
    start_lumaro

    local main planner
    main=$(wait_for_window '^Input IR-System$')
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+f
    planner=$(wait_for_window '^Planner$')
    # The planner opens with the focus in the target width; Enter runs the finder.
    xdotool windowfocus --sync "$planner"
    xdotool type --delay 20 "400"
    xdotool key Tab
    xdotool type --delay 20 "300"
    xdotool key Tab
    xdotool type --delay 20 "1.5"
    xdotool key Tab
    xdotool type --delay 20 "5"
    xdotool key Return
    xdotool key ctrl+shift+c
    wait_for_clipboard_change "" "$work/table.txt"

    local task=(--width 400 --height 300 --distance 1.5 --detail 5)
    (cd "$work/run" && "$lumaro_calc" find "${task[@]}") >"$work/find.txt" || fail "lumaro-calc find failed"
    # The finder's pairs "N. camera | lens | ..." against the table's camera and lens columns.
    sed -n -E 's/^[0-9]+\. ([^|]*) \| ([^|]*) \| .*$/\1\t\2/p' "$work/find.txt" >"$work/expected-pairs.txt"
    grep -v '^#' "$work/table.txt" | tail -n +2 | cut -f 2,3 >"$work/copied-pairs.txt"
    [ -s "$work/expected-pairs.txt" ] || fail "lumaro-calc find gave no pair for the task"
    head -n 1 "$work/table.txt" | grep -q '^# Task: Target 400 x 300 mm at 1.5 m, detail 5 mm' \
        || fail "the copied table does not begin with the task: $(head -n 1 "$work/table.txt")"
    grep -v '^#' "$work/table.txt" | head -n 1 | grep -q $'^Rank\tCamera\tLens\t' \
        || fail "the copied table has no header line: $(grep -v '^#' "$work/table.txt" | head -n 1)"
    if ! cmp -s "$work/expected-pairs.txt" "$work/copied-pairs.txt"; then
        diff -u "$work/expected-pairs.txt" "$work/copied-pairs.txt" >&2 || true
        fail "the planner's pairs differ from lumaro-calc find's"
    fi

    # The best pair: TA-640 (camera 1) behind * LW 24 deg, the first entry of its lens list.
    (cd "$work/run" && "$lumaro_calc" find "${task[@]}" --json) >"$work/find.json"
    grep -q -E '"rank": 1,$' "$work/find.json" && grep -A 4 '"rank": 1,' "$work/find.json" | grep -q '"camera": 1,' \
        && grep -A 4 '"rank": 1,' "$work/find.json" | grep -q '"lens": 0,' \
        || fail "the best pair is no longer camera 1 with lens 0; the test's lens entry needs a look"
    local range
    read -r -a range <<<"$(fitting_range "$work/find.txt")"
    [ "${#range[@]}" -eq 2 ] || fail "no fitting range for the best pair in lumaro-calc find's report"
    use_and_calculate "$planner" "$main" "$work/results.txt"
    (cd "$work/run" && "$lumaro_calc" --camera 1 --lens 0 --s1 "${range[0]}" --s2 1.5 --s3 "${range[1]}") \
        >"$work/expected-results.txt" || fail "lumaro-calc failed for the pair"
    if ! cmp -s "$work/expected-results.txt" "$work/results.txt"; then
        diff -u "$work/expected-results.txt" "$work/results.txt" >&2 || true
        fail "after Use in main window the results differ from lumaro-calc's for the pair at ${range[0]}, 1.5 and ${range[1]} m"
    fi

    # A moving target: the strip the planner puts on TL-512V (camera 6) behind LW line 45 deg
    # (the second entry of its lens list), moving at 3 m/s.
    xdotool windowfocus --sync "$main" key ctrl+f
    xdotool windowfocus --sync "$planner"
    xdotool key ctrl+a
    xdotool type --delay 20 "1200"
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "100"
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "1.5"
    xdotool key Tab ctrl+a BackSpace
    # Measurement spot, tilt, the stationary button; Right chooses moving; then the speed.
    xdotool key Tab Tab Tab Right Tab
    xdotool type --delay 20 "3"
    xdotool key Return
    # The pair chosen before no longer fits: Alt+F reaches the table, whose first row, the
    # best pair, it selects.
    xdotool key alt+f
    local moving=(--width 1200 --height 100 --distance 1.5 --moving --speed 3)
    (cd "$work/run" && "$lumaro_calc" find "${moving[@]}") >"$work/find-moving.txt" \
        || fail "lumaro-calc find failed for the moving target"
    grep -q '^1\. Lumaro TL-512V | LW line 45° |' "$work/find-moving.txt" \
        || fail "the best pair for the moving strip is no longer TL-512V behind LW line 45°; the test needs a look"
    read -r -a range <<<"$(fitting_range "$work/find-moving.txt")"
    [ "${#range[@]}" -eq 2 ] || fail "no fitting range for the moving strip in lumaro-calc find's report"
    use_and_calculate "$planner" "$main" "$work/results-moving.txt"
    (cd "$work/run" && "$lumaro_calc" --camera 6 --lens 1 --s1 "${range[0]}" --s2 1.5 --s3 "${range[1]}" \
        --moving --speed 3 --averaging 1) >"$work/expected-moving.txt" 2>/dev/null \
        || fail "lumaro-calc failed for the moving strip"
    if ! cmp -s "$work/expected-moving.txt" "$work/results-moving.txt"; then
        diff -u "$work/expected-moving.txt" "$work/results-moving.txt" >&2 || true
        fail "after Use in main window the moving results differ from lumaro-calc's"
    fi
    # At S2 the area and the pixel are the planner's figures, to the results' last digit.
    (cd "$work/run" && "$lumaro_calc" plan --camera 6 --lens 1 --distances 1.5 --moving --speed 3) \
        >"$work/plan-moving.txt" || fail "lumaro-calc plan failed for the moving strip"
    local row figure shown
    for row in "Target Width B|Area width B" "Target Height H|Area height H" "Pixel Width b|Pixel width b" \
        "Pixel Height h|Pixel height h"; do
        shown=$(results_value "$work/results-moving.txt" "${row%%|*}" 2)
        figure=$(plan_value "$work/plan-moving.txt" "${row##*|}")
        [ -n "$shown" ] && [ -n "$figure" ] || fail "no ${row##*|} in the results or the plan"
        awk -v a="$shown" -v b="$figure" 'BEGIN { d = a - b; exit !(d <= 0.05 && d >= -0.05) }' \
            || fail "the results' ${row%%|*} at S2, $shown mm, is not the planner's $figure mm"
    done

    # The planner's task has changed since it was opened: Escape asks first; Cancel keeps the
    # program running, and Discard, at the next Escape, ends it.
    xdotool windowfocus --sync "$main" key Escape
    local box before
    box=$(wait_for_window '^lumaro$')
    before=$(clipboard_text)
    eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT / 4)) click 1
    xdotool key --delay 20 ctrl+a ctrl+c
    wait_for_clipboard_change "$before" "$work/question.txt"
    grep -q "^Save the planner's task?$" "$work/question.txt" \
        || fail "Escape with a changed planner task asked \"$(cat "$work/question.txt")\""
    xdotool windowfocus --sync "$box" key Escape
    local i
    for ((i = 0; i < polls; i++)); do
        xdotool search --onlyvisible --name '^lumaro$' >/dev/null 2>&1 || break
        sleep "$poll_interval"
    done
    kill -0 "$app_pid" 2>/dev/null || fail "Cancel at the planner's question ended the program"
    xdotool search --onlyvisible --name '^Input IR-System$' >/dev/null 2>&1 \
        || fail "Cancel at the planner's question closed the main window"
    xdotool windowfocus --sync "$main" key Escape
    box=$(wait_for_window '^lumaro$')
    # Save has the focus; Tab takes Discard.
    xdotool windowfocus --sync "$box" key Tab space
    wait_for_exit
    [ "$exit_status" -eq 0 ] || fail "lumaro ended with status $exit_status after its main window closed"
    echo "desktop_e2e: the planner copied lumaro-calc find's $(wc -l <"$work/copied-pairs.txt") pairs in order; its pairs, stationary and moving, calculated as lumaro-calc; the changed task was asked about at Escape"
}

cups_pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

require_print_server() {
    [ "$(id -u)" -eq 0 ] || skip "a print server of the test's own needs root"
    PATH=$PATH:/usr/sbin:/sbin
    local tool
    for tool in cupsd lpadmin lpstat cupsdisable pdftotext pdfinfo; do
        command -v "$tool" >/dev/null 2>&1 \
            || skip "$tool is missing; scripts/install-deps.sh installs cups and poppler-utils"
    done
    if [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -r "$cups_pdf_ppd" ]; then
        skip "the cups-pdf queue's driver is missing; scripts/install-deps.sh installs printer-driver-cups-pdf"
    fi
    getent group lp >/dev/null || skip "the print system's group lp is missing"
}

# Starts cupsd on a configuration, spool, output folder and socket of this test's own. The
# filters run as lp: they get through the work folder to the spool and the temporary folder.
start_print_server() {
    local cups=$work/cups
    chmod 0711 "$work"
    mkdir -p "$cups"/etc "$cups"/spool "$cups"/cache "$cups"/state "$cups"/log "$cups"/out "$cups"/pdf-spool \
        "$cups"/tmp
    chmod 0711 "$cups"
    chgrp lp "$cups/tmp"
    chmod 1770 "$cups/tmp"
    cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
SystemGroup root
FileDevice No
CONF
    # A local socket only; the spooled documents are kept for the check.
    cat >"$cups/etc/cupsd.conf" <<CONF
LogLevel info
Listen $cups/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    CUPS_SERVER=$cups/cups.sock
    export CUPS_SERVER
    local i
    for ((i = 0; i < polls; i++)); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        kill -0 "$cupsd_pid" 2>/dev/null || fail "cupsd did not start: $(cat "$cups/log/cupsd.out")"
        sleep "$poll_interval"
    done
    lpstat -r 2>/dev/null | grep -q 'is running' || fail "cupsd did not answer within ${limit_seconds}s"

    # cups-pdf reads a queue's settings from the system's CUPS folder only; the file bears
    # this run's name and goes with it.
    queue=lumaro-e2e-$$
    cups_pdf_conf=/etc/cups/cups-pdf-$queue.conf
    cat >"$cups_pdf_conf" <<CONF
Out $cups/out
Spool $cups/pdf-spool
Log $cups/log
Grp root
CONF
    lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$cups_pdf_ppd" -D "Lumaro test queue" \
        >>"$cups/log/lpadmin.out" 2>&1 || fail "lpadmin could not add the queue: $(cat "$cups/log/lpadmin.out")"
    # Another queue, stopped, is the default: the dialog offers it first, so the test must
    # choose its own, and a job sent to the wrong one stays in sight.
    decoy=decoy-$$
    if ! lpadmin -p "$decoy" -E -v "cups-pdf:/$decoy" -P "$cups_pdf_ppd" >>"$cups/log/lpadmin.out" 2>&1 \
        || ! cupsdisable "$decoy" || ! lpadmin -d "$decoy"; then
        fail "lpadmin could not add the default queue: $(cat "$cups/log/lpadmin.out")"
    fi
}

# The text of a page without blanks, one line per text line, empty lines dropped.
squeezed() {
    tr -d ' \t\f' | grep -v '^$' || true
}

check_print_cups() {
    start_print_server
    local cups=$work/cups
    mkdir "$work/run" "$work/home"
    cp -- "$catalogue" "$work/run/data.txt"
    lumaro_env=(HOME="$work/home" CUPS_SERVER="$CUPS_SERVER")
    start_lumaro

    local main results dialog
    main=$(wait_for_window '^Input IR-System$')
    xdotool windowfocus --sync "$main"
    xdotool key --delay 20 Tab Tab Tab Tab Tab space
    results=$(wait_for_window '^Results$')
    # Dialog 130 is 399 x 345 units; the Print button (1040) spans 106..163 x 316..330.
    click_dialog_point "$results" 399 345 134 323
    dialog=$(wait_for_window '^Print$')
    # Alt+N reaches the printer list, typing a name's beginning chooses it, Return prints.
    xdotool windowfocus --sync "$dialog"
    xdotool key --delay 50 alt+n
    xdotool type --delay 50 "lumaro-e2e"
    xdotool key --delay 50 Return

    local i written="" spooled=""
    for ((i = 0; i < polls; i++)); do
        written=$(find "$cups/out" -name '*.pdf' -size +0 2>/dev/null | head -n 1)
        [ -n "$written" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
        sleep "$poll_interval"
    done
    [ -z "$(lpstat -o "$decoy" 2>/dev/null)" ] || fail "the job went to the default queue, not the chosen one"
    [ -n "$written" ] || fail "cups-pdf wrote no PDF within ${limit_seconds}s"
    [ "$(find "$cups/spool" -name 'd*-001' | wc -l)" -eq 1 ] || fail "CUPS spooled no document, or more than one"
    spooled=$(find "$cups/spool" -name 'd*-001')

    local pdf
    for pdf in "$spooled" "$written"; do
        pdfinfo "$pdf" 2>&1 | grep -Eq '^Pages: +1$' || fail "$pdf is not a PDF of one page: $(pdfinfo "$pdf" 2>&1)"
    done
    (cd "$work/run" && "$lumaro_calc" --catalogue data.txt) >"$work/expected-cells.txt" \
        || fail "lumaro-calc failed on the catalogue"
    # The page: the header (the program's name and the page number), then every row of the
    # three grids. The columns lie at the widths of their texts, so blanks are not compared.
    { echo "lumaro 1"; cat "$work/expected-cells.txt"; } | squeezed >"$work/expected.txt"
    pdftotext -layout "$spooled" - | squeezed >"$work/printed.txt"
    if ! cmp -s "$work/expected.txt" "$work/printed.txt"; then
        diff -u "$work/expected.txt" "$work/printed.txt" >&2 || true
        fail "the spooled PDF's text differs from lumaro-calc's output"
    fi
    if [ -n "$artifacts" ]; then
        cp -- "$spooled" "$artifacts/e2e-print-cups-spooled.pdf"
        cp -- "$written" "$artifacts/e2e-print-cups-written.pdf"
    fi

    xdotool windowfocus --sync "$main" key Escape
    wait_for_exit
    [ "$exit_status" -eq 0 ] || fail "lumaro ended with status $exit_status after its main window closed"
    echo "desktop_e2e: CUPS spooled lumaro-calc's text on one page ($(wc -c <"$spooled") bytes); cups-pdf wrote it"
}

case "$mode" in
    print-cups)     require_print_server ;;
    # Smaller than the results window in both directions.
    wm-results-fit) screen_size=790x600 ;;
    # Wide enough for the calculator and its results side by side.
    wm-custom-beside) screen_size=1920x1200 ;;
    # Wayland only: no X server.
    wayland) check_wayland; exit 0 ;;
esac
start_x_server
case "$mode" in
    calculate-clipboard) check_calculate_clipboard ;;
    missing-catalogue)   check_missing_catalogue ;;
    field-comma)         check_field_comma ;;
    print-cups)          check_print_cups ;;
    wm-results-corner)   check_wm_results_corner ;;
    wm-results-fit)      check_wm_results_fit ;;
    wm-custom-beside)    check_wm_custom_beside ;;
    planner)             check_planner ;;
    accessibility)       check_accessibility ;;
    *)                   fail "unknown mode $mode" ;;
esac
