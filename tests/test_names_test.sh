#!/usr/bin/env bash
# Every test's name is short enough that ctest's lines keep to about 100
# characters: ctest pads each name with dots to the longest one, so a single
# long name widens every line.
#   test_names_test.sh BUILD
set -euo pipefail
limit=58
long=$(ctest --test-dir "$1" -N | sed -nE 's/^ *Test +#[0-9]+: //p' | awk -v limit=$limit 'length($0) > limit')
if [[ -n $long ]]; then
  echo "FAIL: test names longer than $limit characters:"
  echo "$long"
  exit 1
fi
echo "PASS"
