#!/usr/bin/env bash
# Every test carries exactly one label, and a known one, so that each part of
# the suite (ctest -L unit, -L fuzz, ...) can run alone and together they run
# every test.
#   test_labels_test.sh BUILD LABEL...
set -euo pipefail
build=$1
shift
known=" $* "
# ctest -N -V prints each test's labels on one line ("Labels: a b", none for a
# test without labels) before the line with its number and name.
bad=$(ctest --test-dir "$build" -N -V | awk -v known="$known" '
  /^Labels: / { labels = substr($0, 9) }
  /^ *Test +#[0-9]+: / {
    n = split(labels, each, " ")
    if (n != 1 || index(known, " " each[1] " ") == 0) printf "%s: [%s]\n", $3, labels
    labels = ""
    seen = 1
  }
  END { if (!seen) print "(no test listed: is this a configured build folder?)" }')
if [[ -n $bad ]]; then
  echo "FAIL: each test needs exactly one label of:$known; these have none, several or another (in brackets):"
  echo "$bad"
  exit 1
fi
echo "PASS"
