#!/bin/bash
# The X server goes away under a game that plays in a window, and the window with it: the game ends as a quit ends it,
# with the save that a quit makes, and does not hang. Without that, the X library would end it on the spot, and what
# the player did since the last save would be lost.
# Usage: window-lost.sh BIN_DIR
set -euo pipefail

bin=$(realpath "$1")
play=$(realpath "$(dirname "$0")/../../tools/scripts/window-play.sh")
export WINDOW_PLAY=$(mktemp -d)
trap '"$play" stop >/dev/null 2>&1 || true; rm -rf "$WINDOW_PLAY"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  [[ -f $WINDOW_PLAY/game.log ]] && cat "$WINDOW_PLAY/game.log" >&2
  exit 1
}

"$play" start --bin "$bin" --data "$WINDOW_PLAY/data" || fail "it did not start"
"$play" wait 8
"$play" alive || fail "the game ended before its X server went"
game=$(cat "$WINDOW_PLAY/game.pid")
grep -q '"app_end"' "$WINDOW_PLAY/data/analytics.jsonl" && fail "the game wrote its quit before it quit"
touch "$WINDOW_PLAY/lost"
kill "$(cat "$WINDOW_PLAY/x.pid")"
for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game still runs, 15 s after its X server went"
grep -q 'the display is gone: the game quits' "$WINDOW_PLAY/game.log" || fail "the game did not end through its quit"
grep -q '"app_end"' "$WINDOW_PLAY/data/analytics.jsonl" || fail "the game did not give its quit notice"
# The player's save is the database named after the account
saved=$(find "$WINDOW_PLAY/data" -maxdepth 1 -name '*.db*' -newer "$WINDOW_PLAY/lost" \
  ! -name 'accounts.db*' ! -name 'server.db*' ! -name 'settings.db*' | wc -l)
((saved > 0)) || fail "the player's save was not written on the way out"
echo "window-lost: the X server went, and the game quit with its save"
