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
game_pid=""; server_pid=""
source "$(dirname "$0")/xvfb_session.sh"
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- trace:"; grep -v " present " "$work/trace.log" 2>/dev/null || true
  echo "--- server:"; cat "$work/server.log" 2>/dev/null || true
  exit 1
}

host=$(sed -n 's/^ScoreServerHost:STRING=//p' "$build/CMakeCache.txt")
[ -n "$host" ] || fail "no ScoreServerHost in the build's cache"

"$build/vorquill-scoreserver" --port 0 --version v2.6.3 >"$work/server.log" 2>&1 &
server_pid=$!
wait_for "$work/server.log" "^listening on" 10 || fail "the score server did not start"
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")

start_xvfb
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" VORQUILL_TRACE=1 VORQUILL_TEST_LOOPBACK_PORT="$port"
cp -r "$build/vqdat" "$work/"
cd "$work"
"$build/vorquill" 2>"$work/trace.log" &
game_pid=$!

wait_for trace.log "close VersionSocket$" 30 || fail "the version check did not end"
grep -q "^[0-9.]* connect VersionSocket $host:80$" trace.log || fail "the game did not connect to $host:80"
expected="request GET /checkversion HTTP/1.1\\\\r\\\\nHost: $host:80\\\\r\\\\nAccept: text/plain\\\\r\\\\nUser-Agent: VORQUILL/2.6.2\\\\r\\\\n\\\\r\\\\n"
grep -qx -- "$expected" server.log || fail "the server did not receive the exact request"

# The notice's frames follow the check; the runner draws the same notice from
# the same reply.
presents=$(count ' present ')
wait_count ' present ' $((presents + 2)) 10 || fail "no update notice was presented"
window=$(xdotool search --name '^Vorquill$' | head -n 1)
[ -n "$window" ] || fail "no window named Vorquill"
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
