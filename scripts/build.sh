#!/usr/bin/env bash
# Builds into build/ with warnings as errors, the fuzz targets with clang into
# build/fuzz (a tree of its own, tests/fuzz/CMakeLists.txt), and the whole tree
# once more with clang into build/clang, for clang's warnings (nothing runs
# from there).
#   build.sh [--game] [CMAKE OPTIONS...]
# --game builds only the game and its data folder. A tree is configured only
# when it is not configured yet or when options are given; after that CMake
# notices changes to its own files by itself, so a build with nothing changed
# is a quick no-op.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [[ ${1:-} == --game ]]; then
  targets=(--target vorquill)
  shift
fi

# configured BUILD: the tree has been configured, with warnings as errors
configured() { [[ -f $1/build.ninja ]] && grep -q '^VORQUILL_WERROR:BOOL=ON$' "$1/CMakeCache.txt"; }

if [[ $# -gt 0 ]] || ! configured "$root/build"; then
  cmake -S "$root" -B "$root/build" -G Ninja -DVORQUILL_WERROR=ON "$@" >/dev/null
fi
cmake --build "$root/build" "${targets[@]}"

if [[ ${#targets[@]} -eq 0 ]] && command -v clang++ >/dev/null; then
  if ! configured "$root/build/fuzz"; then
    cmake -S "$root/tests/fuzz" -B "$root/build/fuzz" -G Ninja -DVORQUILL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  fi
  cmake --build "$root/build/fuzz"
  if ! configured "$root/build/clang"; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/clang" -G Ninja -DVORQUILL_WERROR=ON >/dev/null
  fi
  cmake --build "$root/build/clang"
fi
