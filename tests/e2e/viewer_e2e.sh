#!/usr/bin/env bash
# The converter and the viewer under a real X server, as an artist uses them from the data
# folder: the converter makes a new card set in a folder whose name has a blank, its View
# starts showvxc on it, and the viewer must show the set's pictures and end on Escape, also
# after a menu was opened and closed.
# Usage: viewer_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
# No "." in the folders: the converter takes a series name up to the path's first ".".
work=$(mktemp -d /tmp/vadi-viewer-XXXXXX)
display=":$((90 + RANDOM % 800))"
trap 'kill $(jobs -p) 2>/dev/null || true; cp "$work/screen.png" "${VADI_E2E_SHOT:-/dev/null}" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/data" "$work/my cards"
ln -s "$build/converter/window/bmp2vxc95" "$work/data/bmp2vxc95"
ln -s "$build/viewer/window/showvxc" "$work/data/showvxc"
cp "$build"/assets/cards/harrow_pictures/harrow*.bmp "$work/my cards/"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work/data" && ./bmp2vxc95 >/dev/null 2>&1) &
converter=$(timeout 20 xdotool search --sync --onlyvisible --name "BMP to Cardset Converter" | head -n 1)
sleep 0.5
click() {  # window x y, inside the converter's client area
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# Open: the file dialog takes the typed path of the first picture.
click "$converter" 190 27
sleep 1
xdotool type --delay 20 "$work/my cards/harrow00.bmp"
xdotool key Return
sleep 1
# Create writes "cardset.vxc" beside the pictures.
click "$converter" 190 59
for _ in $(seq 100); do [ -s "$work/my cards/cardset.vxc" ] && break; sleep 0.2; done
[ "$(stat -c %s "$work/my cards/cardset.vxc")" -eq 1304410 ] || { echo "Create wrote no card set" >&2; exit 1; }
sleep 0.5

# View starts the viewer on it.
click "$converter" 190 91
viewer=$(timeout 20 xdotool search --sync --onlyvisible --name "ShowVXC" | head -n 1)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$viewer")"
import -window root "$work/screen.png"

# The strip holds the set's pictures in order from the top left: the first face, sheet
# cell 3, is PC picture 1, the strip's second slot.
"$build/assets/cards/cardset_sheet_png" "$work/my cards/cardset.vxc" "$work/face.png" 1 3 >/dev/null
convert "$work/screen.png" -crop "300x260+$X+$Y" +repage "$work/region.png"
result=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$work/region.png" "$work/face.png" null: 2>&1 || true)
error=${result#*(}
error=${error%%)*}
at=${result##* @ }
awk -v e="$error" 'BEGIN { exit !(e < 0.02) }' || { echo "the first face is not shown: $result" >&2; exit 1; }
face_x=${at%,*}
[ "$face_x" -eq 88 ] || { echo "the first face is not in the strip's second slot: $result" >&2; exit 1; }

# The folder holds one set only: Page Down says so.
xdotool windowfocus --sync "$viewer" key Next
timeout 10 xdotool search --sync --onlyvisible --name "^Sorry$" >/dev/null ||
  { echo "no message at the end of the list" >&2; exit 1; }
xdotool key Return
sleep 0.5
pgrep -f "$work/data/showvxc" >/dev/null || { echo "the viewer did not run from the data folder" >&2; exit 1; }
# A menu opened with the mouse and closed with Escape leaves the menu bar holding the keys
# until a second Escape; after that, Escape is the viewer's again.
xdotool windowfocus --sync "$viewer"
xdotool mousemove --window "$viewer" 20 10 click 1
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool key Escape
sleep 0.3
pgrep -f "$work/data/showvxc" >/dev/null || { echo "Escape in the menu ended the viewer" >&2; exit 1; }
xdotool key Escape
for _ in $(seq 50); do pgrep -f "$work/data/showvxc" >/dev/null || break; sleep 0.1; done
pgrep -f "$work/data/showvxc" >/dev/null && { echo "Escape did not end the viewer" >&2; exit 1; }
echo "1 passed, 0 failed"
