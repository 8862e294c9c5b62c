#!/usr/bin/env bash
# game_test.sh CASE GAME: starts the real game in a real window, in the circumstances that one of
# the functions at the end sets up. Run it under with_display.sh.
set -euo pipefail
game=$2
work=$(mktemp -d)
data=$work/quilldale
trap 'kill $(jobs -p) 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work QUILLDALE_LOG=debug
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# D-Bus and the graphics driver keep memory to the end; the tours look for leaks of our own.
export ASAN_OPTIONS=detect_leaks=0

# The first 40 gems, in base64 under their key.
first_gems="a6358d1520915d7875e2db12ca0c39ff0ef92923 4:NDA="

fail() {
    echo "FAILED: $1. The game said:" >&2
    grep -v -- '----->' "$work/log" >&2
    exit 1
}

# repeat_until PATTERN COMMAND...: a busy machine may take long over any of this.
repeat_until() {
    local pattern=$1
    shift
    for _ in $(seq 800); do
        grep -qs "$pattern" "$work/log" && return
        kill -0 "$pid" 2>/dev/null || fail "it ended before \"$pattern\""
        "$@"
        sleep 0.25
    done
    fail "it never said \"$pattern\""
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# play COMMAND...: from the start page over the map into the first level, and leaves the game running.
play() {
    cd /
    mkfifo "$work/pipe"  # A limit on the size of files does not hold for it.
    cat "$work/pipe" >"$work/log" &
    "$@" >"$work/pipe" 2>&1 &
    pid=$!
    repeat_until "screen wardel1.0_home" true
    window=$(xdotool search --sync --name '^Quilldale$')
    repeat_until "screen wardel1.0_map" click 320 660
    repeat_until "TOUCHED number" click 485 656
    repeat_until "screen wardel1.0_core_drowningrescue" true
}

# quit_having_said [PATTERN]: its one complaint, or none.
quit_having_said() {
    kill "$pid"
    wait "$pid" || fail "it did not end cleanly"
    wait
    expect_complaint "$(grep -E '^(error|ALSA)' "$work/log" || true)" "$@"
}

expect_complaint() {
    [[ $1 =~ ^${2:-}$ && $1 != *$'\n'* ]] || fail "its complaints are not just \"${2:-}\""
}

expect_saved() { grep -q "$first_gems" "$data/settings.dat" || fail "the gems are not saved"; }

# refuses PATTERN COMMAND...
refuses() {
    local status=0
    QUILLDALE_LOG= timeout 60 "${@:2}" >"$work/log" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "it ended with status $status"
    expect_complaint "$(cat "$work/log")" "$1"
}

FirstStart() {
    play "$game"
    expect_saved  # While the game still runs.
    quit_having_said
}

DamagedSettings() {
    mkdir "$data"
    printf 'quilldale-settings 1 0badf00d\n40:a6358d' | tee "$work/before" >"$data/settings.dat"
    play "$game"
    quit_having_said "error: $data/settings.dat: it is damaged; it is kept as .*"
    expect_saved
    cmp "$work/before" "$data/settings.dat.damaged" || fail "the damaged file is not kept"
}

DamagedXmlSettings() {
    mkdir "$data"
    printf '<?xml version="1.0"?>\n<WzUserDefaultRoot><WzKM' >"$data/WzUserDefault.xml"
    play "$game"
    quit_having_said "error: .*$data/WzUserDefault.xml .*damaged.*"
    expect_saved
}

ReadOnlyDataFolder() {
    local as_any_user=()
    [ "$(id -u)" -ne 0 ] || as_any_user=(setpriv --bounding-set=-dac_override --inh-caps=-all)
    mkdir -m 555 "$data"
    play "${as_any_user[@]}" "$game"
    quit_having_said "error: .*cannot be saved in $data/: Permission denied"
}

# Files can be made but take no bytes, as on a full disk. What was saved before must outlast that.
FullDataFolder() {
    mkdir "$data"
    echo '<WzUserDefaultRoot/>' >"$data/WzUserDefault.xml"
    echo 'quilldale-settings 1 00000000' >"$data/settings.dat"
    cp -r "$data" "$work/before"
    trap '' XFSZ
    play env MESA_SHADER_CACHE_DISABLE=true prlimit --fsize=0 "$game"
    quit_having_said "error: .*cannot be saved in $data/: File too large"
    diff -r "$work/before" "$data" || fail "the saved data has changed"
}

NoSoundDevice() {
    play env SDL_AUDIODRIVER=alsa AUDIODEV=no_such_device "$game"
    quit_having_said "error: there is no sound device.*"
}

NoAssets() {
    cp "$game" "$work/lonely"
    refuses "error: Quilldale cannot find its pictures and sounds in $work/assets/.*" "$work/lonely"
}

NoDisplay() {
    refuses "error: Quilldale has no display.*" env -u DISPLAY -u XDG_RUNTIME_DIR "$game"
}

# Started as a desktop would start it: by its entry, from another folder.
Installed() {
    local prefix="$work/my games"
    local entry=$prefix/share/applications/quilldale.desktop
    cmake --install "$(dirname "$game")" --prefix "$prefix" >"$work/log"
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    [ -s "$prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png" ] ||
        fail "the entry's icon is not installed"
    diff -r "$(dirname "$game")/assets/" "$prefix/share/quilldale/assets/" || fail "assets differ"

    play "$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")"
    [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/quilldale" ] || fail "another game was started"
    quit_having_said
}

"$1"
