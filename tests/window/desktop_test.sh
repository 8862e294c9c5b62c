#!/usr/bin/env bash
# Drives the desktop host in a real window. Run it under xvfb-run, with the probe's path.
set -euo pipefail
probe=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# The GL driver and D-Bus leave a few blocks behind when SDL unloads them at the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $1. The probe said:" >&2
    cat "$work/log" >&2
    exit 1
}

expect() {
    for _ in $(seq 400); do
        grep -qx "$1" "$work/log" && return
        sleep 0.05
    done
    fail "no line \"$1\""
}

expect_refusal() {
    local message=$1
    shift
    if timeout 20 "$@" >"$work/log" 2>&1; then fail "it started, though: $message"; fi
    expect ".*$message.*"
}

# How often any of its threads has run.
count_turns() { cat "/proc/$pid"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }

cp "$probe" "$work/probe"
expect_refusal "cannot find its pictures" "$work/probe"
expect_refusal "has no display" env -u DISPLAY "$probe"

cd /
"$probe" >"$work/log" 2>&1 &
pid=$!
expect "second 1"
window=$(xdotool search --name '^Probe$')
xdotool getwindowgeometry "$window" | grep -q 640x960 || fail "the window is not 640x960"
xdotool windowfocus "$window"

xdotool mousemove --window "$window" 100 160 click 1
expect "up 100 800"

# Half the size, with bars of 240 pixels: they take no press, and a drag ends at the picture's edge.
xdotool windowsize --sync "$window" 800 480
sleep 0.5
xdotool mousemove --window "$window" 50 100 click 1
xdotool mousemove --window "$window" 400 100 mousedown 1
expect "down 320 760"
xdotool mousemove --window "$window" 10 100
expect "tilted"
xdotool mouseup 1
expect "up 0 760"
[ "$(grep -c ^down "$work/log")" = 2 ] || fail "a press on a bar reached the game"

xdotool key space
expect "shaken"

xdotool mousemove --window "$window" 400 240 mousedown 1
expect "down 320 480"
xdotool windowunmap "$window"
expect "background"
expect "cancelled"
xdotool mouseup 1
sleep 1
before=$(count_turns)
seconds=$(grep -c ^second "$work/log")
sleep 1.2
[ $(($(count_turns) - before)) -le 10 ] || fail "it is busy while minimised"
[ "$(grep -c ^second "$work/log")" = "$seconds" ] || fail "it steps while minimised"

xdotool windowmap --sync "$window"
expect "foreground, music paused"
expect "second $((seconds + 1))"

xdotool windowfocus --sync "$window" key Escape
timeout 20 tail --pid=$pid -f /dev/null || fail "Escape did not reach the game"
wait $pid || fail "it ended with an error"
