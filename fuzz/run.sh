#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a set number of seconds, starting from a copy
# of its seed corpus so that the committed seeds stay as they are. Inputs that crash, leak or
# time out land in <build>/findings/; copy them into the target's corpus once fixed, so that
# ctest replays them.
set -euo pipefail
build_dir=$1
seconds=$2
findings="$build_dir/findings"
mkdir -p "$findings"
status=0
while IFS='|' read -r name corpus; do
  [ -n "$name" ] || continue
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/
  echo "== $name for ${seconds}s"
  "$build_dir/fuzz/"*/"$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work" || status=1
  rm -rf "$work"
done < "$build_dir/fuzzers.txt"
exit $status
