#!/usr/bin/env bash
# The real game under a real X server: started on the known deal of 1000000000 seconds, it
# must show the known cards where they belong and play moves made with the real mouse.
# Usage: game_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
display=":$((90 + RANDOM % 800))"
trap 'kill $(jobs -p) 2>/dev/null || true; cp "$work/screen.png" "${VADI_E2E_SHOT:-/dev/null}" 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/data/harrow.vxc" "$build/data/Vadi.ini" "$build/data/vadi_1.wav" "$work/"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A frozen clock: the deal depends on the exact second the game starts in.
(cd "$work" && TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy \
  faketime -f '2001-09-09 01:46:40' "$build/game/window/vadi95" >/dev/null 2>&1) &
window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window's client area

# The sheet cell of a card: faces are cells 3-54 (code + 3).
cell() { "$build/assets/cards/cardset_sheet_png" "$work/harrow.vxc" "$work/cell$1.png" 1 "$1" >/dev/null; }

# Where on the screen a card lies: searched inside a window region, so the menu bar's height
# needs no guessing. Prints "x y" of the best match and fails when it is not the card.
find_card() {  # cell left top width height
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$4x$5+$2+$3" +repage "$work/region.png"
  cell "$1"
  local result
  result=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$work/region.png" "$work/cell$1.png" null: 2>&1 || true)
  local normalized=${result#*(}
  normalized=${normalized%%)*}
  local at=${result##* @ }
  awk -v e="$normalized" 'BEGIN { exit !(e < 0.02) }' || { echo "card of cell $1 not found near $2,$3: $result" >&2; return 1; }
  echo "$(( $2 + ${at%,*} )) $(( $3 + ${at#*,} ))"
}

read -r jack_x jack_y < <(find_card 44 "$X" "$Y" 130 200)   # Jack of diamonds, pile 0
[ $((jack_x - X)) -eq 5 ] || { echo "pile 0 is not at the table's left edge" >&2; exit 1; }
top=$((jack_y - 5))                                        # the table's top edge on screen
read -r king_x king_y < <(find_card 53 "$((X + 80))" "$top" 130 200)  # King of hearts, pile 1, row 1
[ "$king_x" -eq $((X + 95)) ] && [ "$king_y" -eq $((top + 5 + 15)) ] || { echo "pile 1 misplaced" >&2; exit 1; }
read -r five_x five_y < <(find_card 19 "$((X + 530))" "$top" 110 260)  # Five of clubs, pile 6, row 6
[ "$five_y" -eq $((top + 5 + 6 * 15)) ] || { echo "pile 6 misplaced" >&2; exit 1; }

# Turn the stock: at the Hard level three cards go over, the Queen of hearts on top.
base_y=$((top + 5 + 26 * 15))
xdotool mousemove $((X + 40)) $((base_y + 60)) click 1
sleep 0.5
read -r waste_x _ < <(find_card 49 "$((X + 85))" "$((base_y - 10))" 110 150)
[ "$waste_x" -eq $((X + 95)) ] || { echo "the turned card is not on the waste" >&2; exit 1; }

# Drag the Two of spades (pile 2, row 2) onto the Three of hearts (pile 4, row 4).
read -r two_x two_y < <(find_card 10 "$((X + 170))" "$top" 110 200)
xdotool mousemove $((two_x + 40)) $((two_y + 60)) mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((two_x + 40 + step * 30)) $((two_y + 60 + step * 8)); sleep 0.05
done
xdotool mousemove $((X + 5 + 4 * 90 + 40)) $((top + 5 + 4 * 15 + 100)) sleep 0.2 mouseup 1
sleep 0.5
read -r moved_x moved_y < <(find_card 10 "$((X + 350))" "$top" 110 300)
[ "$moved_x" -eq $((X + 5 + 4 * 90)) ] && [ "$moved_y" -eq $((top + 5 + 5 * 15)) ] ||
  { echo "the Two did not land on the Three" >&2; exit 1; }
find_card 10 "$((X + 170))" "$top" 110 200 >/dev/null 2>&1 && { echo "pile 2 still shows the Two" >&2; exit 1; }

# Card select: Options > Drag 'n drop off, then one click on the Five of clubs must frame it
# in the pick colour (0x1020A0 as red + 256 green + 65536 blue).
xdotool key --window "$window" alt+o d
sleep 0.3
xdotool mousemove $((five_x + 40)) $((five_y + 60)) click 1
sleep 0.5
import -window root "$work/screen.png"
frame_pixels=$(convert "$work/screen.png" -crop "6x130+$((five_x - 4))+$five_y" +repage txt:- | grep -ci '#A02010' || true)
[ "$frame_pixels" -gt 20 ] || { echo "the picked Five shows no frame ($frame_pixels pixels)" >&2; exit 1; }
echo "1 passed, 0 failed"
