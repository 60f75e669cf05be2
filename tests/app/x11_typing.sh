#!/usr/bin/env bash
# Types into the real program on a real X server without a window manager, as xdotool does for a
# user: text typed into a freshly opened file and Ctrl+S must reach the file on disk.
# Usage (under an X server, as tests/support/x11_server.sh gives): x11_typing.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
printf 'int x;\n' >"$work/typed.cpp"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$program" "$work/typed.cpp" &
pid=$!

. "$(dirname "$0")/../support/x11_wait.sh"

# No wait for the focus: keys typed as soon as the window shows must reach the file.
wait_window '^typed\.cpp$'

xdotool key ctrl+End
xdotool type --delay 20 'y;'
xdotool key ctrl+s

expected=$(printf 'int x;\ny;')
for _ in $(seq 200); do
  [ "$(cat "$work/typed.cpp")" = "$expected" ] && { echo "typed text saved with Ctrl+S"; exit 0; }
  sleep 0.1
done
echo "FAIL: the file holds:"
cat "$work/typed.cpp"
exit 1
