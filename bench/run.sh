#!/usr/bin/env bash
# Runs every Google Benchmark executable of a bench build, then the whole-program timings.
set -euo pipefail
build_dir=$1
while read -r name; do
  [ -n "$name" ] || continue
  exe=$(find "$build_dir/bench" -type f -name "$name" -perm -u+x | head -n 1)
  echo "== $name"
  "$exe" --benchmark_counters_tabular=true
done < "$build_dir/benches.txt"
for script in bench/programs/*.sh; do
  [ -f "$script" ] || continue
  echo "== $(basename "$script")"
  bash "$script" "$build_dir"
done
