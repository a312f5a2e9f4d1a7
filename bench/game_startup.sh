#!/usr/bin/env bash
# Start-up of vadi95 to its mapped window, its peak memory and CPU, side by side with
# AisleRiot and KPatience. peers.sh takes the measurements; it is kept outside this
# repository, so VADI_PEERS says where it lies (../shared/bench/peers.sh unless set).
# vadi95 runs twice: with the music on (its first song starts once the window shows) and
# with it off, each from a copy of data/ that differs only in that setting. Both use SDL's
# dummy sound driver, so a machine without a sound card measures the same work.
# Run ./run.sh once first so that data/ holds the game and its files.
# Usage: bench/game_startup.sh [peers.sh options ...]
set -euo pipefail
cd "$(dirname "$0")/.."
peers=${VADI_PEERS:-../shared/bench/peers.sh}
[ -x "$peers" ] || [ -f "$peers" ] || { echo "peers.sh not found at $peers (set VADI_PEERS)" >&2; exit 2; }
[ -x data/vadi95 ] || { echo "data/vadi95 is missing: run ./run.sh once" >&2; exit 2; }
[ -f data/Playlist.ini ] || { echo "data/Playlist.ini is missing: run ./run.sh once" >&2; exit 2; }

folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT
music_state_offset=257
for state in on off; do
  mkdir "$folders/$state"
  cp -L data/* "$folders/$state/"
  ln -sf "$(readlink -f data/vadi95)" "$folders/$state/vadi95"
  [ "$state" = on ] && value=1 || value=0
  printf '%s' "$value" | dd of="$folders/$state/Vadi.ini" bs=1 seek=$music_state_offset conv=notrunc status=none
done
bash "$peers" -a "vadi95-music-on@$folders/on=env SDL_AUDIODRIVER=dummy ./vadi95" \
  -a "vadi95-music-off@$folders/off=env SDL_AUDIODRIVER=dummy ./vadi95" "$@"
