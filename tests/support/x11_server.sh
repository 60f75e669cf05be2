#!/usr/bin/env bash
# Runs a command against a private Xvfb that picks a free display number itself (-displayfd): tests
# started together never race for one number, and the server has exited before this script does,
# so the next test cannot meet a server still shutting down. Only clients holding the cookie get in.
# Usage: x11_server.sh COMMAND [ARGUMENT...]
set -u
dir=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# The server takes every cookie in its file, whatever display an entry names; clients look theirs
# up by display number, which is only known once the server runs.
cookie=$(mcookie)
touch "$dir/auth"
xauth -q -f "$dir/auth" add :0 . "$cookie"
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$dir/auth" -screen 0 1280x1024x24 \
  3>"$dir/display" 2>"$dir/log" &
server=$!
exec 4<"$dir/display"
display=""
read -r -t 60 display <&4
exec 4<&-
if [ -z "$display" ]; then
  echo "FAIL: the X server did not start:"
  cat "$dir/log"
  exit 1
fi
xauth -q -f "$dir/auth" add ":$display" . "$cookie"

DISPLAY=":$display" XAUTHORITY="$dir/auth" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$dir/log" ]; then
  echo "the X server said:"
  cat "$dir/log"
fi
exit "$status"
