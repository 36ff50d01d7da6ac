#!/bin/bash
# Plays a few moments through tools/scripts/window-play.sh, as a tester at a desktop would: the game starts in its
# 1280 x 1100 window, a screenshot shows the window at that size with the game drawn in it, a click reaches the game,
# a click on a screen that changed since the last shot waits for a new look, and stop closes the game through its
# quit, which saves. Then a second game loses its X server, and the window with it: it ends as a quit ends it, with
# the save that a quit makes, where the X library would end it on the spot and lose what the player did since the
# last save.
# Usage: window-play.sh BIN_DIR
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

# size FILE: the width and height of a PNG
size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$1"; }
# colours FILE: how many colours its middle row has; a window that draws nothing has one
colours() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
width, height = struct.unpack('>II', data[16:24])
raw, at = b'', 8
while at < len(data):
    length, = struct.unpack('>I', data[at:at + 4])
    if data[at + 4:at + 8] == b'IDAT': raw += data[at + 8:at + 8 + length]
    at += 12 + length
rows = zlib.decompress(raw)
line = rows[(height // 2) * (1 + 3 * width) + 1:][:3 * width]
print(len({line[i:i + 3] for i in range(0, len(line), 3)}))
PY
}

"$play" start --bin "$bin" --data "$WINDOW_PLAY/data" || fail "it did not start"
"$play" wait 8
"$play" shot "$WINDOW_PLAY/first.png"
[[ $(size "$WINDOW_PLAY/first.png") == "1280 1100" ]] || fail "the shot is $(size "$WINDOW_PLAY/first.png")"
(($(colours "$WINDOW_PLAY/first.png") > 20)) || fail "the window shows no game"
# A click waits for a look when the screen changed since the last shot: here the shot is made to have seen a black
# window. A moment after a true shot, the same click goes through.
python3 - "$WINDOW_PLAY/seen" <<'PY'
import sys
seen = open(sys.argv[1], 'rb').read()
open(sys.argv[1], 'wb').write(seen[:8] + bytes(len(seen) - 8))
PY
status=0
"$play" click 640 870 2>"$WINDOW_PLAY/held" || status=$?
((status == 3)) || fail "a click on a changed screen ended with $status"
grep -q 'look again' "$WINDOW_PLAY/held" || fail "a held click did not say why: $(cat "$WINDOW_PLAY/held")"
"$play" shot "$WINDOW_PLAY/second.png"
"$play" changed 640 870 | grep -q 'blocks changed' || fail "changed did not compare"
# Rosa's first words: a click on her box goes on, and the game still runs
"$play" run - <<'SCRIPT' || fail "a script of commands did not run"
click 640 870
wait 1
key Escape
SCRIPT
"$play" alive || fail "the game ended"
game=$(cat "$WINDOW_PLAY/game.pid")
"$play" stop
"$play" alive && fail "stop left the game running"
kill -0 "$game" 2>/dev/null && fail "stop left the game running as process $game"
# It quit as from the close button, and wrote on the way out, before its X screen went
grep -q '"app_end"' "$WINDOW_PLAY/data/analytics.jsonl" || fail "the game did not quit through its quit: it saved nothing"

"$play" start --bin "$bin" --data "$WINDOW_PLAY/data" || fail "it did not start again"
"$play" wait 8
"$play" alive || fail "the game ended before its X server went"
game=$(cat "$WINDOW_PLAY/game.pid")
rm "$WINDOW_PLAY/data/analytics.jsonl"
touch "$WINDOW_PLAY/lost"
kill "$(cat "$WINDOW_PLAY/x.pid")"
for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game still runs, 15 s after its X server went"
grep -q 'the display is gone: the game quits' "$WINDOW_PLAY/game.log" || fail "the X library ended the game"
grep -q '"app_end"' "$WINDOW_PLAY/data/analytics.jsonl" || fail "the game did not give its quit notice"
# The player's save is the database named after the account
saved=$(find "$WINDOW_PLAY/data" -maxdepth 1 -name '*.db*' -newer "$WINDOW_PLAY/lost" \
  ! -name 'accounts.db*' ! -name 'server.db*' ! -name 'settings.db*' | wc -l)
((saved > 0)) || fail "the player's save was not written on the way out"
echo "window-play: started, shot, clicked and stopped; a game whose X server went quit with its save"
