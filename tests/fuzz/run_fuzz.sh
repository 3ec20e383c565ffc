#!/usr/bin/env bash
# Builds a fuzz target of this folder's project with clang into the folder
# given first and runs it with the remaining libFuzzer arguments (e.g.
# -max_total_time=20). The target is named second (default text_fuzz, whose
# corpus starts from seeds/; another target's from NAME_seeds/ when there is
# one, score_table_seeds/ for score_table_fuzz); the corpus lives in that
# folder and grows from run to run.
#   run_fuzz.sh OUT [TARGET] [LIBFUZZER ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
shift
target=text_fuzz
if [[ $# -gt 0 && $1 != -* ]]; then
  target=$1
  shift
fi
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" --target "$target"
corpus=corpus
[[ $target == text_fuzz ]] || corpus=corpus-$target
mkdir -p "$out/$corpus"
seeds=$here/seeds
[[ $target == text_fuzz ]] || seeds=$here/${target%_fuzz}_seeds
[[ -d $seeds ]] && { cp -n "$seeds"/* "$out/$corpus/" 2>/dev/null || true; }
cd "$out"
exec "./$target" -timeout=10 -max_len=4096 -print_final_stats=1 "$@" "$corpus"
