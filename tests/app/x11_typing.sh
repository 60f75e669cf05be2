#!/usr/bin/env bash
# Types into the real program on a real X server without a window manager, as xdotool does for a
# user: text typed into a freshly opened file and Ctrl+S must reach the file on disk; and once a
# dialog has come and gone, the window's shortcuts work again (nobody else gives it the focus).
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

wait_file "$work/typed.cpp" "$(printf 'int x;\ny;')" "typed text saved with Ctrl+S"

main=$window
wait_focus "$main"
xdotool key ctrl+g
wait_window '^Goto Line\.\.\.$'
dialog=$window
wait_focus "$dialog"
xdotool type '1'
xdotool key Return
wait_unmapped '^Goto Line\.\.\.$'
wait_focus "$main"
xdotool type --delay 20 'z'
xdotool key ctrl+s
wait_file "$work/typed.cpp" "$(printf 'zint x;\ny;')" \
  "text typed after the go-to-line dialog saved with Ctrl+S"
