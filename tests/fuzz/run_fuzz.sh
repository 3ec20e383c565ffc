#!/usr/bin/env bash
# Builds the text engine's fuzz target with clang into the folder given first
# and runs it with the remaining libFuzzer arguments (e.g. -max_total_time=20).
# The corpus lives in that folder and grows from run to run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
shift
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" --target text_fuzz
mkdir -p "$out/corpus"
cp -n "$here"/seeds/* "$out/corpus/" 2>/dev/null || true
cd "$out"
exec ./text_fuzz -timeout=10 -max_len=4096 -print_final_stats=1 "$@" corpus
