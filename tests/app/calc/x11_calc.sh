#!/usr/bin/env bash
# Works the calculator of the real program on a real X server without a window manager, as a user
# with the keyboard: Tools > Calculator opened with Alt+T and Return, a sum typed, its display
# copied with Ctrl+A and Ctrl+C and pasted into the document, which Ctrl+S saves.
# Usage (under an X server, as tests/support/x11_server.sh gives): x11_calc.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
: >"$work/result.txt"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$program" "$work/result.txt" &
pid=$!

. "$(dirname "$0")/../../support/x11_wait.sh"

wait_window '^result\.txt$'
editor=$window
wait_focus "$editor"
xdotool key alt+t
# The menu shows as a second window of the program's (not always named yet); Return before then
# would reach the editor.
for _ in $(seq 300); do
  [ "$(xdotool search --onlyvisible --class zarorevad 2>/dev/null | wc -l)" -gt 1 ] && break
  sleep 0.1
done
xdotool key Return
wait_window '^Calculator$'
wait_focus "$window"

# The keyboard's "." is no decimal point: 125 + 7, times 2.
xdotool type --delay 50 '12.5+7*2+'
xdotool key ctrl+a ctrl+c
xdotool windowfocus --sync "$editor"
xdotool key ctrl+v ctrl+s

wait_file "$work/result.txt" "264" "the calculator showed 264"
