#!/bin/bash
# Kills a busy game with SIGKILL at random moments while it plays every feature (the restaurant, the market, the
# street and its battles, the shop), and after each kill starts it again on the same data. After each start:
#  - the game reached the home screen without a fault, and its save was not found damaged;
#  - every purchase has its price and every booked purchase is owned (`unpaid`, `unowned`);
#  - the start paid nothing twice and lost nothing: the save's books as the kill left them on the disk, and as the
#    start left them, differ only in what time moves (save-ledger.py); a reward paid again at the start would show as
#    more diamonds, items or claims, a lost one as fewer.
# Usage: kill-all.sh BIN_DIR KILLS [SEED] [SAVE]
# SAVE is a data folder to start from, one where every feature is open (the street, the market, the shop), and is
# copied, not changed; without it a full restaurant is made first and autoplay walks it into the street.
set -euo pipefail

bin=$(realpath "$1") kills=$2 seed=${3:-1} save=${4:-}
scripts=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
data=$work/data
RANDOM=$seed

fail() {
  echo "FAILED after kill $round: $*" >&2
  [[ -z ${KILL_ALL_KEEP:-} ]] || { cp -r "$work" "$KILL_ALL_KEEP"; echo "kept in $KILL_ALL_KEEP" >&2; }
  exit 1
}

# Each run starts two hours after the one before, so that the clock never runs back and the dice are full again.
clock() { date -u -d "2026-01-05T09:00:00Z + $1 hours" +%Y-%m-%dT%H:%M:%SZ; }

if [[ -n $save ]]; then
  cp -r "$save" "$data"
  rm -f "$data"/*.damaged-*
else
  round=0
  mkdir "$data"
  printf 'gone Launcher 60\nautoplay 3\nfurnish\nautoplay 20\nstreet-complete 1\nautoplay 20\n' >"$work/make.play"
  (cd "$work" && "$bin/bistro-play" --seed "$seed" --data "$data" --clock "$(clock 0)" make.play) >"$work/make.log" 2>&1 ||
    fail "could not make the save: $(tail -3 "$work/make.log")"
fi

# The busy runs take turns: autoplay, which serves, buys, hires and goes to the market, the street, its battles and
# the shop as it sees fit; the market played hard; and the street's entrance straight after the start.
cat >"$work/busy0.play" <<'PLAY'
gone Launcher 20
autoplay 60
PLAY
cat >"$work/busy1.play" <<'PLAY'
gone Launcher 20
show MarketPanel
market-moves 100000
PLAY
cat >"$work/busy2.play" <<'PLAY'
gone Launcher 20
show ShopPanel
autoplay 60
PLAY
cat >"$work/check.play" <<'PLAY'
gone Launcher 20
expect gold >= 0
expect diamonds >= 0
expect unpaid == 0
expect unowned == 0
state
PLAY

features=$work/features.log
touch "$features"
python3 "$scripts/save-ledger.py" read "$data" >"$work/after.json"
for round in $(seq "$kills"); do
  busy=busy$((round % 3)).play
  (cd "$work" && exec "$bin/bistro-play" --seed $((seed * 1000 + round)) --data "$data" \
    --clock "$(clock $((2 * round)))" "$busy") >"$work/busy.log" 2>&1 &
  pid=$!
  # From the first frames of the launch up to several seconds of play, which is many minutes of game time.
  sleep "$((RANDOM % 6)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -9 $pid 2>/dev/null || fail "the busy run ended before it was killed: $(tail -3 "$work/busy.log")"
  { wait $pid; } 2>/dev/null || true

  python3 "$scripts/save-ledger.py" read "$data" >"$work/before.json"
  # What the killed run had written: the features it played that reached the disk.
  python3 "$scripts/save-ledger.py" played "$work/after.json" "$work/before.json" >>"$features"
  (cd "$work" && "$bin/bistro-play" --seed "$round" --data "$data" --clock "$(clock $((2 * round + 1)))" check.play) \
    >"$work/check.log" 2>&1 || fail "$(tail -3 "$work/check.log")"
  damaged=$(find "$data" -name '*.damaged-*')
  [[ -z $damaged ]] || fail "the save was found damaged: $damaged"
  python3 "$scripts/save-ledger.py" read "$data" >"$work/after.json"
  # A change of the books is noted and the kills go on, so that one run shows them all.
  if ! changed=$(python3 "$scripts/save-ledger.py" diff "$work/before.json" "$work/after.json"); then
    printf 'after kill %s the start changed the save'"'"'s books:\n%s\n' "$round" "$changed" >>"$work/books.log"
    cp "$work/before.json" "$work/books-$round-before.json"
    cp "$work/after.json" "$work/books-$round-after.json"
  fi
done
echo "$kills kills, each followed by a start that reached home on an undamaged save with every purchase paid for."
echo "Killed runs whose play had reached the disk, by feature:"
sort "$features" | uniq -c | sed 's/^/  /'
tail -1 "$work/check.log"
if [[ -s $work/books.log ]]; then
  round=$kills
  cat "$work/books.log" >&2
  fail "$(grep -c '^after kill' "$work/books.log") starts changed the save's books"
fi
echo "No start paid anything twice or lost anything."
