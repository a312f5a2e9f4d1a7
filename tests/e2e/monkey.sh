#!/usr/bin/env bash
# A monkey on the real game: EVENTS random real X events (presses, drags that end inside or
# outside the window, right clicks, menu commands from the keyboard, new deals, switching the
# game and the input mode, opening and cancelling the side windows) on a game built with the
# sanitizers and its state dump. It passes when nothing crashes or reports, the heap stays
# within a bound after warm-up, and at the end the rules still hold every card once.
# Usage: monkey.sh BUILD-DIR EVENTS [SEED]
set -euo pipefail
build=$(cd "$1" && pwd)
events=$2
seed=${3:-$(date +%s)}
echo "monkey: $events events, seed $seed (replay: monkey.sh BUILD $events $seed)"
RANDOM=$seed

# Warm-up has opened every side window once and filled Qt's caches: half a short run, the
# first 2,000 events of a long one. After it the heap the game holds may grow by this much at
# most: the undo history of a long game (2,000 steps of half a kilobyte) and room to spare.
# The resident size is reported too, but not bounded: under the sanitizers it also holds
# their own records (freed blocks held back, every call stack seen), which keep growing.
growth_limit_bytes=$((8 * 1024 * 1024))
warm_up=$((events / 2 < 2000 ? events / 2 : 2000))

work=$(mktemp -d)
display=":$((90 + RANDOM % 800))"
# MONKEY_LOG keeps the game's output for a replay.
trap 'kill $(jobs -p) 2>/dev/null || true; [ -z "${MONKEY_LOG:-}" ] || cp "$work/game.log" "$MONKEY_LOG"; rm -rf "$work"' EXIT
cp "$build/data/harrow.vxc" "$build/data/Vadi.ini" "$build/data/vadi_1.wav" "$build/data/vadi_2.wav" "$work/"
cp "$build/data/vadi.html" "$work/" 2>/dev/null || true
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
(cd "$work" && exec "$build/game/window/vadi95" >"$work/game.log" 2>&1) &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
game=$(pgrep -f -n "$build/game/window/vadi95")

fail() {
  echo "monkey: $1 (seed $seed)" >&2
  tail -n 40 "$work/game.log" >&2
  exit 1
}

# Keyboard paths through the menus: new deals, both games, levels, scoring, input mode,
# auto finish, undo, the deal number, and the side windows (high scores, statistics, card-set
# dialog, colours, help, About); and the table's own keys.
menu_keys=("alt+g r" "alt+g k" "alt+g q" "alt+g a" "alt+g h" "alt+o d" "alt+o l e" "alt+o l m" "alt+o l h"
  "alt+o s o" "alt+o s n" "alt+o s v" "alt+o s t" "alt+o c b" "alt+o c c" "alt+o a" "alt+f o" "alt+m s"
  "alt+h h" "alt+h a" "alt+g u" "ctrl+z" "alt+g s" "alt+o n"
  "Right" "Left" "Up" "Down" "space" "Return" "Tab" "f" "Escape" "3" "6")

point() { echo "$((X + RANDOM % WIDTH)) $((Y + RANDOM % HEIGHT))"; }

# xdotool waits after every click and pointer move unless told not to.
move="mousemove --screen 0"
click="click --delay 0"

one_event() {
  local kind=$((RANDOM % 100)) x y
  read -r x y < <(point)
  if [ $kind -lt 40 ]; then
    echo "$move $x $y $click 1"
  elif [ $kind -lt 60 ]; then
    local to_x to_y
    read -r to_x to_y < <(point)
    # Some drags end outside the window.
    [ $((RANDOM % 8)) -eq 0 ] && to_x=$((X + WIDTH + 20 + RANDOM % 100))
    echo "$move $x $y mousedown 1 $move $(((x + to_x) / 2)) $(((y + to_y) / 2)) $move $to_x $to_y mouseup 1"
  elif [ $kind -lt 72 ]; then
    echo "$move $x $y $click 3"
  elif [ $kind -lt 80 ]; then
    echo "$move $((X + 10 + RANDOM % 80)) $((Y + HEIGHT - 150 + RANDOM % 100)) $click 1"
  else
    echo "key --delay 0 --window $window ${menu_keys[RANDOM % ${#menu_keys[@]}]}"
  fi
}

