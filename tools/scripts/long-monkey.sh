#!/usr/bin/env bash
# A long run of random taps over the whole game, in checkpoints, with the game's books checked after each.
#
#   long-monkey.sh BIN_DIR RUN_DIR SEED [SAVE] [TAPS] [EVERY] [MINUTES] [CLOCK]
#
# SAVE is a data folder that is copied afresh into RUN_DIR/data (or "new" for a new game); TAPS are played as
# checkpoints of EVERY taps, each followed by the checks of the books and a `state` line. After the last checkpoint
# the run goes home by taps, restarts and checks that guests still pay. A run still going after MINUTES of wall time
# is killed; the checks after the taps are then played on the save it left, from where its clock had got to.
# RUN_DIR/run.log has the game's output with the wall time of each line, RUN_DIR/summary.txt what the run reached.
set -uo pipefail

bin=$1 dir=$2 seed=$3 save=${4:-new} taps=${5:-200000} every=${6:-10000} minutes=${7:-0} clock=${8:-2026-01-06T03:00:00Z}
mkdir -p "$dir"
rm -rf "$dir/data"
[ "$save" != new ] && cp -r "$save" "$dir/data"

checks='expect gold >= 0
expect diamonds >= 0
expect unpaid == 0
expect unowned == 0
state'

# Home by taps, then a restart in which guests still pay.
home='autoplay 1
back
wait 1
back
wait 1
expect panels <= 6
restart
gone Launcher 60
autoplay 2
expect bills >= 1
expect unpaid == 0
expect gold >= 0
state'

{
  echo 'gone Launcher 60'
  for ((done = 0; done < taps; done += every)); do
    echo "# checkpoint $((done + every)) of $taps"
    echo "monkey $((taps - done < every ? taps - done : every))"
    echo "$checks"
  done
  echo "$home"
} > "$dir/run.play"
printf 'gone Launcher 60\n%s\n%s\n' "$checks" "$home" > "$dir/after.play"

stamped() { while IFS= read -r line; do printf '%(%T)T %s\n' -1 "$line"; done; }

play() {  # SCRIPT CLOCK LOG [MINUTES]
  /usr/bin/time -f 'wall %e s, cpu %U+%S s, max resident %M KiB' -o "$3.time" \
    "$bin/bistro-play" --seed "$seed" --data "$dir/data" --clock "$2" "$1" 2> "$3.err" > >(stamped > "$3") &
  local timer=$! watchdog=
  if [ -n "${4:-}" ] && [ "$4" != 0 ]; then
    # The game, not its timer, is killed, so that the timer still says what the game took.
    (sleep "${4}m" && kill -KILL "$(pgrep -P "$timer" -x bistro-play)") &
    watchdog=$!
  fi
  wait "$timer"
  local rc=$?
  sleep 1  # the last lines still on their way to the log
  [ -n "$watchdog" ] && kill "$watchdog" 2> /dev/null
  grep -q 'terminated by signal 9' "$3.time" && rc=137
  return "$rc"
}

play "$dir/run.play" "$clock" "$dir/run.log" "$minutes"
rc=$?
# The checkpoints' state lines come before autoplay's first line, which starts the way home; the monkey's progress
# lines count the taps of the checkpoint under way.
read -r checkpoints reached < <(awk -v every="$every" '
  /^[0-9:]+ autoplay/ { exit }
  /^[0-9:]+ [{]"level"/ { n++; taps = n * every }
  /^[0-9:]+ monkey [0-9]+\// { split($3, done, "/"); taps = n * every + done[1] }
  END { print n + 0, taps + 0 }' "$dir/run.log")
last=$(grep -o '{"level".*}' "$dir/run.log" | tail -1)
{
  echo "run: rc $rc, $(tail -1 "$dir/run.log.time")"
  echo "checkpoints passed: $checkpoints, taps reached: $reached"
  echo "last state: $last"
} > "$dir/summary.txt"

if [ "$rc" = 137 ] || [ "$rc" = 124 ]; then
  # Killed at its time: play the checks after the taps on what it saved, the clock on where the game had got to.
  seconds=$(grep -o '"seconds":[0-9]*' "$dir/run.log" | tail -1 | cut -d: -f2)
  later=$(date -u -d "@$(($(date -u -d "$clock" +%s) + ${seconds:-0}))" +%Y-%m-%dT%H:%M:%SZ)
  play "$dir/after.play" "$later" "$dir/after.log"
  after=$?
  echo "after (clock $later): rc $after, $(tail -1 "$dir/after.log.time")" >> "$dir/summary.txt"
  echo "after state: $(grep -o '{"level".*}' "$dir/after.log" | tail -1)" >> "$dir/summary.txt"
  rc=$after
fi
exit "$rc"
