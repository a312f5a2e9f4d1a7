#!/usr/bin/env bash
# The real game under a real X server, with Options > Resume game at start: a game killed
# mid-play shows the same table at the next start, however much later that start is.
# Usage: resume_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
display=":$((90 + RANDOM % 800))"
trap 'kill -9 $(jobs -p) 2>/dev/null || true; cp "$work/after.png" "${VADI_E2E_SHOT:-/dev/null}" 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/data/harrow.vxc" "$build/data/Vadi.ini" "$build/data/vadi_1.wav" "$work/"
printf 'resume-game=yes\n' >"$work/Preferences.ini"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb

for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Starts the game at a frozen calendar time, which is the deal a new game would take.
start() {
  (cd "$work" && TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy \
    exec faketime -f "$1" "$build/game/window/vadi95" >/dev/null 2>&1) &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT of the client area
}

# The client area above the status bar, whose clock goes on.
shot() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${WIDTH}x$((HEIGHT - 40))+$X+$Y" +repage "$1"
}

start '2001-09-09 01:46:40'
shot "$work/dealt.png"
# Three stock turns and an Undo: the waste shows the second turn's cards.
for _ in 1 2 3; do
  xdotool mousemove $((X + 45)) $((Y + 480)) click 1
  sleep 0.3
done
shot "$work/turned.png"
xdotool key --window "$window" alt+g u
sleep 0.5
shot "$work/before.png"
kill -9 "$game"
wait "$game" 2>/dev/null || true
differing=$(compare -metric AE "$work/dealt.png" "$work/before.png" null: 2>&1 || true)
[ "$differing" -gt 0 ] || { echo "the turns changed nothing on the table" >&2; exit 1; }
differing=$(compare -metric AE "$work/turned.png" "$work/before.png" null: 2>&1 || true)
[ "$differing" -gt 0 ] || { echo "Undo changed nothing" >&2; exit 1; }

start '2001-09-10 08:00:00'
shot "$work/after.png"
differing=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "$differing" -eq 0 ] || { echo "the resumed table differs in $differing pixels" >&2; exit 1; }
# Redo is there, and takes back the Undo made before the kill: Game, then its third item.
xdotool mousemove $((X + 62)) $((Y + 8)) click 1
sleep 0.5
xdotool mousemove $((X + 80)) $((Y + 75)) click 1
sleep 0.5
shot "$work/redone.png"
differing=$(compare -metric AE "$work/turned.png" "$work/redone.png" null: 2>&1 || true)
[ "$differing" -eq 0 ] || { echo "Redo after the resume differs from the turn in $differing pixels" >&2; exit 1; }
echo "1 passed, 0 failed"
