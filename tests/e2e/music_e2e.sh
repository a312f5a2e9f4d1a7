#!/usr/bin/env bash
# The real game under a real X server with music on: within a few seconds of start the
# first song of the playlist must be heard, that is, written by SDL's disk audio driver.
# File > Exit then ends the game while the song plays, with status 0, writing nothing.
# Usage: music_e2e.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
display=":$((90 + RANDOM % 800))"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/data/harrow.vxc" "$build/data/Vadi.ini" "$build/data/Waltz.mid" "$work/"
printf '%s\r\n' "$work/Waltz.mid" >"$work/Playlist.ini"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" exec "$build/game/window/vadi95" >/dev/null 2>&1) &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "VEXA's Klondike" | head -n 1)
sleep 4

# 16-bit samples louder than a whisper.
loud=$(od -An -v -td2 -w2 "$work/heard.raw" 2>/dev/null | awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }')
[ "$loud" -gt 20000 ] || { echo "the first song was not heard: $loud loud samples" >&2; exit 1; }

# Every entry but what SDL writes: name, size, time and, for files, contents.
files() {
  (cd "$work" && find . ! -name heard.raw -printf '%p %s %T@\n' | sort && find . -type f ! -name heard.raw -exec md5sum {} + | sort)
}
before=$(files)
xdotool windowfocus --sync "$window" key alt+f
sleep 0.5
xdotool key x
status=0
timeout 10 tail --pid="$game" -f /dev/null || { echo "Exit did not end the game" >&2; exit 1; }
wait "$game" || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status" >&2; exit 1; }
[ "$(files)" = "$before" ] || { echo "a file changed at exit" >&2; diff <(echo "$before") <(files) >&2; exit 1; }
echo "1 passed, 0 failed"
