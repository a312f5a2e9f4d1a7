#!/usr/bin/env bash
# The installed programs as a player meets them: installed into a fresh prefix, the menu
# entries, the metainfo and the manual pages valid, card-set files known to the desktop by
# name and by content. The game, started from its menu entry's Exec line with a new HOME,
# deals the table with our cards and no message, makes the player's folder with a playlist
# of the bundled songs, and a second start keeps the player's changed settings. Without a
# folder of its own it says so, plays from the installed data and saves nothing. The viewer
# from its menu entry starts where the card sets are and makes nothing; every window carries
# its entry's class and icon.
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
for page in vadi95 bmp2vxc95 showvxc vadi-solve; do
  manual=$prefix/share/man/man6/$page.6.gz
  [ -f "$manual" ] || { echo "no manual page for $page" >&2; exit 1; }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "the manual page of $page: $warnings" >&2; exit 1; }
done
for size in 48 128 256; do
  [ "$(identify -format '%wx%h' "$prefix"/share/icons/hicolor/${size}x${size}/apps/*Vadi95.png)" = "${size}x${size}" ] ||
    { echo "the ${size} pixel icon has another size" >&2; exit 1; }
done

entry=$(ls "$prefix"/share/applications/*Vadi95.desktop)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
viewer_entry=$(ls "$prefix"/share/applications/*Showvxc95.desktop)
converter_entry=$(ls "$prefix"/share/applications/*Bmp2vxc95.desktop)
programs=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
export HOME=$work/home PATH="$prefix/$programs:$PATH"
unset XDG_DATA_HOME
mkdir -p "$HOME"
player=$HOME/.local/share/vadi95

# Card-set files are the viewer's, by name in any letter case and by the magic of either
# variant; other files are not.
update-mime-database "$prefix/share/mime" >/dev/null 2>&1
card_set_type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$viewer_entry")
[ -n "$card_set_type" ] || { echo "the viewer's entry names no MIME type" >&2; exit 1; }
content_type() {
  XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$1" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p'
}
mkdir "$work/files"
cp "$prefix/share/vadi95/harrow.vxc" "$work/files/Harrow.VXC"
cp "$prefix/share/vadi95/harrow.vxc" "$work/files/pc-set"
printf 'VEXA\0\0\0\0' >"$work/files/amiga-set"
printf 'VEXA' >"$work/files/cards.vexa"
printf 'VEX notes\n' >"$work/files/notes"
for name in Harrow.VXC pc-set amiga-set cards.vexa; do
  type=$(content_type "$work/files/$name")
  [ "$type" = "$card_set_type" ] || { echo "$name is $type, not $card_set_type" >&2; exit 1; }
done
[ "$(content_type "$work/files/notes")" != "$card_set_type" ] || { echo "a text file passes for a card set" >&2; exit 1; }

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Docks match a window to its menu entry by its class, which the entry names, and show the
# entry's icon, which the window must carry too.
check_window() {  # WINDOW ENTRY
  local name class wanted icon
  name=$(basename "$2")
  class=$(xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
  wanted=$(sed -n 's/^StartupWMClass=//p' "$2")
  [ -n "$wanted" ] && [ "$class" = "$wanted" ] ||
    { echo "$name: the window's class is '$class', the entry names '$wanted'" >&2; exit 1; }
  icon=$prefix/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$2").png
  # _NET_WM_ICON: width, height, then one ARGB number a pixel; its first picture is 48 pixels.
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' ' | tr ',' '\n' |
    sed -n "1,$((2 + 48 * 48))p" >"$work/window-icon.txt"
  { echo 48; echo 48; convert "$icon" -depth 8 rgba:- | od -An -v -tu1 -w4 |
      awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'; } | cmp -s - "$work/window-icon.txt" ||
    { echo "$name: the window does not carry the entry's icon" >&2; exit 1; }
}

# The viewer as its menu entry starts it, without a file, in the home folder.
viewer_exec=$(sed -n 's/^Exec=//p' "$viewer_entry")
start_viewer() {
  (cd "$HOME" && exec ${viewer_exec//%f/} >/dev/null 2>&1) &
  viewer=$!
  viewer_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^ShowVXC$" | head -n 1)
  sleep 1
}
stop_viewer() {
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
}

# Before the game has made the player's folder, the viewer lists the installed card sets
# and makes no folder of its own.
start_viewer
check_window "$viewer_window" "$viewer_entry"
[ "$(readlink -f "/proc/$viewer/cwd")" = "$(readlink -f "$prefix/share/vadi95")" ] ||
  { echo "the viewer started in $(readlink -f "/proc/$viewer/cwd"), not in the installed data" >&2; exit 1; }
stop_viewer
[ ! -e "$player" ] || { echo "the viewer made the player's folder" >&2; exit 1; }

(cd "$HOME" && exec bmp2vxc95 >/dev/null 2>&1) &
converter=$!
check_window "$(timeout 20 xdotool search --sync --onlyvisible --name "BMP to Cardset Converter" | head -n 1)" "$converter_entry"
kill "$converter"
wait "$converter" 2>/dev/null || true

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
check_window "$window" "$entry"
no_message_box
jack_on_table
for name in Vadi.ini harrow.vxc vadi_1.wav vadi_2.wav vadi.html; do
  cmp -s "$prefix/share/vadi95/$name" "$player/$name" || { echo "$name was not copied into $player" >&2; exit 1; }
done
# The bundled songs make the first playlist, named by the player's copies.
expected_playlist=$(printf '%s\r\n' "$player/Evening.mp3" "$player/Rondo.mid" "$player/Waltz.mid")
[ "$(cat "$player/Playlist.ini")" = "$expected_playlist" ] || { echo "no playlist of the bundled songs" >&2; exit 1; }
stop_game

# Once the game has made it, the viewer starts in the player's folder: Enter lists its
# card sets and a second Enter shows the first, whose first face is the strip's second slot.
start_viewer
[ "$(readlink -f "/proc/$viewer/cwd")" = "$(readlink -f "$player")" ] ||
  { echo "the viewer started in $(readlink -f "/proc/$viewer/cwd"), not in $player" >&2; exit 1; }
xdotool windowfocus --sync "$viewer_window" key Return
timeout 10 xdotool search --sync --onlyvisible --name "^Cardsets$" >/dev/null || { echo "no catalog on Enter" >&2; exit 1; }
sleep 0.5
xdotool key Return
sleep 1
import -window root "$work/screen.png"
eval "$(xdotool getwindowgeometry --shell "$viewer_window")"
convert "$work/screen.png" -crop "300x260+$X+$Y" +repage "$work/region.png"
"$build/assets/cards/cardset_sheet_png" "$player/harrow.vxc" "$work/face.png" 1 3 >/dev/null
result=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$work/region.png" "$work/face.png" null: 2>&1 || true)
normalized=${result#*(}
normalized=${normalized%%)*}
awk -v e="$normalized" 'BEGIN { exit !(e < 0.02) }' || { echo "the viewer does not show the player's card set: $result" >&2; exit 1; }
stop_viewer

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
