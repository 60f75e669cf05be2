# Shared by the whole-program timings of the editor: one Xvfb display for all runs, packages
# that only the benchmarks need, and small timing helpers. Sourced, not run.

# Installs the Debian packages named when their command is missing (benchmarks only).
bench_need() { # command package [command package ...]
    local missing=()
    while [ $# -ge 2 ]; do
        command -v "$1" >/dev/null 2>&1 || missing+=("$2")
        shift 2
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing for the benchmarks: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Starts a private Xvfb display and exports DISPLAY; stopped when the script exits.
bench_start_display() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    BENCH_XVFB_PID=$!
    export DISPLAY=":$n"
    trap 'kill $BENCH_XVFB_PID 2>/dev/null' EXIT
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb did not start" >&2
    return 1
}

# Wall seconds and peak resident kilobytes of one command: prints "seconds kb".
bench_time() {
    local out
    out=$(mktemp)
    /usr/bin/time -f '%e %M' -o "$out" "$@" >/dev/null 2>&1
    cat "$out"
    rm -f "$out"
}

# The median of the numbers on standard input.
bench_median() { sort -g | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]}'; }

# Waits until process P_PID maps a visible window (xdotool's own --sync polls only twice a second).
bench_wait_window() { # pid
    local i
    for i in $(seq 6000); do
        xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
        kill -0 "$1" 2>/dev/null || { echo "process $1 ended without a window" >&2; return 1; }
        sleep 0.005
    done
    return 1
}

# Seconds from starting a program until it maps a visible window; the program is then ended.
bench_first_window() { # command...
    local t0 t1 pid
    t0=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    bench_wait_window "$pid"
    t1=$(date +%s.%N)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    echo "$t1 - $t0" | bc -l
}

# Peak resident kilobytes of a program left running until it maps its window.
bench_first_window_kb() { # command...
    local pid kb
    "$@" >/dev/null 2>&1 &
    pid=$!
    bench_wait_window "$pid"
    kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    echo "$kb"
}
