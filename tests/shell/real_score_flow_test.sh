#!/usr/bin/env bash
# The real game under Xvfb against the loopback score server, end to end: a
# short solo game from the main menu, steered to its food by xpilot (a test aid
# that reads the arena off the screen; a game that crashes first is played
# again), quit from the pause menu with its points; the tally, the name Pilot7
# typed into the local top ten, the local table, YES to "SUBMIT SCORE
# ONLINE?", the exact request taken by the server, "Score submitted!", the
# world table of top players fetched, back at the menu, and QUIT: Save.dat
# holds the new entry with the total that was sent.
set -euo pipefail
build=$1
work=$(mktemp -d)
source "$(dirname "$0")/xvfb_session.sh"
trap end_session EXIT
lines() { wc -l < "$work/trace.log"; }

start_score_server --score Ace=900000
start_xvfb
start_game
find_window
"$build/xgrab" focus "$window"

# A solo game until the pilot has eaten something: Return skips the intro and
# chooses SOLO GAME; the pilot steers from "Go!" on.
eaten=""
for attempt in 1 2 3 4; do
  start_solo_game
  if "$build/xpilot" "$window" trace.log 90; then eaten=yes; break; fi
  # Crashed without points: back at the menu (its theme, then the flash and the nuke sound).
  crash=$(lines)
  theme=$(wait_after "$crash" 'music play vqdat\thm\5.dat' 15) || fail "the menu did not come back after a crash"
  wait_after "$theme" 'sound vqdat\sfx\nuke.dat' 10 >/dev/null || fail "the menu did not come back after a crash"
  sleep 0.5
done
[ -n "$eaten" ] || fail "no game with points in $attempt tries"

# Escape pauses; QUIT ends the game with its points and the score flow begins.
xdotool key Escape
sleep 0.6
xdotool key Down
sleep 0.3
xdotool key Return
quit=$(lines)
flow=$(wait_after "$quit" 'sound vqdat\sfx\pup.dat' 15) || fail "the score flow did not begin"
counted=$(wait_after "$flow" 'sound vqdat\sfx\score.dat' 30) || fail "the tally did not end its count"
sleep 0.3
xdotool key Return  # a fresh Enter ends the tally
wait_after "$counted" 'sound vqdat\sfx\select.dat' 10 >/dev/null || fail "Enter did not end the tally"
sleep 0.5
xdotool type --delay 150 Pilot7  # the name editor takes a character a frame
xdotool key Return
table=$(wait_after "$counted" 'music play vqdat\thm\4.dat' 10) || fail "the local table did not come"
sleep 0.8
xdotool key Return  # closes the local table
sleep 0.8
xdotool key Return  # YES, preselected
submitted=$(wait_after "$table" 'close Socket' 25) || fail "the submission did not end"
request=$(grep -m 1 '^request GET /vorquill_highscores.php?n=' server.log) || fail "the server took no submission"
agent='\r\nHost: '"$host"':80\r\nAccept: text/plain\r\nUser-Agent: VORQUILL/2.6.2\r\n\r\n'
re='^request GET /vorquill_highscores\.php\?n=Pilot7&s=([0-9]+)&c=([0-9]+)&i=([0-9]*\.?[0-9]*)&t=n&p= HTTP/1\.1(.*)$'
[[ $request =~ $re ]] || fail "not the submission asked for: $request"
total=${BASH_REMATCH[1]}; check=${BASH_REMATCH[2]}; rest=${BASH_REMATCH[4]}
[ "$rest" = "$agent" ] || fail "the submission's headers are not the game's: $rest"
k=${check%?}
[ "$k" -ge 1 ] && [ "$k" -le ${#total} ] && [ "${total:$((k - 1)):1}" = "${check: -1}" ] || fail "check value $check does not fit $total"
grep -q '^answer .*\[SCORES_RECEIVED\]$' server.log || fail "the server did not take the score"
wait_after "$submitted" 'sound vqdat\sfx\score.dat' 10 >/dev/null || fail "no sound for the score submitted"
sleep 0.6
xdotool key Return  # "Score submitted!"
fetched=$(wait_after "$submitted" 'close Socket' 25) || fail "the world table was not fetched"
grep -q '^request GET /vorquill_highscores.php?&table=topplayers HTTP/1.1' server.log || fail "not the table of top players"
grep -q "^answer .*\[SCORES\]<Ace:900000|Pilot7:$total|" server.log || fail "the world table did not hold the new score"
sleep 1
xdotool key Return  # closes the world table
theme=$(wait_after "$fetched" 'music play vqdat\thm\5.dat' 15) || fail "not back at the menu"
wait_after "$theme" 'sound vqdat\sfx\nuke.dat' 10 >/dev/null || fail "not back at the menu"

# QUIT writes the save file: the new entry heads the local table.
sleep 0.6
xdotool key Escape
sleep 0.6
xdotool key Return
wait_for trace.log "exit quit$" 30 || fail "QUIT did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
# Entry 1 at offset 46: a 16-bit name length, the name, the score as a double.
saved=$(perl -e 'local $/; open my $f, "<", $ARGV[0] or die; binmode $f; my $d = <$f>;
  my $n = unpack("v", substr($d, 46, 2)); printf "%s %.0f\n", substr($d, 48, $n), unpack("d<", substr($d, 48 + $n, 8));' \
  vqdat/sav/Save.dat) || fail "cannot read the save file"
[ "$saved" = "Pilot7 $total" ] || fail "the save file's first entry is '$saved', not 'Pilot7 $total'"
echo "PASS: Pilot7 with $total points, submitted and saved"
