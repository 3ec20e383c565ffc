#!/usr/bin/env bash
# The game in a real window under Xvfb: it starts and presents, a second copy
# ends at once, it minimises when it loses the focus (the desktop mode comes
# back), it is restored (640 x 480 again), and it ends when the test ends it.
# A screenshot of its first frame matches the headless runner's picture of the
# same frame.
set -euo pipefail
build=$1
work=$(mktemp -d)
xvfb_pid=""; game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- trace:"; cat "$work/trace.log" 2>/dev/null || true; exit 1; }

# wait_for FILE PATTERN SECONDS
wait_for() {
  local deadline=$((SECONDS + $3))
  until grep -q -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.02
  done
}

for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then export DISPLAY=":$n"; break; fi
  xvfb_pid=""
done
[ -n "$xvfb_pid" ] || fail "no Xvfb display could be started"

export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" VORQUILL_TRACE=1
cp -r "$build/vqdat" "$work/"
cd "$work"
"$build/vorquill" 2>"$work/trace.log" &
game_pid=$!

wait_for trace.log "present 1$" 10 || fail "the game presented nothing"
window=$(xdotool search --name '^Vorquill$' | head -n 1)
[ -n "$window" ] || fail "no window named Vorquill"
"$build/xgrab" shot "$window" shot.png || fail "cannot take a screenshot"
grep -q "present 2$" trace.log && fail "the screenshot came too late (the second frame was already shown)"
"$build/vorquill-headless" --workdir "$work" --seed 1 --until 1.5 --snap 1.5=runner.png >/dev/null
cmp -s shot.png runner.png || fail "the screenshot differs from the runner's picture of the same frame"

# A second copy ends at once and leaves the first alone.
timeout 10 "$build/vorquill" 2>second.log || fail "the second copy did not end cleanly"
grep -q display second.log && fail "the second copy touched the display"
kill -0 "$game_pid" || fail "the first copy ended"

# Another window takes the focus: the game minimises and gives the desktop back.
"$build/xgrab" unfocus
wait_for trace.log "display 1024x768" 5 || fail "the game did not give the desktop back when it lost the focus"
# The player brings it back: 640 x 480 again.
"$build/xgrab" focus "$window"
deadline=$((SECONDS + 5))
until sed -n '/display 1024x768/,$p' trace.log | grep -q "display 640x480"; do
  [ $SECONDS -ge $deadline ] && fail "the game did not come back to 640 x 480"
  sleep 0.02
done

kill -TERM "$game_pid"
for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.02; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end when asked"
wait "$game_pid" || true
game_pid=""
grep -q "exit terminated" trace.log || fail "the game did not end its own way"
echo "PASS"
