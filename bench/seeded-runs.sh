#!/bin/bash
# Plays sixteen seeded runs with one build and keeps, for each, what it printed and a dump of the player's save with
# the account's random id masked. Two such folders that compare the same (--compare) show that a change kept the
# course of seeded play: the build before against the build after, or one build laid out lazily against
# --every-frame.
#   bench/seeded-runs.sh BIN_DIR OUT_DIR [bistro-play options...]
#   bench/seeded-runs.sh --compare OUT_A OUT_B
# e.g. bench/seeded-runs.sh /tmp/old/bin /tmp/runs/old && bench/seeded-runs.sh build/release/bin /tmp/runs/new &&
#      bench/seeded-runs.sh --compare /tmp/runs/old /tmp/runs/new
# Three runs play at a time (JOBS=N for another number); the sixteen take 10 to 20 minutes on a busy machine.
set -uo pipefail

if [ "${1:-}" = --compare ]; then
  a=$2 b=$3 differ=0
  for run in "$a"/*/stdout; do
    name=$(basename "$(dirname "$run")")
    if cmp -s "$a/$name/stdout" "$b/$name/stdout" && cmp -s "$a/$name/dump" "$b/$name/dump"; then
      echo "$name same"
    else
      echo "$name DIFFERS"
      differ=1
    fi
  done
  exit $differ
fi

mkdir -p "$2"
bin=$(readlink -f "$1") out=$(readlink -f "$2")
shift 2
here=$(dirname "$(readlink -f "$0")")
plays=$here/../tests/play
mkdir -p "$out/scripts"

cat > "$out/scripts/early.play" << 'EOF'
gone Launcher 60
autoplay 25
state
EOF
cat > "$out/scripts/full.play" << 'EOF'
gone Launcher 60
autoplay 2
furnish
wait 150
state
autoplay 3
state
EOF
cat > "$out/scripts/waits.play" << 'EOF'
gone Launcher 60
furnish
wait 200
state
wait 200
state
EOF

# name, script, options
runs=(
  "monkey-street-1|$plays/monkey-street.play|--seed 1"
  "monkey-street-2|$plays/monkey-street.play|--seed 2"
  "monkey-street-3|$plays/monkey-street.play|--seed 3"
  "monkey-street-8|$plays/monkey-street.play|--seed 8"
  "autoplay-25-1|$out/scripts/early.play|--seed 1"
  "autoplay-25-3|$out/scripts/early.play|--seed 3"
  "autoplay-25-7|$out/scripts/early.play|--seed 7"
  "furnish-autoplay|$out/scripts/full.play|--seed 3"
  "furnish-waits|$out/scripts/waits.play|--seed 3"
)
for name in tour-en market-en street-tour-en plates gifts-en monkey monkey-full; do
  runs+=("$name|$plays/$name.play|$(sed -n '1s/^# options: //p' "$plays/$name.play")")
done

play() {
  local name=$1 script=$2 options=$3
  shift 3
  local dir=$out/$name
  rm -rf "$dir"
  mkdir -p "$dir/cwd"
  # shellcheck disable=SC2086
  (cd "$dir/cwd" && "$bin/bistro-play" $options "$@" --data "$dir/data" "$script" > "$dir/stdout" 2> "$dir/stderr") ||
    echo "exit $?" >> "$dir/stdout"
  for db in $(find "$dir/data" -maxdepth 1 -name '*.db' ! -name accounts.db ! -name server.db | sort); do
    local id
    id=$(basename "$db" .db)
    echo "== ID.db"
    sqlite3 "$db" .dump | grep -v 'VerifyData_\|PreLoginAccount\|AccountList\|DeviceId\|AccountSeal\|AccountLogin' |
      sed "s/$id/ID/g"
  done > "$dir/dump" 2>&1
  rm -rf "$dir/data"
  echo "$name played"
}

jobs=${JOBS:-3}
for run in "${runs[@]}"; do
  IFS='|' read -r name script options <<< "$run"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  play "$name" "$script" "$options" "$@" &
done
wait
