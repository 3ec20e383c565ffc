#!/usr/bin/env bash
# Runs one fuzz target of the fuzz build that scripts/build.sh makes (it does
# not build anything itself):
#   run_fuzz.sh TARGET FOLDER [libFuzzer arguments, e.g. -max_total_time=20]
# TARGET is text, save_file, version_reply or score_table (the program
# TARGET_fuzz); FOLDER is the fuzz build. Each target's corpus lives there and
# grows from run to run: the text engine's starts from seeds/ here, another
# target's from TARGET_seeds/ when there is one, and the save file's from a
# file of a first run's defaults and the same with a long old tail (its inputs
# go up to 256 KiB, so that saving copies tails of several of its 64 KiB
# pieces). The version replies and the world tables also start from replies of
# a real server's sizes that fuzz_seeds writes (replies over many blocks, full
# 8 KiB blocks, a full table), and their inputs may take any length up to
# their largest from the start (-len_control=0): the version replies' up to
# 64 KiB, several full blocks; the world tables' a whole block of 8192 bytes
# with the name and score to mark. Findings are written there too.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
target=$1
binary="$2/${target}_fuzz"
shift 2
if [[ ! -x $binary ]]; then
  echo "the fuzz target is not built: $binary (scripts/build.sh builds it)" >&2
  exit 1
fi
out=$(cd "$(dirname "$binary")" && pwd)  # absolute: the save file's target works in a folder of its own
binary="$out/${target}_fuzz"
corpus="$out/$target-corpus"
mkdir -p "$corpus"
max_len=4096
more=()
if [[ $target == save_file ]]; then
  # The seed: the 288 bytes of a first run's save (version 210, both styles 1,
  # both key sets, ten "NYRAX SOFTWARE" with 0 points, the check on).
  seed="$corpus/defaults"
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
  long="$corpus/defaults-long-tail"
  if [[ ! -e $long ]]; then
    { cat "$seed"; head -c 150000 < <(yes 'OLD TAIL'); } >"$long"
  fi
  max_len=262144
else
  seeds=$here/${target}_seeds
  [[ $target == text ]] && seeds=$here/seeds
  [[ -d $seeds ]] && { cp -n "$seeds"/* "$corpus/" 2>/dev/null || true; }
fi
if [[ $target == version_reply || $target == score_table ]]; then
  "$out/fuzz_seeds" "$target" "$corpus"
  max_len=$([[ $target == version_reply ]] && echo 65536 || echo 8300)
  more=(-len_control=0)
fi
# Arguments given later win over these.
exec "$binary" -timeout=10 -max_len=$max_len "${more[@]}" -print_final_stats=1 -artifact_prefix="$out/" "$@" "$corpus"
