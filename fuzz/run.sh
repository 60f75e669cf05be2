#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a set number of seconds, starting from a copy
# of its seed corpus so that the committed seeds stay as they are.
set -euo pipefail
build_dir=$1
seconds=$2
status=0
while IFS='|' read -r name corpus; do
  [ -n "$name" ] || continue
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/
  echo "== $name for ${seconds}s"
  "$build_dir/fuzz/"*/"$name" -max_total_time="$seconds" -print_final_stats=1 "$work" || status=1
  rm -rf "$work"
done < "$build_dir/fuzzers.txt"
exit $status
