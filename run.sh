#!/usr/bin/env bash
# Builds the game and starts it in its own folder, data/, which keeps the player's settings
# between runs: our card set, sounds, music and help are refreshed there, a settings file
# and a playlist only when there is none yet.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
vadi_install_dependencies

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target vadi95 bmp2vxc95 showvxc game_data

mkdir -p data
for made in build/data/*; do
  name=$(basename "$made")
  if [ "$name" = Vadi.ini ]; then
    # Any spelling of it is the player's own.
    find data -maxdepth 1 -iname vadi.ini | grep -q . || cp "$made" data/
  else
    cp "$made" data/
  fi
done
# Full paths: the card-set dialog changes the game's current folder.
if ! find data -maxdepth 1 -iname playlist.ini | grep -q .; then
  printf '%s\r\n' "$PWD/data/Waltz.mid" "$PWD/data/Evening.mp3" "$PWD/data/Rondo.mid" >data/Playlist.ini
fi
ln -sf ../build/game/window/vadi95 data/vadi95
ln -sf ../build/converter/window/bmp2vxc95 data/bmp2vxc95
ln -sf ../build/viewer/window/showvxc data/showvxc
cd data
exec ./vadi95
