#!/usr/bin/env bash
# Builds the game, its tools and its tests with the address, undefined-behaviour
# and leak sanitizers into build/san (a tree of its own, GCC, warnings as
# errors) and runs every test there through CTest; any finding fails the test
# that met it. Installs what is missing first, like test.sh.
#   sanitize.sh [CTEST OPTIONS...]
# The few leaks of the libraries below the game that it cannot free are named
# in scripts/lsan_suppressions.txt. The fuzz targets are not run here: they are
# always built with the address and undefined-behaviour sanitizers (and
# libFuzzer's leak check), and the plain test run (test.sh) runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

# The libraries are built without frame pointers: the slower unwinder follows
# their frames back to the game's routine that called them, which a
# suppression names.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan_suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

tree="$root/build/san"
if [[ ! -f $tree/build.ninja ]]; then
  cmake -S "$root" -B "$tree" -G Ninja -DVORQUILL_WERROR=ON -DVORQUILL_SANITIZE=ON -DVORQUILL_BENCH=OFF >/dev/null
fi
cmake --build "$tree"
cd "$tree"
ctest --output-on-failure -j "$(nproc)" "$@"
