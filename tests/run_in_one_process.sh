#!/usr/bin/env bash
# Runs all the tests of one test program in a single process, twice over in a
# shuffled order (the same order on every run), with a temporary folder of its
# own: they must pass whatever ran before them, and leave that folder empty.
set -euo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp "$program" --gtest_shuffle --gtest_random_seed=7 --gtest_repeat=2 --gtest_brief=1
left=$(cd "$tmp" && find . -mindepth 1 | head -20)
if [[ -n $left ]]; then
  echo "FAIL: the tests left these in the temporary folder:"
  echo "$left"
  exit 1
fi
