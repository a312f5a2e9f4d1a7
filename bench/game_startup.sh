#!/usr/bin/env bash
# Start-up of vadi95 to its mapped window, its peak memory and CPU, side by side with
# AisleRiot and an empty Qt window (the floor), in one run. peers.sh takes the measurements;
# it and the floor's source are kept outside this repository, so VADI_PEERS says where
# peers.sh lies (../shared/bench/peers.sh unless set) and the floor is built from
# empty_qt.cpp beside it.
# vadi95 runs four times, each from a copy of data/ that differs only in its settings and
# playlist: music on with each MIDI song of the bundle first, music on with an MP3 first, and
# music off. All use SDL's dummy sound driver, so a machine without a sound card measures the
# same work.
# After the table it prints each vadi95 figure as a share of AisleRiot's and the floor's.
# Run ./run.sh once first so that data/ holds the game and its files.
# Usage: bench/game_startup.sh [peers.sh options ...]
set -euo pipefail
cd "$(dirname "$0")/.."
peers=${VADI_PEERS:-../shared/bench/peers.sh}
[ -x "$peers" ] || [ -f "$peers" ] || { echo "peers.sh not found at $peers (set VADI_PEERS)" >&2; exit 2; }
floor_source="$(dirname "$peers")/empty_qt.cpp"
[ -f "$floor_source" ] || { echo "empty_qt.cpp not found beside $peers" >&2; exit 2; }
[ -x data/vadi95 ] || { echo "data/vadi95 is missing: run ./run.sh once" >&2; exit 2; }
for song in Waltz.mid Rondo.mid Evening.mp3; do
  [ -f "data/$song" ] || { echo "data/$song is missing: run ./run.sh once" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
c++ -O2 -fPIC $(pkg-config --cflags Qt6Widgets) "$floor_source" -o "$work/floor" $(pkg-config --libs Qt6Widgets)

music_state_offset=257
# NAME MUSIC FIRST-SONG: a folder with the game's files, the music byte and a playlist.
make_folder() {
  local folder="$work/$1"
  mkdir "$folder"
  cp -L data/* "$folder/"
  ln -sf "$(readlink -f data/vadi95)" "$folder/vadi95"
  printf '%s' "$2" | dd of="$folder/Vadi.ini" bs=1 seek=$music_state_offset conv=notrunc status=none
  find "$folder" -maxdepth 1 -iname playlist.ini -delete
  printf '%s\r\n' "$folder/$3" "$folder/Rondo.mid" >"$folder/Playlist.ini"
}
make_folder waltz 1 Waltz.mid
make_folder rondo 1 Rondo.mid
make_folder mp3 1 Evening.mp3
make_folder off 0 Waltz.mid

bash "$peers" -a "floor=$work/floor" \
  -a "vadi95-waltz@$work/waltz=env SDL_AUDIODRIVER=dummy ./vadi95" \
  -a "vadi95-rondo@$work/rondo=env SDL_AUDIODRIVER=dummy ./vadi95" \
  -a "vadi95-mp3@$work/mp3=env SDL_AUDIODRIVER=dummy ./vadi95" \
  -a "vadi95-off@$work/off=env SDL_AUDIODRIVER=dummy ./vadi95" "$@" | tee "$work/table" ||
  echo "peers.sh reported failed runs (a peer that is not installed fails every run)"

# The summary rows: label, ok, map min, median, max, VmHWM MiB, CPU ms, ...
awk '
  $2 ~ /^[0-9]+\/[0-9]+$/ && $4 ~ /^[0-9.]+$/ { map[$1] = $4; memory[$1] = $6; cpu[$1] = $7 }
  END {
    if (!("sol" in map) || !("floor" in map)) { print "ratios: sol or the floor has no figures"; exit }
    printf "\n%-12s %14s %14s %16s %12s\n", "program", "map / sol", "map / floor", "memory / sol", "CPU / sol"
    for (label in map) {
      if (label !~ /^vadi95/) continue
      printf "%-12s %14.2f %14.2f %16.2f %12.2f\n", label, map[label] / map["sol"], map[label] / map["floor"],
        memory[label] / memory["sol"], cpu[label] / cpu["sol"]
    }
  }' "$work/table"
