#!/usr/bin/env bash
# The installed game as a player meets it: installed into a fresh prefix, the menu entries
# and the metainfo valid, started from its menu entry's Exec line with a new HOME, it deals
# the table with our cards and no message, makes the player's folder with a playlist of the
# bundled songs, and a second start keeps the player's changed settings. Without a folder of
# its own it says so, plays from the installed data and saves nothing.
# Usage: install_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
display=":$((90 + RANDOM % 800))"
trap 'kill $(jobs -p) 2>/dev/null || true; cp "$work/screen.png" "${VADI_E2E_SHOT:-/dev/null}" 2>/dev/null || true; rm -rf "$work"' EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null
for size in 48 128 256; do
  [ "$(identify -format '%wx%h' "$prefix"/share/icons/hicolor/${size}x${size}/apps/*Vadi95.png)" = "${size}x${size}" ] ||
    { echo "the ${size} pixel icon has another size" >&2; exit 1; }
done

entry=$(ls "$prefix"/share/applications/*Vadi95.desktop)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
programs=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
export HOME=$work/home PATH="$prefix/$programs:$PATH"
unset XDG_DATA_HOME
mkdir -p "$HOME"
player=$HOME/.local/share/vadi95

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Started from the home folder as a menu starts it, on the known deal of 1000000000 seconds.
start_game() {
  (cd "$HOME" && TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy \
    exec faketime -f '2001-09-09 01:46:40' $exec_line >/dev/null 2>&1) &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
  sleep 1
}
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
no_message_box() {
  local windows
  windows=$(xdotool search --onlyvisible --name 'System|Error|error' 2>/dev/null || true)
  [ -z "$windows" ] || { echo "a message box shows: $(xdotool getwindowname $windows)" >&2; exit 1; }
}
# The Jack of diamonds, sheet cell 44, lies face up on pile 0 of this deal.
jack_on_table() {
  import -window root "$work/screen.png"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window's client area
  convert "$work/screen.png" -crop "130x200+$X+$Y" +repage "$work/region.png"
  "$build/assets/cards/cardset_sheet_png" "$prefix/share/vadi95/harrow.vxc" "$work/jack.png" 1 44 >/dev/null
  local result normalized
  result=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$work/region.png" "$work/jack.png" null: 2>&1 || true)
  normalized=${result#*(}
  normalized=${normalized%%)*}
  awk -v e="$normalized" 'BEGIN { exit !(e < 0.02) }' || { echo "the dealt Jack is not on the table: $result" >&2; exit 1; }
}

start_game
no_message_box
jack_on_table
for name in Vadi.ini harrow.vxc vadi_1.wav vadi_2.wav vadi.html; do
  cmp -s "$prefix/share/vadi95/$name" "$player/$name" || { echo "$name was not copied into $player" >&2; exit 1; }
done
# The bundled songs make the first playlist, named by the player's copies.
expected_playlist=$(printf '%s\r\n' "$player/Evening.mp3" "$player/Rondo.mid" "$player/Waltz.mid")
[ "$(cat "$player/Playlist.ini")" = "$expected_playlist" ] || { echo "no playlist of the bundled songs" >&2; exit 1; }
stop_game

# The player's own settings: one reserved byte changed, kept through the next start.
printf '\x7f' | dd of="$player/Vadi.ini" bs=1 seek=273 conv=notrunc status=none
cp "$player/Vadi.ini" "$work/changed.ini"
start_game
no_message_box
cmp -s "$work/changed.ini" "$player/Vadi.ini" || { echo "the second start replaced the player's Vadi.ini" >&2; exit 1; }
stop_game

# A file where the player's data belongs: one message, then the installed cards on the table.
# File > Save settings is refused with the same message and writes nowhere.
export XDG_DATA_HOME=$work/not-a-folder
touch "$XDG_DATA_HOME"
message_box() {
  timeout 20 xdotool search --sync --onlyvisible --name 'System error' | head -n 1
}
(cd "$HOME" && TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy \
  exec faketime -f '2001-09-09 01:46:40' $exec_line >/dev/null 2>&1) &
game=$!
box=$(message_box)
xdotool windowfocus "$box"
xdotool key Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
sleep 1
no_message_box
jack_on_table
before=$(ls -A "$HOME" "$prefix/share/vadi95" | md5sum)
# File, then Save settings, with the mouse.
xdotool mousemove --window "$window" 20 8 click 1
sleep 0.5
xdotool mousemove --window "$window" 74 51 click 1
box=$(message_box || true)
[ -n "$box" ] || { echo "Save settings was not refused" >&2; exit 1; }
xdotool windowfocus "$box"
xdotool key Return
[ "$(ls -A "$HOME" "$prefix/share/vadi95" | md5sum)" = "$before" ] || { echo "a save wrote a file" >&2; exit 1; }
stop_game
echo "1 passed, 0 failed"
