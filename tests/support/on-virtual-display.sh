#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb with Mesa's software OpenGL), then
# stops the server and returns the command's status. The server picks a free display number
# itself (-displayfd), so any number of these run side by side, unlike `xvfb-run -a`, whose
# choice of a number races with a second one started at the same moment.
# A test program asked only to list its tests needs no display: it runs as it is.
set -uo pipefail

if [ "$#" -eq 2 ] && [ "$2" = "--gtest_list_tests" ]; then
    exec "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
if ! read -r -t 30 number <"$scratch/display"; then
    echo "on-virtual-display: the X server did not start:" >&2
    cat "$scratch/server.log" >&2
    kill "$server" 2>/dev/null
    exit 1
fi

# In the sanitized build, no leak check: Mesa's driver leaks at exit from a library already
# unloaded by then, which no suppression can name. Every other check stays.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit "$status"
