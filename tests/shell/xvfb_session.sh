# Shared by the real-window tests (sourced): a private X display under Xvfb,
# and waiting on the game's trace. The caller sets `work` (its temporary
# folder) and defines `fail`.

xvfb_pid=""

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
