#!/usr/bin/env bash
# The runner's --dump: a dump for every time the run reaches, an error for a
# time it does not, and a usage error for a malformed value.
set -u
runner=$1
workdir=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$runner" --workdir "$workdir" --seed 3 --until 2 --dump 1="$out/early.json" --dump 0.5="$out/first.json" \
    --dump 9="$out/late.json" >"$out/stdout" 2>"$out/stderr"
[[ $? == 1 ]] || fail "a dump past the end should make the run fail"
grep -q "the run ended before 9 s for $out/late.json" "$out/stderr" || fail "no message for the late dump"
[[ -e $out/late.json ]] && fail "a dump that was never reached was written"
for f in early first; do
    [[ -s $out/$f.json ]] || fail "$f.json is missing"
    grep -q '"DifficultyBonus": 0' "$out/$f.json" || fail "$f.json has no bonus"
    [[ $(grep -c '"000000000000000000000000000000000000"' "$out/$f.json") == 25 ]] || fail "$f.json's arena"
    grep -q GameSeconds "$out/$f.json" && fail "$f.json shows a loop that does not run"
done

"$runner" --workdir "$workdir" --seed 3 --until 1 --dump 1="$out/at-end.json" >/dev/null 2>&1 ||
    fail "a dump at the end of the run should be written"
[[ -s $out/at-end.json ]] || fail "at-end.json is missing"

for bad in "1" "=x.json" "1=" "one=x.json"; do
    "$runner" --workdir "$workdir" --seed 3 --until 1 --dump "$bad" >/dev/null 2>"$out/stderr"
    [[ $? == 2 ]] || fail "--dump $bad should be a usage error"
    grep -q -- "--dump takes SECONDS=FILE.json" "$out/stderr" || fail "no usage message for --dump $bad"
done
echo "ok"
