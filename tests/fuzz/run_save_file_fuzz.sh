#!/usr/bin/env bash
# Builds the save file's fuzz target with clang (libFuzzer, ASan, UBSan) into
# the folder given first and runs it with the remaining libFuzzer arguments
# (e.g. -max_total_time=15). The corpus lives in that folder and grows from run
# to run; it starts from a file of the first run's defaults.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$1/corpus"
out=$(cd "$1" && pwd)  # absolute: the target works in a folder of its own
shift

sources=(
  "$here/save_file_fuzz.cpp"
  "$root/screens/save_file.cpp"
  "$root/screens/saved_data.cpp"
  "$root/screens/scoreboard.cpp"
  "$root/platform/files.cpp"
  "$root/platform/program_error.cpp"
)
binary="$out/save_file_fuzz"
if [[ ! -x $binary ]] || [[ -n $(find "${sources[@]}" "$root/screens" "$root/platform" "$root/support" \
    -name '*.h' -newer "$binary" -o -name '*.cpp' -newer "$binary" 2>/dev/null | head -1) ]]; then
  clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root" "${sources[@]}" -o "$binary"
fi

# The seed: the 288 bytes of a first run's save (version 210, both styles 1,
# both key sets, ten "NYRAX SOFTWARE" with 0 points, the check on).
seed="$out/corpus/defaults"
if [[ ! -e $seed ]]; then
  {
    printf '\xd2\x00\x01\x00\x01\x00'
    for key in 38 40 37 39 105 103 99 97 102 100 87 83 65 68 79 85 190 77 76 74; do
      printf "\\x$(printf %02x "$key")\\x00"
    done
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      printf '\x0e\x00NYRAX SOFTWARE\x00\x00\x00\x00\x00\x00\x00\x00'
    done
    printf '\x00\x00'
  } >"$seed"
fi

cd "$out"
exec ./save_file_fuzz -timeout=10 -max_len=1024 -print_final_stats=1 -artifact_prefix="$out/" "$@" "$out/corpus"
