#!/usr/bin/env bash
# Saving a 200 MB, 4-million-line document (File/Save, through the safe save) beside cp + sync
# of the same file. The editor is driven through its keyboard shortcut; the save is over when
# the file on disk has been replaced.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/app_timing.bash"
bench_need bc bc xdpyinfo x11-utils
bench_start_display

data="$build_dir/bench-data"
src="$data/large_4m_lines.txt"
mkdir -p "$data"
if [ ! -f "$src" ]; then
    awk 'BEGIN { for (i = 1; i <= 4000000; i++) printf "%010d the quick brown fox jumps over it\n", i }' \
        >"$src"
fi
file="$data/save_target.txt"
cp "$src" "$file"
sync

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config
exe="$build_dir/zarorevad"

# Seconds until the file's change time moves past P_BEFORE.
wait_replaced() { # before
    while [ "$(stat -c %Z.%z "$file")" = "$1" ]; do sleep 0.005; done
}

"$exe" "$file" >/dev/null 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --name "^save_target.txt" | head -n 1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
# A typed letter taken back again: the document is modified, its bytes as on disk.
xdotool key --window "$win" x BackSpace
sleep 1

declare -a ours cps
for _ in $(seq "$runs"); do
    before=$(stat -c %Z.%z "$file")
    t0=$(date +%s.%N)
    xdotool key --window "$win" ctrl+s
    wait_replaced "$before"
    t1=$(date +%s.%N)
    ours+=("$(echo "$t1 - $t0" | bc -l)")
    cmp -s "$src" "$file" || { echo "saved file differs from the original" >&2; exit 1; }
    # Modified again for the next round.
    xdotool key --window "$win" x BackSpace
    sleep 0.5
    read -r c _ < <(bench_time sh -c "cp '$src' '$data/cp_target.txt' && sync")
    cps+=("$c")
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
rm -rf "$home" "$data/cp_target.txt" "$file"
o=$(printf '%s\n' "${ours[@]}" | bench_median)
c=$(printf '%s\n' "${cps[@]}" | bench_median)
printf 'save 200 MB / 4M lines (median of %d)   seconds\n' "$runs"
printf '  zarorevad File/Save                  %7.3f\n' "$o"
printf '  cp + sync                            %7.3f\n' "$c"
printf '  ratio %.2f (goal: at most 2)\n' "$(echo "$o / $c" | bc -l)"
