#!/usr/bin/env bash
# The real game's version check under Xvfb, against the loopback score server
# naming another version (v2.6.3): the game connects through the test seam,
# sends the exact request with its own Host header, shows the update notice
# (a screenshot matches the headless runner's picture of the notice), and NO
# at PLAY ANYWAY? (Enter, NO being chosen first) fades, writes the save file
# and ends with the desktop mode back.
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
trap end_session EXIT

start_score_server --version v2.6.3
start_xvfb
start_game

wait_for trace.log "close VersionSocket$" 30 || fail "the version check did not end"
grep -q "^[0-9.]* connect VersionSocket $host:80$" trace.log || fail "the game did not connect to $host:80"
expected="request GET /checkversion HTTP/1.1\\\\r\\\\nHost: $host:80\\\\r\\\\nAccept: text/plain\\\\r\\\\nUser-Agent: VORQUILL/2.6.2\\\\r\\\\n\\\\r\\\\n"
grep -qx -- "$expected" server.log || fail "the server did not receive the exact request"

# The notice's frames follow the check; the runner draws the same notice from
# the same reply.
presents=$(count ' present ')
wait_count ' present ' $((presents + 2)) 10 || fail "no update notice was presented"
find_window
"$build/xgrab" shot "$window" shot.png || fail "cannot take a screenshot"
printf 'connection\naccept 0\nblock 0 HTTP/1.1 200 OK\\r\\n\\r\\n[Version:v2.6.3]\n' >peer.txt
"$build/vorquill-headless" --workdir "$work" --seed 1 --server peer.txt --until 4 --snap 4=runner.png >/dev/null
cmp -s shot.png runner.png || fail "the notice differs from the runner's picture of it"

# Enter ends the notice; Enter again takes the preselected NO: the quitting path.
"$build/xgrab" focus "$window"
xdotool key Return
presents=$(count ' present ')
wait_count ' present ' $((presents + 5)) 10 || fail "the menu did not come"
xdotool key Return
wait_for trace.log "exit quit$" 30 || fail "NO did not end the program"
wait "$game_pid" || true
game_pid=""
[ -s vqdat/sav/Save.dat ] || fail "the save file was not written"
# The screen is 640 x 480, so the desktop and the game's mode are the same
# size: two switches at start, the third is the way back on quitting.
[ "$(count '^[0-9.]* display')" -eq 3 ] || fail "the quitting path did not switch back to the desktop"
[ "$(tail -n 2 trace.log | head -n 1 | cut -d' ' -f2)" = display ] || fail "the desktop did not come back last"
echo "PASS"
