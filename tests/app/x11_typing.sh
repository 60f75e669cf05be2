#!/usr/bin/env bash
# Types into the real program on a real X server without a window manager, as xdotool does for a
# user: text typed into a freshly opened file and Ctrl+S must reach the file on disk; and once a
# dialog has come and gone, the window's shortcuts work again (nobody else gives it the focus),
# also after a message box asked from a dialog.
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

# A message box asked from a dialog gives the focus back to that dialog, and a dialog closed by
# a click gives it back to the main window.
xdotool key ctrl+h
wait_window '^Search-N-Replace$'
dialog=$window
wait_focus "$dialog"
xdotool type 'int'
# "Replace all", then the box that counts the replacements.
xdotool mousemove --window "$dialog" 274 77 click 1
for _ in $(seq 300); do
  focus=$(xdotool getwindowfocus)
  [ "$focus" != "$dialog" ] && [ "$focus" != "$main" ] && break
  sleep 0.1
done
xdotool key Return
wait_focus "$dialog"
# "Cancel"
xdotool mousemove --window "$dialog" 274 105 click 1
wait_unmapped '^Search-N-Replace$'
wait_focus "$main"
xdotool key ctrl+s
wait_file "$work/typed.cpp" "$(printf 'z x;\ny;')" "the replacement saved with Ctrl+S after the dialog"
