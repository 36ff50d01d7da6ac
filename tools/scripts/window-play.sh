#!/bin/bash
# Plays the game in a real window with a mouse, as a player at a desktop would: the game runs at its own pace in a
# 1280 x 1100 window on a virtual X screen, and each command below moves or clicks the mouse, presses keys or takes a
# screenshot. One game stays up between calls, so that a long session can be played a command at a time.
#
# Usage: window-play.sh COMMAND [ARGS]
#   start [--lang en|zh] [--data DIR] [--size WxH] [--bin DIR]
#                          starts the game (from an empty save unless DIR holds one; the default DIR is kept in
#                          the session folder, so that stop and start go on with the same save)
#   click X Y              a left click at window pixel X Y, as measured on a screenshot from the top left. A player
#                          stops their hand when the screen changes under it: so does click. When, since the last shot,
#                          something large came on the screen (a window, a card, Rosa's words) or the view moved, or
#                          what lies under the pointer changed, it does not click, says so, and ends with status 3:
#                          take a new shot and look again. click --anyway X Y clicks whatever the screen shows.
#   changed X Y            says what click would find changed since the last shot, without clicking
#   drag X1 Y1 X2 Y2       presses at the first point, moves in steps to the second and lets go
#   wheel up|down X Y [N]  turns the wheel N notches (1) over a point
#   key KEY...             presses keys, named as xdotool names them: Escape, Return, ctrl+a, BackSpace
#   type TEXT              types text into the focused field
#   shot FILE.png          a screenshot of the window
#   wait SECONDS           lets the game run
#   resize WxH             gives the window a new size
#   alive                  succeeds while the game runs
#   stop                   quits the game as the window's close button does, then the X screen
#   run SCRIPT|-           runs the commands above, one a line; a line that starts with # is a comment. A script was
#                          written before the screen it meets, so its clicks click as --anyway does
# The session lives in $WINDOW_PLAY (/tmp/window-play unless set): the game's log is game.log there.
set -euo pipefail

session=${WINDOW_PLAY:-/tmp/window-play}
in_script=0
root=$(realpath "$(dirname "$0")/../..")

fail() {
  echo "window-play: $*" >&2
  exit 1
}

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing: install xvfb, xauth and xdotool (tools/scripts/packages.sh lists them)"
  done
}

running() { [[ -f $session/game.pid ]] && kill -0 "$(cat "$session/game.pid")" 2>/dev/null; }

attach() {
  running || fail "no game runs: start one first"
  DISPLAY=$(cat "$session/display")
  export DISPLAY
  window=$(cat "$session/window")
}

start() {
  local lang=en data=$session/data size=1280x1100 bin=""
  while (($#)); do
    case $1 in
      --lang) lang=$2 ;;
      --data) data=$2 ;;
      --size) size=$2 ;;
      --bin) bin=$2 ;;
      *) fail "start does not know $1" ;;
    esac
    shift 2
  done
  need Xvfb xdotool python3
  running && fail "a game already runs in $session: stop it first"
  [[ -n $bin ]] || for bin in "$root/build/release/bin" "$root/build/sanitize/bin"; do [[ -x $bin/bistro ]] && break; done
  [[ -x $bin/bistro ]] || fail "no bistro in $bin: build it (./run.sh builds it) or give --bin"
  local width=${size%x*} height=${size#*x}
  mkdir -p "$session" "$data"
  # A new game has been seen by nobody yet: its first click is not held against the last game's screen.
  rm -f "$session/display" "$session/window" "$session/seen"
  # The X screen is a little larger than the window, so that a resized window still fits.
  setsid Xvfb -displayfd 3 -screen 0 $((width + 200))x$((height + 200))x24 -fbdir "$session" -nolisten tcp \
    3>"$session/display" </dev/null >/dev/null 2>&1 &
  echo $! >"$session/x.pid"
  for _ in $(seq 100); do [[ -s $session/display ]] && break; sleep 0.1; done
  [[ -s $session/display ]] || fail "the X server did not start"
  DISPLAY=:$(cat "$session/display")
  echo "$DISPLAY" >"$session/display"
  export DISPLAY
  local locale=en_GB.UTF-8
  [[ $lang == zh* ]] && locale=zh_CN.UTF-8
  # The game writes down its own process id. The id of the shell that starts it would take the end signal of stop in
  # its place, and the game, still running, would end only as the X screen went: without its save.
  rm -f "$session/game.pid"
  (cd / && unset SDL_VIDEODRIVER WAYLAND_DISPLAY && exec env LANG="$locale" LC_ALL='' LC_MESSAGES='' \
    setsid sh -c 'echo $$ >"$1" && shift && exec "$@"' sh "$session/game.pid" "$bin/bistro" --data "$data" \
    </dev/null >"$session/game.log" 2>&1) &
  for _ in $(seq 100); do [[ -s $session/game.pid ]] && break; sleep 0.1; done
  [[ -s $session/game.pid ]] || fail "the game did not start"
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "Bistro Street" | head -1) ||
    fail "no window showed: $(cat "$session/game.log")"
  echo "$window" >"$session/window"
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
  echo "the game runs on $DISPLAY in a $size window, with its save in $data"
}

