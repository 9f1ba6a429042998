#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# End-to-end checks of the built lumaro on a real X server, driven by real input events.
#   desktop_e2e.sh calculate-clipboard|missing-catalogue LUMARO LUMARO_CALC CATALOGUE [ARTIFACTS]
# calculate-clipboard: on the catalogue, press Calculate, then Clipboard in the results window,
#   read the clipboard from another process and compare it byte for byte with lumaro-calc.
# missing-catalogue: without data.txt the message box appears, its text, copied from it with
#   Ctrl+C, gives the catalogue's full path on its second line, and OK ends the program with 1.
# Each run starts its own Xvfb on a display number the server picks, and ends it. On a
# failure a screenshot goes to ARTIFACTS (the build folder of this test).
set -euo pipefail

if [ $# -lt 4 ]; then
    echo "usage: desktop_e2e.sh calculate-clipboard|missing-catalogue LUMARO LUMARO_CALC CATALOGUE [ARTIFACTS]" >&2
    exit 2
fi
mode=$1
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

cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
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
    if [ -s "$work/lumaro.log" ]; then
        echo "--- lumaro's output:" >&2
        cat "$work/lumaro.log" >&2
    fi
    exit 1
}

start_x_server() {
    # -displayfd: the server takes a free display number and writes it, so parallel runs
    # never meet. -noreset: the server would otherwise reset, and refuse connections for a
    # moment, each time its last client leaves.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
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

start_lumaro() {
    mkdir -m 700 "$work/runtime"
    (cd "$work/run" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        "$lumaro" >"$work/lumaro.log" 2>&1) &
    app_pid=$!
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
    # A click on the text (above the buttons, right of the icon) gives it the focus; then
    # the whole text is selected and copied.
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$box")
    width=$(sed -n 's/^WIDTH=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=\([0-9][0-9]*\)$/\1/p' <<<"$geometry")
    xdotool mousemove --window "$box" $((width / 2)) $((height / 4)) click 1
    xdotool key --delay 20 ctrl+a ctrl+c
    local i expected
    for ((i = 0; i < polls; i++)); do
        [ -n "$(clipboard_text)" ] && break
        sleep "$poll_interval"
    done
    clipboard_text >"$work/message.txt"
    expected="Konfigurationsfile nicht vorhanden !
$(readlink -f -- "$work/run")/data.txt"
    if [ "$(cat "$work/message.txt")" != "$expected" ]; then
        diff -u <(printf '%s\n' "$expected") "$work/message.txt" >&2 || true
        fail "the message box does not give the catalogue's full path on its second line"
    fi

    xdotool windowfocus --sync "$box" key Return
    wait_for_exit
    [ "$exit_status" -eq 1 ] || fail "lumaro ended with status $exit_status instead of 1 without data.txt"
    echo "desktop_e2e: the message box came with the catalogue's full path, OK ended lumaro with status 1"
}

start_x_server
case "$mode" in
    calculate-clipboard) check_calculate_clipboard ;;
    missing-catalogue)   check_missing_catalogue ;;
    *)                   fail "unknown mode $mode" ;;
esac
