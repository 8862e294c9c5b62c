#!/usr/bin/env bash
# Plays the real game in a real window, from its first start to the map. Run it under xvfb-run, with
# the game's path.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work QUILLDALE_LOG=debug
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# D-Bus and the graphics driver keep memory to the end; the tours look for leaks of our own.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $1. The game said:" >&2
    grep -v -- '----->' "$work/log" >&2
    exit 1
}

# repeat_until PATTERN FILE COMMAND...: a busy machine may take long over any of this.
repeat_until() {
    local pattern=$1 file=$2
    shift 2
    for _ in $(seq 240); do
        grep -qs "$pattern" "$file" && return
        kill -0 "$pid" 2>/dev/null || fail "it ended before \"$pattern\""
        "$@"
        sleep 0.25
    done
    fail "no \"$pattern\" in $file"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

cd /
"$game" >"$work/log" 2>&1 &
pid=$!
repeat_until "screen wardel1.0_home" "$work/log" true
window=$(xdotool search --sync --name '^Quilldale$')

repeat_until "screen wardel1.0_map" "$work/log" click 320 660
repeat_until "begin scroll the map" "$work/log" true

# The first 40 gems, in base64 under their key, are on the disk while the game still runs.
repeat_until "a6358d1520915d7875e2db12ca0c39ff0ef92923 4:NDA=" "$work/quilldale/settings.dat" true

kill "$pid"
wait "$pid" || fail "it did not end cleanly"
if grep -q "^error" "$work/log"; then fail "it reported an error"; fi
