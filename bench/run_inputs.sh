#!/usr/bin/env bash
# Runs one build of the host on every example and test input, each in its own folder
# under OUT, so that the outputs of two builds can be compared file by file.
# usage: run_inputs.sh QUARN OUT
set -eu
quarn=$(realpath "$1")
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
cd "$root"
find examples tests/data -name '*.dat' | sort | while read -r input; do
    dir="$out/$(dirname "$input")/$(basename "$input" .dat)"
    mkdir -p "$dir/comma"
    "$quarn" -o "$dir" "$input" >/dev/null 2>&1 || true
    "$quarn" --comma -o "$dir/comma" "$input" >/dev/null 2>&1 || true
done
