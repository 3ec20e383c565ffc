#!/usr/bin/env bash
# The game in a real window under Xvfb: it starts and presents, a second copy
# ends at once, it minimises when it loses the focus (the desktop mode comes
# back and the game stands still), it is restored (640 x 480 again, and it goes
# on), a short solo game is played from the main menu with keys sent to the
# window and ends in a wall, back at the menu, and the game ends when the test
# ends it. A screenshot of its first frame matches the headless runner's
# picture of the same frame. The frames' pacing in play is measured and shown.
# Each way of ending gives its exit status: 3 for the second copy, 4 when ended
# from outside, 1 after the "Error!" box (a game whose save folder is missing).
#
# The screen is 640 x 480, so the desktop and the game's page are the same
# size; the trace tells the switches apart by their order.
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
trap end_session EXIT
fail() { echo "FAIL: $*"; echo "--- trace:"; grep -v " present " "$work/trace.log" 2>/dev/null || true; echo "presents: $(grep -c " present " "$work/trace.log")"; tail -3 "$work/trace.log"; exit 1; }

start_xvfb

start_game precise
find_window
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

# One short solo game from the main menu, steered with keys sent to the window
# along the arena's inner ring (the ring just inside the border, which a new
# arena always leaves free): right along row 13 to column 35, up to row 2, left
# to column 2, down, and on into the bottom border. Return skips the intro and
# then chooses SOLO GAME, the menu's first option.
start_solo_game
# The present of the frame in which "Go!" came; the ship enters its j-th cell
# in the 8j-th frame after it (speed 2, 16 pixels a cell), and a key pressed
# after it entered the cell before acts there. One reader follows the trace
# and presses each key as soon as that frame has been presented.
go_present=$(tail -n +"$go_line" trace.log | grep -m 1 ' present ' | awk '{ print $3 }')
turns=(12 Up 23 Left 56 Down)
while read -r _ event number; do
  [ "$event" = sound ] && [[ $number == *nuke.dat ]] && break  # crashed (early, when an item lay on the ring)
  [ "$event" = present ] && [ ${#turns[@]} -gt 0 ] && [ "$number" -ge $((go_present + 8 * (turns[0] - 1) + 1)) ] || continue
  xdotool key "${turns[1]}"
  turns=("${turns[@]:2}")
  [ ${#turns[@]} -gt 0 ] || break
done < <(timeout 60 tail -n +"$go_line" -s 0.002 -f trace.log)
kill "$!" 2>/dev/null || true  # the reader
crash_line=$(wait_after "$go_line" 'sound vqdat\sfx\nuke.dat' 40) || fail "the ship did not crash"
# A ship that scored on its way (a food or a power-up lay on the ring; the
# game's seed comes from the clock) goes through the score flow first: a fresh
# Return ends the tally, Escape gives no name for the local table, Return
# closes the table and Escape answers NO to "SUBMIT SCORE ONLINE?".
scored=""
for _ in $(seq 750); do
  [ -n "$(line_after "$crash_line" 'music play vqdat\thm\5.dat')" ] && break
  [ -n "$(line_after "$crash_line" 'sound vqdat\sfx\pup.dat')" ] && { scored=yes; break; }
  sleep 0.02
done
if [ -n "$scored" ]; then
  counted=$(wait_after "$crash_line" 'sound vqdat\sfx\score.dat' 30) || fail "the tally did not end its count"
  sleep 0.3
  xdotool key Return
  wait_after "$counted" 'sound vqdat\sfx\select.dat' 10 >/dev/null || fail "Enter did not end the tally"
  sleep 0.5
  xdotool key Escape
  wait_after "$counted" 'music play vqdat\thm\4.dat' 10 >/dev/null || fail "the local table did not come"
  sleep 0.8
  xdotool key Return
  sleep 0.8
  xdotool key Escape
fi
# Back at the menu: its theme, then the white flash and the nuke sound.
theme_line=$(wait_after "$crash_line" 'music play vqdat\thm\5.dat' 10) || fail "the menu theme did not come back"
wait_after "$theme_line" 'sound vqdat\sfx\nuke.dat' 10 >/dev/null || fail "the game did not come back to the menu"

# The frame pacing in play: the periods between the presents of the game's
# frames, from its first (which starts a game track) to the last before the crash.
awk -v from="$build_line" -v crash="$crash_line" '
  NR > from && /music play vqdat.thm.[123].dat/ && !start { start = NR }
  start && NR < crash && / present / { if (last) print ($1 - last) * 1000; last = $1 }
' trace.log | sort -n > periods.txt
frames=$(wc -l < periods.txt)
[ "$frames" -ge 100 ] || fail "only $frames frames of play were seen"
awk -v n="$frames" '
  { p[NR] = $1; sum += $1 }
  END {
    i50 = int(0.50 * n + 0.999); i99 = int(0.99 * n + 0.999)
    printf "pacing in play: %d periods, mean %.3f ms, p50 %.3f ms, p99 %.3f ms, worst %.3f ms\n", n, sum / n, p[i50], p[i99], p[n]
  }' periods.txt
[ "$frames" -ge 500 ] || echo "note: fewer than 500 frames of play (the ship met an item on its way)"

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
