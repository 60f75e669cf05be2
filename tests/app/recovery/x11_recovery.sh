#!/usr/bin/env bash
# The real program on a real X server: text typed into a file, the program killed with SIGKILL,
# started again; "Yes" to the recovery question brings the typed text back, the file on disk is
# untouched until Ctrl+S, and the clean save leaves no journal behind.
# Usage (under an X server, as tests/support/x11_server.sh gives): x11_recovery.sh PROGRAM [SCREENSHOT]
set -u
program=$1
shot=${2:-}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
printf 'int x;\n' >"$work/typed.cpp"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"

. "$(dirname "$0")/../../support/x11_wait.sh"

"$program" "$work/typed.cpp" &
pid=$!
wait_window '^typed\.cpp$'
wait_focus "$window"
xdotool key ctrl+End
xdotool type --delay 20 'y = 1;'
xdotool key Return
xdotool type --delay 20 'z;'
# The journal is written about a second after the last edit.
sleep 3
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=""
[ "$(cat "$work/typed.cpp")" = "int x;" ] || { echo "FAIL: the file changed before the kill"; exit 1; }

"$program" "$work/typed.cpp" &
pid=$!
wait_window '^Recover unsaved changes\?$'
[ -n "$shot" ] && import -window root "$shot"
wait_focus "$window"
xdotool key Return
# Keys sent while the question still has the focus would reach it, not the editor.
wait_unmapped '^Recover unsaved changes\?$'
wait_window '^typed\.cpp'
wait_focus "$window"
# Recovered, marked modified, and not written until the user saves.
[ "$(cat "$work/typed.cpp")" = "int x;" ] || { echo "FAIL: recovery wrote the file"; exit 1; }
xdotool key ctrl+s

expected=$(printf 'int x;\ny = 1;\nz;')
for _ in $(seq 200); do
  if [ "$(cat "$work/typed.cpp")" = "$expected" ]; then
    left=$(find "$work/state" -type f 2>/dev/null | wc -l)
    [ "$left" -eq 0 ] || { echo "FAIL: $left journal file(s) left after the save"; exit 1; }
    echo "typed text recovered after SIGKILL and saved with Ctrl+S"
    exit 0
  fi
  sleep 0.1
done
echo "FAIL: the file holds:"
cat "$work/typed.cpp"
# What the program showed and kept, to tell a lost key from an unanswered or wrong answer.
echo; echo "windows:"
xdotool search --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done
echo "journal files:"
find "$work/state" -type f 2>/dev/null
exit 1
