#!/usr/bin/env bash
# Copy and paste through the X server's clipboard, between two running copies of the real
# program: a line holding bytes that are not UTF-8 arrives byte for byte.
# Usage (under an X server, as tests/support/x11_server.sh gives): x11_clipboard.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
printf 'caf\xe9 na\xefve\nsecond\n' >"$work/from.txt"
printf 'to:' >"$work/to.txt"

. "$(dirname "$0")/../support/x11_wait.sh"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state1" "$program" "$work/from.txt" &
pids+=($!)
wait_window '^from\.txt$'
wait_focus "$window"
xdotool key ctrl+Home shift+End ctrl+c

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state2" "$program" "$work/to.txt" &
pids+=($!)
wait_window '^to\.txt$'
wait_focus "$window"
xdotool key ctrl+End ctrl+v ctrl+s

wait_file "$work/to.txt" "$(printf 'to:caf\xe9 na\xefve')" "the copied bytes pasted in the other program"
