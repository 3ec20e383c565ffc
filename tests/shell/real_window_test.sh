#!/usr/bin/env bash
# The game in a real window under Xvfb: it starts and presents, a second copy
# ends at once, it minimises when it loses the focus (the desktop mode comes
# back and the game stands still), it is restored (640 x 480 again, and it goes
# on), and it ends when the test ends it. A screenshot of its first frame
# matches the headless runner's picture of the same frame. Each way of ending
# gives its exit status: 3 for the second copy, 4 when ended from outside, 1
# after the "Error!" box (a game whose save folder is missing).
#
# The screen is 640 x 480, so the desktop and the game's page are the same
# size; the trace tells the switches apart by their order.
set -euo pipefail
build=$1
work=$(mktemp -d)
game_pid=""
source "$(dirname "$0")/xvfb_session.sh"
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- trace:"; grep -v " present " "$work/trace.log" 2>/dev/null || true; echo "presents: $(grep -c " present " "$work/trace.log")"; tail -3 "$work/trace.log"; exit 1; }

start_xvfb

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
status=0
timeout 10 "$build/vorquill" 2>second.log || status=$?
[ "$status" -eq 3 ] || fail "the second copy ended with status $status, not 3"
grep -q display second.log && fail "the second copy touched the display"
kill -0 "$game_pid" || fail "the first copy ended"

# Another window takes the focus: the game minimises, gives the desktop back
# (a third switch) and stands still.
[ "$(count '^[0-9.]* display')" -eq 2 ] || fail "expected two display switches at start"
"$build/xgrab" unfocus
wait_count '^[0-9.]* display' 3 5 || fail "the game did not give the desktop back when it lost the focus"
# The wait in progress (up to a second on the start-up screens) ends on time and
# its frame may still be shown; the next wait holds the game.
sleep 1.5
presents=$(count ' present ')
sleep 0.5
[ "$(count ' present ')" -eq "$presents" ] || fail "the game went on while minimised"
# The player brings it back: 640 x 480 again, and the game goes on.
"$build/xgrab" focus "$window"
wait_count '^[0-9.]* display 640x480' 4 5 || fail "the game did not come back to 640 x 480"
wait_count ' present ' $((presents + 1)) 5 || fail "the game did not go on after the restore"

# ended_with HOW STATUS: the game has ended, HOW, with that exit status.
ended_with() {
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end $1"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "$2" ] || fail "the game ended $1 with status $status, not $2"
}

kill -TERM "$game_pid"
for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.02; done
ended_with "when asked" 4
grep -q "exit terminated" trace.log || fail "the game did not end its own way"

# The fatal-error path: without its save folder the game ends in the "Error!"
# box (closed here with Enter where the display can show it) and exits 1.
mkdir "$work/nosave"
cp -r "$build/vqdat" "$work/nosave/"
rm -rf "$work/nosave/vqdat/sav"
cd "$work/nosave"
"$build/vorquill" 2>trace.log &
game_pid=$!
for _ in $(seq 500); do
  kill -0 "$game_pid" 2>/dev/null || break
  box=$(xdotool search --name '^Error!$' 2>/dev/null | head -n 1 || true)
  [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
  sleep 0.02
done
ended_with "after the Error! box" 1
grep -q "msgbox Error! | Vorquill has encountered an unexpected error (#76)" trace.log || fail "no Error! box"
echo "PASS"
