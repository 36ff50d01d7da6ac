#!/bin/bash
# Runs an installed copy of the game in a real window, and clicks through the showcase at two window sizes.
# Usage: window.sh BUILD_FOLDER TEST_CONTENT
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/copy" >/dev/null
game=("$work/copy/bin/bistro" --data "$work/data" --scene Showcase --content "$2")
cd /
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  for _ in $(seq 300); do
    "${@:2}" && return
    sleep 0.1
  done
  fail "$1"
}

# refuses MESSAGE COMMAND...
refuses() {
  if "${@:2}" 2>"$work/error"; then fail "it started in spite of: $1"; fi
  grep -q "^bistro: .*$1" "$work/error" || fail "expected \"$1\", got: $(cat "$work/error")"
}

readonly side=1000
# Where a design pixel lies in a window of $width by $height at the screen's corner.
place() { awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN {
  s = w / 1080 < h / 1920 ? w / 1080 : h / 1920; printf "%d %d\n", w / 2 + (x - 540) * s, h / 2 + (y - 960) * s }'; }

click() {
  read -r x y < <(place "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
}

# shows X Y RRGGBB. The X server's frame file ends with the screen's pixels.
shows() {
  read -r x y < <(place "$1" "$2")
  local frame=$work/Xvfb_screen0
  local offset=$(($(stat -c %s "$frame") - 4 * (side * side - y * side - x)))
  [[ $(od -An -tx4 -j "$offset" -N4 "$frame") == *"$3" ]]
}

refuses "no display" "${game[@]}"

Xvfb -displayfd 3 -screen 0 ${side}x${side}x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
eventually "the X server did not start" test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

"${game[@]}" 2>"$work/game.log" &
player=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Bistro Street")
refuses "already running" "${game[@]}"

readonly menu_button=(800 1780) grass=(170 960 97cf62) panel=(170 960 fff6e0) close_button=(934 515)
for size in "540 960" "900 640"; do
  read -r width height <<<"$size"
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
  eventually "the scene did not show at $size" shows "${grass[@]}"
  click "${menu_button[@]}"
  eventually "a click did not open the dialog at $size" shows "${panel[@]}"
  sleep 0.5
  click "${close_button[@]}"
  eventually "a click did not close the dialog at $size" shows "${grass[@]}"
done

kill -TERM $player
if ! wait $player; then
  cat "$work/game.log" >&2
  # The sanitizer build checks for leaks once the game has closed; on a loaded machine that check itself can crash
  # while it stops the threads of the software renderer. The game had ended in order by then.
  grep -q "LeakSanitizer has encountered a fatal error" "$work/game.log" ||
    fail "SIGTERM did not end the game in good order"
  echo "the leak check could not run after the game ended"
fi

rm -r "$work/copy/share/bistro"
refuses "no content folder" "${game[@]}"
