#!/usr/bin/env bash
# Keys typed on while the compiler runs reach the "Compiling..." notice, and neither a space nor
# Return may stop the compiler unasked. The compiler waits for this script's word; once it has
# it and ends, Run starts the program, which leaves a file behind.
# Usage (under an X server, as tests/support/x11_server.sh gives): x11_compile.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
pid=""
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config"
# The shipped settings, with the C++ commands replaced.
grep -v '^lang\.CPP\.\(SaveOnCompile\|usercompile\|userrun\)=' \
  "$(dirname "$0")/../data/settings/expected_defaults.cfg" >"$work/config/dideduravir.cfg"
cat >>"$work/config/dideduravir.cfg" <<CONFIG
lang.CPP.SaveOnCompile=TRUE
lang.CPP.usercompile=sh -c 'echo started; while [ ! -e "\$0.go" ]; do sleep 0.05; done' %1
lang.CPP.userrun=sh -c 'echo ran > "\$0.ran"' %1
CONFIG
printf 'int main() {}\n' >"$work/x.cpp"

. "$(dirname "$0")/../support/x11_wait.sh"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$program" "$work/x.cpp" &
pid=$!
wait_window '^x\.cpp$'
wait_focus "$window"
xdotool key F9
wait_window '^Compiling\.\.\.$'
wait_focus "$window"
xdotool type 'a b'
xdotool key Return space
touch "$work/x.cpp.go"
wait_file "$work/x.ran" "ran" "the compiler ran to its end and the program started"