# Every window the game shows besides the table is cancelled the way a player would:
# Escape first, then a click on it (the high-score and end-game pictures close on a click);
# one that is still there (the help window needs the window manager, which Xvfb lacks) is
# moved aside, off the screen.
still_shown() { xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -qx "$1"; }
close_side_windows() {
  local other
  for other in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
    [ "$other" = "$window" ] && continue
    xdotool key --delay 0 --window "$other" Escape 2>/dev/null || true
    sleep 0.1
    still_shown "$other" || continue
    eval "$(xdotool getwindowgeometry --shell "$other" | sed 's/^/SIDE_/')"
    [ "$SIDE_X" -lt 1024 ] || continue
    xdotool $move $((SIDE_X + SIDE_WIDTH / 2)) $((SIDE_Y + SIDE_HEIGHT / 2)) $click 1 2>/dev/null || true
    sleep 0.1
    still_shown "$other" && xdotool windowmove "$other" 2000 0 2>/dev/null || true
  done
}

resident_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$game/status"; }
# The game's test hook adds a line "heap: BYTES" to vadi-heap.txt on SIGUSR2.
heap_bytes() {
  local lines
  lines=$(cat "$work/vadi-heap.txt" 2>/dev/null | wc -l)
  kill -USR2 "$game"
  for _ in $(seq 100); do
    [ "$(cat "$work/vadi-heap.txt" 2>/dev/null | wc -l)" -gt "$lines" ] && break
    sleep 0.1
  done
  tail -n 1 "$work/vadi-heap.txt" 2>/dev/null | awk '{ print $2 }'
}

sent=0
warm_heap=""
while [ $sent -lt "$events" ]; do
  batch=()
  for _ in $(seq 25); do
    [ $sent -lt "$events" ] || break
    read -ra words < <(one_event)
    batch+=("${words[@]}")
    sent=$((sent + 1))
  done
  xdotool "${batch[@]}" 2>/dev/null || true
  sleep 0.1
  close_side_windows
  kill -0 "$game" 2>/dev/null || fail "the game ended after $sent events"
  if [ -z "$warm_heap" ] && [ $sent -ge "$warm_up" ]; then
    warm_heap=$(heap_bytes)
    warm_rss=$(resident_kib)
    [ -n "$warm_heap" ] || fail "no heap figure after warm-up"
  fi
done
end_heap=$(heap_bytes)
end_rss=$(resident_kib)
[ -n "$end_heap" ] || fail "no heap figure at the end"
echo "monkey: heap $warm_heap bytes after warm-up, $end_heap at the end;" \
  "resident ${warm_rss} KiB after warm-up, ${end_rss} KiB at the end"
growth=$((end_heap - warm_heap))
[ $growth -le $growth_limit_bytes ] || fail "the heap grew by $growth bytes after warm-up"

[ -n "${MONKEY_SHOT:-}" ] && import -window root "$MONKEY_SHOT"
kill -USR1 "$game"
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end after the state dump"
status=0
wait "$game_pid" || status=$?
grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$work/game.log" && fail "the sanitizers reported"
[ $status -eq 0 ] || fail "the game exited with status $status"
[ -f "$work/vadi-state.txt" ] || fail "no state dump"
fault=$(sed -n 's/^fault: //p' "$work/vadi-state.txt")
[ -z "${MONKEY_DUMP:-}" ] || cp "$work/vadi-state.txt" "$MONKEY_DUMP"
[ -z "$fault" ] || { cat "$work/vadi-state.txt" >&2; fail "the table is unsound: $fault"; }
echo "1 passed, 0 failed"
