#!/usr/bin/env bash
# The real game played with the keyboard alone, with no mouse event, as a screen reader
# follows it over AT-SPI: a whole Klondike game of the known deal to the win, then a whole
# Quatro game to the win, on a deal that keyboard_plan's plain player wins. keyboard_plan
# makes the keys; follow_keys.py presses them and checks what the screen reader finds after
# each.
# Usage: keyboard_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'echo "keyboard e2e: failed at line $LINENO" >&2' ERR

cp "$build/data/harrow.vxc" "$build/data/Vadi.ini" "$build/data/vadi_1.wav" "$work/"
# The server picks a free display itself, so tests running side by side never share one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

for game in klondike quatro; do
  deal=$([ "$game" = klondike ] && echo 1000000000 || echo 1000000073)
  # Quatro is dealt by the menu after the start's Klondike deal in the same frozen second, so
  # it takes the number after that deal's: the clock stands one second before its deal.
  start=$([ "$game" = klondike ] && echo "$deal" || echo $((deal - 1)))
  clock=$(date -u -d "@$start" '+%Y-%m-%d %H:%M:%S')
  "$build/tests/e2e/keyboard_plan" "$game" "$work/Vadi.ini" "$deal" >"$work/$game.plan"
  # Each game in its own session bus, with its own accessibility bus started before the game.
  dbus-run-session -- bash -c '
    set -euo pipefail
    trap "echo \"keyboard e2e: the session failed at its line \$LINENO\" >&2" ERR
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    for _ in $(seq 50); do
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
      sleep 0.1
    done
    (cd "$1" && TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "$5" "$2/game/window/vadi95" >/dev/null 2>&1) &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA.s Klondike" | head -n 1)
    xdotool windowfocus --sync "$window"
    status=0
    /usr/bin/python3 "$3/follow_keys.py" "$1/$4.plan" "$4" || status=$?
    # faketime may run the game as its child; the next game must not find this window.
    pkill -P "$game" 2>/dev/null || true
    kill "$game" "$launcher" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exit "$status"
  ' session "$work" "$build" "$here" "$game" "$clock"
done
echo "1 passed, 0 failed"
