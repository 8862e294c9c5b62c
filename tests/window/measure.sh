#!/usr/bin/env bash
# measure.sh GAME BARE_WINDOW: what the real game costs in a real window, beside a bare one. Run it
# under with_display.sh; the build target `measure` does.
set -euo pipefail
game=$1
bare=("$2" "$(dirname "$game")/assets/HomeScene/bg.jpg")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work QUILLDALE_LOG=debug
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
mkfifo "$work/pipe"

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

now_ms() { now=$((${EPOCHREALTIME/[.,]/} / 1000)); }

# start COMMAND...: leaves it running as $pid, and the time to its first frame in $start_ms.
start() {
    now_ms
    local began=$now line
    "$@" >"$work/pipe" 2>&1 &
    pid=$!
    exec 3<"$work/pipe"
    until [[ ${line:-} = *"the first frame is shown"* ]]; do
        read -r -t 60 -u 3 line || fail "$1 showed nothing"
    done
    now_ms
    start_ms=$((now - began))
    cat <&3 >"$work/log" &
    exec 3<&-
}

stop() {
    kill "$pid"
    wait
}

median_start_ms() {
    for _ in $(seq 9); do
        start "$@"
        stop
        echo "$start_ms"
    done | sort -n | sed -n 5p
}

peak_mib() { awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"; }
cpu_ns() { cat "/proc/$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.0f", ns }'; }

# click_until PATTERN X Y
click_until() {
    for _ in $(seq 400); do
        grep -qs "$1" "$work/log" && return
        xdotool mousemove --window "$window" "$2" "$3" click 1
        sleep 0.25
    done
    fail "the game never said \"$1\""
}

bare_ms=$(median_start_ms "${bare[@]}")
game_ms=$(median_start_ms "$game")
echo "first frame: $game_ms ms, bare $bare_ms ms: $((100 * game_ms / bare_ms))% (budget 150%)"

start "${bare[@]}"
sleep 1
bare_mib=$(peak_mib)
stop

# map_after: how often the map has been shown.
map_after() { grep -c "screen wardel1.0_map" "$work/log" || true; }

start "$game"
window=$(xdotool search --sync --name '^Quilldale$')
click_until "screen wardel1.0_map" 320 660
click_until "TOUCHED number" 485 656
click_until "screen wardel1.0_core_drowningrescue" 5 480
sleep 3
game_mib=$(peak_mib)
echo "peak memory up to the first level: $game_mib MiB, bare $bare_mib MiB:" \
    "$((game_mib - bare_mib)) more (budget 64)"

# Through the level by its skip button, its rewards and fireworks, and back to the map, where the
# level's pictures and the map's meet.
maps=$(map_after)
for _ in $(seq 120); do
    [ "$(map_after)" -gt "$maps" ] && break
    for spot in "520 411" "586 54" "436 676" "320 822"; do
        xdotool mousemove --window "$window" $spot click 1
        sleep 0.3
    done
done
[ "$(map_after)" -gt "$maps" ] || fail "the level never handed back to the map"
sleep 5
game_mib=$(peak_mib)
echo "peak memory through the level and back to the map: $game_mib MiB:" \
    "$((game_mib - bare_mib)) more (budget 64)"

xdotool windowunmap "$window"
sleep 1
before=$(cpu_ns)
sleep 3
echo "CPU of all threads while minimised: $((($(cpu_ns) - before) / 1000)) microseconds in 3 s"
stop
echo "The machine's load is $(cut -d' ' -f1 /proc/loadavg)."
