#!/bin/bash
# Kills a busy game with SIGKILL at random moments, and after each kill starts it again on the same data: it must reach
# the home screen, log no fault, find its save undamaged and owe nothing, and every purchase in it must have its price:
# the gold that left the balance is the gold booked for what the save owns, and it owns all that it booked.
# Usage: kill.sh BISTRO_PLAY KILLS [SEED]
set -euo pipefail

play=$(realpath "$1") kills=$2 seed=${3:-1}
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
data=$work/data
mkdir "$data"
RANDOM=$seed

fail() {
  echo "FAILED after kill $round: $*" >&2
  exit 1
}

# Each run starts an hour after the one before, so that the clock never runs back.
clock() { date -u -d "2026-01-05T09:00:00Z + $1 hours" +%Y-%m-%dT%H:%M:%SZ; }

cat >"$work/busy.play" <<'EOF'
gone Launcher 20
autoplay 60
EOF
cat >"$work/check.play" <<'EOF'
gone Launcher 20
expect gold >= 0
expect diamonds >= 0
expect unpaid == 0
expect unowned == 0
wait 5
state
EOF

for round in $(seq "$kills"); do
  (cd "$work" && exec "$play" --seed $((seed * 1000 + round)) --data "$data" --clock "$(clock $((2 * round)))" busy.play) \
    >"$work/busy.log" 2>&1 &
  busy=$!
  # From the first frames of the launch up to a few seconds of play, which is many minutes of game time.
  sleep "$((RANDOM % 4)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -9 $busy 2>/dev/null || fail "the busy run ended before it was killed: $(tail -3 "$work/busy.log")"
  { wait $busy; } 2>/dev/null || true

  (cd "$work" && "$play" --seed "$round" --data "$data" --clock "$(clock $((2 * round + 1)))" check.play) \
    >"$work/check.log" 2>&1 || fail "$(tail -3 "$work/check.log")"
  damaged=$(find "$data" -name '*.damaged-*')
  [[ -z $damaged ]] || fail "the save was found damaged: $damaged"
done
echo "$kills kills, and the game started again after each, on a save where every purchase had its price"
tail -1 "$work/check.log"
