#!/bin/bash
# Shows the full restaurant in a window with two builds, copies the X screen after every 40th frame up to the 240th of
# the same seeded run, with the day's pop-ups closed and with the daily sign-in over the world, and compares the
# copies' colours byte for byte: a change to how the window draws must leave every picture as it was.
#   bench/window-pictures.sh OLD_BIN_DIR NEW_BIN_DIR [OUT_DIR]
set -euo pipefail
old=$1 new=$2 out=${3:-$(mktemp -d)}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1000x1067x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") LIBGL_ALWAYS_SOFTWARE=1

for build in old new; do
  bin=${!build}
  mkdir -p "$out/$build"
  BISTRO_BENCH_PICTURES="$work:$out/$build" "$bin/bistro-bench" --benchmark_filter='WindowFrameOfAFullRestaurant' \
    --benchmark_min_time=6 >/dev/null
done

# The screen file ends with its pixels, four bytes each; the fourth is no colour of a screen 24 bits deep.
python3 - "$out" <<'COMPARE'
import pathlib, sys
out = pathlib.Path(sys.argv[1])
pixels = 1000 * 1067
def colours(file):
    data = file.read_bytes()[-4 * pixels:]
    return data[0::4] + data[1::4] + data[2::4]
same = differ = 0
for old in sorted((out / "old").glob("*.xwd")):
    a, b = colours(old), colours(out / "new" / old.name)
    if a == b:
        same += 1
    else:
        differ += 1
        print(f"differs: {old.name}, {sum(x != y for x, y in zip(a, b))} colour bytes")
print(f"{same} the same, {differ} different, in {out}")
sys.exit(0 if differ == 0 and same > 0 else 1)
COMPARE