# The window's place and size on the X screen.
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

move() {
  geometry
  xdotool mousemove $((X + $1)) $((Y + $2))
}

shot() {
  [[ $1 == *.png ]] || fail "shot takes a .png file"
  geometry
  mkdir -p "$(dirname "$1")"
  # Xvfb keeps its screen as an XWD file: cut the window out of it.
  python3 - "$session/Xvfb_screen0" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'EOF'
import struct, sys, zlib
source, target, left, top, width, height = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
data = open(source, 'rb').read()
header_size, = struct.unpack('>I', data[:4])
fields = struct.unpack('>25I', data[:100])
screen_width, screen_height, bits, line_bytes, colours = fields[4], fields[5], fields[11], fields[12], fields[19]
if bits != 32:
    sys.exit('window-play: the X screen is not 32 bits a pixel')
pixels = header_size + 12 * colours
rows = []
for y in range(top, min(top + height, screen_height)):
    start = pixels + y * line_bytes + 4 * left
    line = data[start:start + 4 * min(width, screen_width - left)]
    rgb = bytearray(len(line) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
    rows.append(b'\0' + bytes(rgb))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
shown_width = min(width, screen_width - left)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', shown_width, len(rows), 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b''.join(rows), 6)) + chunk(b'IEND', b'')
open(target, 'wb').write(png)
EOF
  sample "$session/seen"
}

# sample FILE: a coarse picture of the window (every fourth pixel of every fourth row) for click to compare with.
sample() {
  geometry
  python3 - "$session/Xvfb_screen0" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'EOF'
import struct, sys
source, target, left, top, width, height = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
data = open(source, 'rb').read()
header_size, = struct.unpack('>I', data[:4])
fields = struct.unpack('>25I', data[:100])
screen_width, screen_height, line_bytes, colours = fields[4], fields[5], fields[12], fields[19]
pixels = header_size + 12 * colours
width, height = min(width, screen_width - left), min(height, screen_height - top)
out = bytearray(struct.pack('>II', width, height))
for y in range(top, top + height, 4):
    start = pixels + y * line_bytes + 4 * left
    line = data[start:start + 4 * width]
    out += line[0::16] + line[1::16] + line[2::16]
open(target, 'wb').write(out)
EOF
}

# changes X Y: compares the window with the last shot; prints what changed and fails when a click at X Y should wait.
# The window is looked at in blocks of 40 x 40 pixels: a block changed when a third of its samples did. Guests walk
# and steam rises in a few scattered blocks; a window, a card or Rosa's words change a large patch of joined blocks,
# a glide of the view changes most of them, and a new thing under the pointer changes the blocks around it.
changes() {
  [[ -f $session/seen ]] || return 0
  sample "$session/now"
  python3 - "$session/seen" "$session/now" "$1" "$2" <<'EOF'
import struct, sys
seen, now = (open(name, 'rb').read() for name in sys.argv[1:3])
x, y = map(int, sys.argv[3:5])
if seen[:8] != now[:8]:
    print('the window has a new size since the last shot: look again')
    sys.exit(1)
width, height = struct.unpack('>II', seen[:8])
columns = (width + 3) // 4
rows = (len(seen) - 8) // (3 * columns)
block = 10
grid_w, grid_h = (columns + block - 1) // block, (rows + block - 1) // block
moved = [[0] * grid_w for _ in range(grid_h)]
total = [[0] * grid_w for _ in range(grid_h)]
for r in range(rows):
    at = 8 + r * 3 * columns
    line_moved, line_total = moved[r // block], total[r // block]
    for c in range(columns):
        line_total[c // block] += 1
        if max(abs(seen[at + k * columns + c] - now[at + k * columns + c]) for k in range(3)) > 48:
            line_moved[c // block] += 1
changed = [[3 * moved[j][i] >= total[j][i] for i in range(grid_w)] for j in range(grid_h)]
largest, done = 0, set()
for j in range(grid_h):
    for i in range(grid_w):
        if not changed[j][i] or (i, j) in done:
            continue
        size, stack = 0, [(i, j)]
        done.add((i, j))
        while stack:
            ci, cj = stack.pop()
            size += 1
            for ni, nj in ((ci + 1, cj), (ci - 1, cj), (ci, cj + 1), (ci, cj - 1)):
                if 0 <= ni < grid_w and 0 <= nj < grid_h and changed[nj][ni] and (ni, nj) not in done:
                    done.add((ni, nj))
                    stack.append((ni, nj))
        largest = max(largest, size)
pi, pj = x // (4 * block), y // (4 * block)
near = sum(changed[j][i] for j in range(max(0, pj - 2), min(grid_h, pj + 3))
           for i in range(max(0, pi - 2), min(grid_w, pi + 3)))
count = sum(map(sum, changed))
print(f'{count} of {grid_w * grid_h} blocks changed, the largest patch {largest}, {near} of the 25 around {x} {y}')
if largest >= 40:
    print('something large changed on the screen since the last shot (a window, a card, words, or the view moved): look again')
    sys.exit(1)
if near >= 12:
    print(f'what lies under {x} {y} changed since the last shot: look again')
    sys.exit(1)
EOF
}

stop() {
  if running; then
    attach
    # An end signal quits the way the close button does, saving on the way out. Destroying the window from outside
    # instead would leave the game talking to a window that is gone, and the X library ends it on the spot.
    kill -TERM "$(cat "$session/game.pid")"
    for _ in $(seq 100); do running || break; sleep 0.1; done
    if running; then
      echo "window-play: the game did not end on the end signal; its window is closed, which loses what it did not save" >&2
      xdotool windowclose "$window" 2>/dev/null
    fi
  fi
  [[ -f $session/x.pid ]] && kill "$(cat "$session/x.pid")" 2>/dev/null || true
  rm -f "$session/game.pid" "$session/x.pid" "$session/window" "$session/display"
}

act() {
  local name=$1
  shift
  case $name in
    start) start "$@" ;;
    stop) stop ;;
    alive) running ;;
    run)
      local line words
      in_script=1
      while IFS= read -r line || [[ -n $line ]]; do
        read -ra words <<<"$line"
        ((${#words[@]})) && [[ ${words[0]} != \#* ]] || continue
        echo "> $line"
        act "${words[@]}" || fail "failed at: $line"
      done < <(if [[ $1 == - ]]; then cat; else cat "$1"; fi)
      ;;
    wait) sleep "$1" ;;
    *)
      attach
      case $name in
        click)
          if [[ $1 == --anyway ]]; then
            shift
          elif ((in_script)); then
            :
          elif ! report=$(changes "$1" "$2"); then
            echo "window-play: no click: $report" >&2
            exit 3
          fi
          move "$1" "$2"
          xdotool click 1
          ;;
        changed) changes "$1" "$2" || true ;;
        drag)
          move "$1" "$2"
          xdotool mousedown 1
          for step in 1 2 3 4 5 6 7 8; do
            move $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
            sleep 0.03
          done
          xdotool mouseup 1
          ;;
        wheel)
          move "$2" "$3"
          xdotool click --repeat "${4:-1}" --delay 60 "$([[ $1 == up ]] && echo 4 || echo 5)"
          ;;
        key) xdotool key --window "$window" "$@" ;;
        type) xdotool type --window "$window" --delay 40 "$*" ;;
        shot) shot "$1" ;;
        resize) xdotool windowsize "$window" "${1%x*}" "${1#*x}" ;;
        *) fail "unknown command $name" ;;
      esac
      ;;
  esac
}

(($#)) || fail "usage: window-play.sh COMMAND [ARGS] (see the head of this script)"
act "$@"
