# Shared by the real-window tests (sourced): a private X display under Xvfb,
# the loopback score server, the game started with its trace, waiting on the
# trace and starting a solo game. The caller sets `build` and `work` (its
# temporary folder); it may define a `fail` of its own after sourcing.

xvfb_pid=""
game_pid=""
server_pid=""

# fail WHY: says why, shows the trace without its presents and the score
# server's output, and ends the test.
fail() {
  echo "FAIL: $*"
  echo "--- trace:"; grep -v " present " "$work/trace.log" 2>/dev/null || true
  echo "--- server:"; cat "$work/server.log" 2>/dev/null || true
  exit 1
}

# Ends what the session started: the game, the score server, Xvfb; removes `work`.
end_session() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}

# start_score_server ARGS...: the loopback score server on a free port, its
# output in $work/server.log; sets server_pid and port, and host, the score
# server's host name the build names.
start_score_server() {
  host=$(sed -n 's/^ScoreServerHost:STRING=//p' "$build/CMakeCache.txt")
  [ -n "$host" ] || fail "no ScoreServerHost in the build's cache"
  "$build/vorquill-scoreserver" --port 0 "$@" >"$work/server.log" 2>&1 &
  server_pid=$!
  wait_for "$work/server.log" "^listening on" 10 || fail "the score server did not start"
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log")
}

# Starts Xvfb on the first free display from :90 on, 640 x 480 x 24, and
# exports DISPLAY; fails when none starts.
start_xvfb() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
    if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then export DISPLAY=":$n"; return 0; fi
    xvfb_pid=""
  done
  fail "no Xvfb display could be started"
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# wait_for FILE PATTERN SECONDS: until a line of FILE matches
wait_for() {
  local deadline=$((SECONDS + $3))
  until grep -q -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.02
  done
}

# count PATTERN: how many lines of the trace match
count() { grep -c -- "$1" "$work/trace.log" || true; }

# wait_count PATTERN N SECONDS: until at least N lines of the trace match
wait_count() {
  local deadline=$((SECONDS + $3))
  until [ "$(count "$1")" -ge "$2" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.02
  done
}

# start_game [TRACE]: the game in the work folder, with a copy of the data
# folder, no sound device, its trace (VORQUILL_TRACE=TRACE, default 1) in
# $work/trace.log and, once a score server runs, every socket going to it;
# sets game_pid.
start_game() {
  export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work" VORQUILL_TRACE="${1:-1}"
  [ -z "$server_pid" ] || export VORQUILL_TEST_LOOPBACK_PORT="$port"
  cp -r "$build/vqdat" "$work/"
  cd "$work"
  "$build/vorquill" 2>"$work/trace.log" &
  game_pid=$!
}

# find_window: once the game has presented, its window; sets window.
find_window() {
  wait_for "$work/trace.log" "present 1$" 10 || fail "the game presented nothing"
  window=$(xdotool search --name '^Vorquill$' | head -n 1)
  [ -n "$window" ] || fail "no window named Vorquill"
}

# line_after LINE TEXT: the number of the first trace line after LINE that holds TEXT
line_after() { tail -n +$(($1 + 1)) "$work/trace.log" | grep -nF -m 1 -- "$2" | cut -d: -f1 | awk -v from="$1" '{ print from + $1 }'; }

# wait_after LINE TEXT SECONDS: until such a line comes, then its number
wait_after() {
  local deadline=$((SECONDS + $3)) found
  until found=$(line_after "$1" "$2") && [ -n "$found" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.005
  done
  echo "$found"
}

# start_solo_game: Return (skipping the intro, then choosing SOLO GAME, the
# main menu's first option) until a game builds its arena, then the countdown
# to "Go!"; sets build_line and go_line, the trace lines of both.
start_solo_game() {
  local from deadline=$((SECONDS + 40))
  from=$(wc -l < "$work/trace.log")
  until build_line=$(line_after "$from" 'sound vqdat\sfx\build.dat') && [ -n "$build_line" ]; do
    [ $SECONDS -ge $deadline ] && fail "no game started from the menu"
    xdotool key Return
    sleep 0.7
  done
  go_line=$(wait_after "$build_line" 'sound vqdat\sfx\countB.dat' 15) || fail "the game's countdown did not end"
}
