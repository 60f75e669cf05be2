#!/usr/bin/env bash
# Works the calculator of the real program on a real X server without a window manager, as a user
# with the keyboard: Tools > Calculator opened with Alt+T and Return, a sum typed, its display
# copied with Ctrl+A and Ctrl+C and pasted into the document, which Ctrl+S saves.
# Usage (inside xvfb-run): x11_calc.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
: >"$work/result.txt"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$program" "$work/result.txt" &
pid=$!

wait_for_window() {
  local found=""
  for _ in $(seq 300); do
    found=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

editor=$(wait_for_window '^result\.txt$')
[ -n "$editor" ] || { echo "FAIL: no window named result.txt"; exit 1; }

xdotool key alt+t Return
calc=$(wait_for_window '^Calculator$')
[ -n "$calc" ] || { echo "FAIL: Tools > Calculator opened no window named Calculator"; exit 1; }

# The keyboard's "." is no decimal point: 125 + 7, times 2.
xdotool type --delay 50 '12.5+7*2+'
xdotool key ctrl+a ctrl+c
xdotool windowfocus --sync "$editor"
xdotool key ctrl+v ctrl+s

for _ in $(seq 200); do
  [ "$(cat "$work/result.txt")" = "264" ] && { echo "the calculator showed 264"; exit 0; }
  sleep 0.1
done
echo "FAIL: the document holds:"
cat "$work/result.txt"
exit 1
