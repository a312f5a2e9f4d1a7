#!/usr/bin/env bash
# The synthesiser's CPU while a song plays in the game, over a minute of play: the game runs
# under its own Xvfb with music on, a MIDI song first, and SDL's disk driver, which renders
# in real time to a file as a sound card would play it. The CPU of SDL's audio thread, where
# the synthesiser renders and the mixer mixes, is printed as a share of one core, beside the
# whole game's. The rendering is kept when a file is named, to listen to.
# Run ./run.sh once first so that data/ holds the game and its files.
# Usage: bench/synth_cpu.sh [SECONDS] [RENDERING.raw]   (44.1 kHz, 16-bit, stereo)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ -x data/vadi95 ] || { echo "data/vadi95 is missing: run ./run.sh once" >&2; exit 2; }
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp -L data/* "$work/"
ln -sf "$(readlink -f data/vadi95)" "$work/vadi95"
printf '1' | dd of="$work/Vadi.ini" bs=1 seek=257 conv=notrunc status=none
find "$work" -maxdepth 1 -iname playlist.ini -delete
printf '%s\r\n' "$work/Waltz.mid" "$work/Rondo.mid" >"$work/Playlist.ini"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
(cd "$work" && DISPLAY=":$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/rendering.raw" \
  exec ./vadi95 >/dev/null 2>&1) &
game_pid=$!

# utime + stime in clock ticks, of the audio thread or of the whole process.
ticks() { awk '{ print $14 + $15 }' "$1"; }
audio_thread() {
  for task in /proc/"$game_pid"/task/*; do
    [[ "$(cat "$task/comm" 2>/dev/null)" == SDLAudio* ]] && { echo "$task"; return; }
  done
  return 0
}
for _ in $(seq 100); do
  thread=$(audio_thread)
  [ -n "$thread" ] && break
  sleep 0.1
done
[ -n "$thread" ] || { echo "the game opened no sound device" >&2; exit 1; }
sleep 2  # the song is loaded and plays
audio_before=$(ticks "$thread/stat")
game_before=$(ticks "/proc/$game_pid/stat")
sleep "$seconds"
audio_after=$(ticks "$thread/stat")
game_after=$(ticks "/proc/$game_pid/stat")
hz=$(getconf CLK_TCK)
awk -v a=$((audio_after - audio_before)) -v g=$((game_after - game_before)) -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "over %d s of play: synthesiser and mixer %.2f %% of one core, the whole game %.2f %%\n",
    s, 100 * a / hz / s, 100 * g / hz / s
}'
[ -n "${2:-}" ] && cp "$work/rendering.raw" "$2"
exit 0
