#!/usr/bin/env bash
# Start-up to a painted, idle, empty window under Xvfb: the editor's whole-process time (it exits
# at the first idle moment after painting) and peak memory, beside SciTE and Geany timed to
# their first mapped window in the same run.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
runs=${RUNS:-10}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/app_timing.bash"
bench_need scite scite geany geany bc bc xdpyinfo x11-utils
bench_start_display

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config
exe="$build_dir/zarorevad"

# Warm the file cache once for each program.
bench_time "$exe" --quit-when-ready >/dev/null
bench_first_window scite >/dev/null
bench_first_window geany -i -c "$home/geany" >/dev/null

declare -a ours ours_kb scite_s geany_s
for _ in $(seq "$runs"); do
    read -r s kb < <(bench_time "$exe" --quit-when-ready)
    ours+=("$s"); ours_kb+=("$kb")
    scite_s+=("$(bench_first_window scite)")
    geany_s+=("$(bench_first_window geany -i -c "$home/geany")")
done
o=$(printf '%s\n' "${ours[@]}" | bench_median)
okb=$(printf '%s\n' "${ours_kb[@]}" | bench_median)
sc=$(printf '%s\n' "${scite_s[@]}" | bench_median)
ge=$(printf '%s\n' "${geany_s[@]}" | bench_median)
sckb=$(bench_first_window_kb scite)
gekb=$(bench_first_window_kb geany -i -c "$home/geany")
rm -rf "$home"

printf 'startup (median of %d)    seconds   peak MB\n' "$runs"
printf '  zarorevad (to idle)    %7.3f   %7.1f\n' "$o" "$(echo "$okb / 1024" | bc -l)"
printf '  SciTE (first window)   %7.3f   %7.1f\n' "$sc" "$(echo "$sckb / 1024" | bc -l)"
printf '  Geany (first window)   %7.3f   %7.1f\n' "$ge" "$(echo "$gekb / 1024" | bc -l)"
printf '  ratio zarorevad/SciTE %.2f, zarorevad/Geany %.2f (goal: below 1; at most 60 MB)\n' \
    "$(echo "$o / $sc" | bc -l)" "$(echo "$o / $ge" | bc -l)"
