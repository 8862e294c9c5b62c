#!/usr/bin/env bash
# Runs a command on an X server of its own. Unlike xvfb-run, several may start at the same moment.
set -euo pipefail
exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server"' EXIT
read -r -u "$announcement" number || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
