#!/bin/bash
# Kills the game with SIGKILL at random moments while the market is played hard, in the middle of a glide, a clear or
# a deal as well, and after each kill starts it again on the same data: the market's board must come back whole (the
# live stacks are the saved ones, no good is made or lost) and agree with the cells on the screen, and the save must
# not be damaged.
# Usage: market-kill.sh BIN_DIR KILLS [SEED]
# Without goods in the game's own market tables, it plays on the small market of tests/play/market.
set -euo pipefail

bin=$(realpath "$1") kills=$2 seed=${3:-1}
root=$(realpath "$(dirname "$0")/../..")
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

overlay=()
if [[ $(grep -c . "$root/content/tables/CommodityConfig.csv") -le 1 ]]; then
  mkdir -p "$work/content" "$work/overlay/tables"
  cp -r "$root/content/tables" "$work/content/"
  cp "$root"/tests/play/market/*.csv "$work/content/tables/"
  "$bin/bistro-content" export "$work/content" "$work/exported" >/dev/null
  for table in "$root"/tests/play/market/*.csv; do
    cp "$work/exported/$(basename "$table" .csv).table" "$work/overlay/tables/"
  done
  overlay=(--content "$work/overlay")
fi

cat >"$work/busy.play" <<'PLAY'
gone Launcher 20
show MarketPanel
market-moves 1000000
PLAY
cat >"$work/check.play" <<'PLAY'
gone Launcher 20
show MarketPanel
wait 1
market-check
market-check
state
market-moves 50
market-check
PLAY

for round in $(seq "$kills"); do
  (cd "$work" && exec "$bin/bistro-play" "${overlay[@]}" --seed $((seed * 1000 + round)) --data "$data" \
    --clock "$(clock $((2 * round)))" busy.play) >"$work/busy.log" 2>&1 &
  busy=$!
  sleep "$((1 + RANDOM % 4)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -9 $busy 2>/dev/null || fail "the busy run ended before it was killed: $(tail -3 "$work/busy.log")"
  { wait $busy; } 2>/dev/null || true

  (cd "$work" && "$bin/bistro-play" "${overlay[@]}" --seed "$round" --data "$data" \
    --clock "$(clock $((2 * round + 1)))" check.play) >"$work/check.log" 2>&1 || fail "$(tail -3 "$work/check.log")"
  damaged=$(find "$data" -name '*.damaged-*')
  [[ -z $damaged ]] || fail "the save was found damaged: $damaged"
  grep -o '"marketGoods":[0-9]*' "$work/check.log" | head -1 >>"$work/goods.log"
done
echo "goods on the board after each kill: $(cut -d: -f2 "$work/goods.log" | tr '\n' ' ')"
echo "$kills kills in the middle of the market's play, and its board came back whole after each"
