#!/usr/bin/env bash
# Makes content/audio/*.ogg from the tunes beside this script.
# Needs the Debian packages abcmidi, fluidsynth, fluidr3mono-gm-soundfont and sox.
set -euo pipefail
cd "$(dirname "$0")"
out=../../content/audio
font=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# perform FILE NUMBER REVERB: plays one tune of a file into $work/take.wav.
perform() {
  abc2midi "$1" "$2" -quiet -o "$work/take.mid" >/dev/null
  fluidsynth -niq -g 0.5 -r 44100 -C 0 -R "$3" -o synth.dynamic-sample-loading=1 -F "$work/take.wav" "$font" "$work/take.mid"
}

# music NAME BEATS TEMPO: what rings on after the last bar is mixed into the first, so the loop has no seam.
music() {
  local samples=$(($2 * 60 * 44100 / $3))s
  perform "$1.abc" 1 1
  sox "$work/take.wav" "$work/loop.wav" trim 0 "$samples"
  sox "$work/take.wav" "$work/tail.wav" trim "$samples"
  sox -R -m "$work/loop.wav" "$work/tail.wav" -C 1 "$out/$1.ogg" channels 1 norm -5
}

# effect NUMBER SECONDS PEAK_DB: a tune of effects.abc, named by its title and faded out at the given length.
effect() {
  local name
  name=$(grep -A1 -x "X:$1" effects.abc | sed -n 's/^T://p')
  perform effects.abc "$1" 0
  sox -R "$work/take.wav" -C 3 "$out/$name.ogg" channels 1 fade q 0 "$2" 0.1 norm "$3"
}

music BGM_Home 120 126
music M_main 96 116
effect 1 0.14 -7
effect 2 0.5 -7
effect 3 1.1 -4
effect 4 0.5 -5
effect 5 1.6 -4
effect 6 1.1 -7
effect 7 1.3 -4
effect 8 0.25 -6
effect 9 1.1 -5
