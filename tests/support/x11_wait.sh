# Waits for the X server's view of the program, for scripts that drive it with xdotool. Without a
# window manager the program gives itself the focus some time after its window shows, and keys
# sent before then reach another window.
# Each function gives up after 30 s with a FAIL line and exit 1.

# Sets $window to the first window whose name matches $1.
wait_window() {
  for _ in $(seq 300); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "FAIL: no window named $1"
  exit 1
}

wait_focus() {
  for _ in $(seq 300); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: window $1 never got the focus"
  exit 1
}

wait_unmapped() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "FAIL: window $1 still shown"
  exit 1
}

# Waits until the file $1 holds $2; $3 says what that shows.
wait_file() {
  for _ in $(seq 200); do
    [ "$(cat "$1" 2>/dev/null)" = "$2" ] && { echo "$3"; return 0; }
    sleep 0.1
  done
  echo "FAIL: $3: no; $1 holds:"
  cat "$1"
  exit 1
}
