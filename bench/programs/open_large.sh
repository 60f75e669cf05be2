#!/usr/bin/env bash
# Opening a 200 MB, 4-million-line file until the window has painted it and is idle, beside vim
# reading the same file in the same run; peak memory against the file's size.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/app_timing.bash"
bench_need vim vim bc bc xdpyinfo x11-utils
bench_start_display

data="$build_dir/bench-data"
file="$data/large_4m_lines.txt"
mkdir -p "$data"
if [ ! -f "$file" ]; then
    # 4,000,000 lines of 50 bytes each: 200 MB.
    awk 'BEGIN { for (i = 1; i <= 4000000; i++) printf "%010d the quick brown fox jumps over it\n", i }' \
        >"$file"
fi
size_kb=$(( $(stat -c %s "$file") / 1024 ))

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config
exe="$build_dir/zarorevad"
cat "$file" >/dev/null

declare -a ours ours_kb vims
for _ in $(seq "$runs"); do
    read -r s kb < <(bench_time "$exe" --quit-when-ready "$file")
    ours+=("$s"); ours_kb+=("$kb")
    read -r v _ < <(bench_time vim -u NONE -es -c q "$file")
    vims+=("$v")
done
rm -rf "$home"
o=$(printf '%s\n' "${ours[@]}" | bench_median)
okb=$(printf '%s\n' "${ours_kb[@]}" | bench_median)
v=$(printf '%s\n' "${vims[@]}" | bench_median)

printf 'open 200 MB / 4M lines (median of %d)   seconds   peak MB\n' "$runs"
printf '  zarorevad --quit-when-ready          %7.3f   %7.1f\n' "$o" "$(echo "$okb / 1024" | bc -l)"
printf '  vim -u NONE -es -c q                 %7.3f\n' "$v"
printf '  ratio zarorevad/vim %.2f (goal: at most 1); peak memory %.2f x file size (goal: at most 2)\n' \
    "$(echo "$o / $v" | bc -l)" "$(echo "$okb / $size_kb" | bc -l)"
