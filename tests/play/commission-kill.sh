#!/bin/bash
# Kills the game with SIGKILL while commissions are being collected, and starts it again on the same data each time:
# the game must come back with its save undamaged, and what commissions pay (but gold), held or still to come from the
# commissions out, must be what it was: a reward is neither lost nor paid twice.
# Usage: commission-kill.sh BISTRO_PLAY KILLS [SEED]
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
clock() { date -u -d "2026-01-05T09:00:00Z + $1 hours" +%Y-%m-%dT%H:%M:%SZ; }
tally() { sed -n 's/.*"commissionTally":\([0-9]*\).*/\1/p' "$1" | tail -1; }
out() { sed -n 's/.*"commissionsOut":\([0-9]*\).*/\1/p' "$1" | tail -1; }

# A restaurant played to the level of the commissions sends its staff on every job it can; hours later all are back.
cat >"$work/send.play" <<'PLAY'
gone Launcher 20
autoplay 330
away 10
wait 3
state
PLAY
# Opens the commissions and collects one after another.
{
  echo "gone Launcher 20"
  echo "tap HomePanel/commissions"
  echo "wait 1"
  for _ in $(seq 12); do
    echo "tap CommissionPanel/collect"
    echo "wait 0.3"
    echo "tap GetEverythingPanel/close"
    echo "wait 0.3"
  done
} >"$work/collect.play"
cat >"$work/check.play" <<'PLAY'
gone Launcher 20
expect unpaid == 0
expect unowned == 0
state
PLAY

round=0
(cd "$work" && "$play" --seed "$seed" --data "$data" --clock "$(clock 0)" send.play) >"$work/send.log" 2>&1 ||
  fail "$(tail -3 "$work/send.log")"
before=$(tally "$work/send.log")
[[ -n $before && $(out "$work/send.log") -gt 0 ]] || fail "no commission is out: $(tail -1 "$work/send.log")"

for round in $(seq "$kills"); do
  (cd "$work" && exec "$play" --seed "$round" --data "$data" --clock "$(clock $((12 + round)))" collect.play) \
    >"$work/collect.log" 2>&1 &
  busy=$!
  # Within the first seconds, while the panel opens and the rewards come in.
  sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -9 $busy 2>/dev/null || true
  { wait $busy; } 2>/dev/null || true

  (cd "$work" && "$play" --seed "$round" --data "$data" --clock "$(clock $((12 + round)))" check.play) \
    >"$work/check.log" 2>&1 || fail "$(tail -3 "$work/check.log")"
  damaged=$(find "$data" -name '*.damaged-*')
  [[ -z $damaged ]] || fail "the save was found damaged: $damaged"
  after=$(tally "$work/check.log")
  [[ $after == "$before" ]] || fail "what commissions pay, held and to come, went from $before to $after"
done
echo "$kills kills while collecting $(out "$work/send.log") commissions, and every reward was paid once: $(out "$work/check.log") still out"

