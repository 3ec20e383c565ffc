#!/usr/bin/env bash
# Builds a fuzz target with clang into the folder given first and runs it with
# the remaining libFuzzer arguments (e.g. -max_total_time=20). The target is
# the text engine's (text_fuzz, seeds in seeds/) unless VQ_FUZZ_TARGET names
# another (score_table_fuzz, seeds in score_table_seeds/). The corpus lives in
# that folder and grows from run to run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
target=${VQ_FUZZ_TARGET:-text_fuzz}
seeds=$here/seeds
max_len=4096
if [[ $target != text_fuzz ]]; then
  seeds=$here/${target%_fuzz}_seeds
  max_len=8300  # a reply block of up to 8192 bytes and the name and score to mark
fi
out=$1
shift
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" --target "$target"
mkdir -p "$out/corpus"
cp -n "$seeds"/* "$out/corpus/" 2>/dev/null || true
cd "$out"
exec "./$target" -timeout=10 -max_len=$max_len -print_final_stats=1 "$@" corpus
