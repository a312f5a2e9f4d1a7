#!/usr/bin/env bash
# vadi-solve as a player uses it: a winnable deal's line, fed back with --moves, wins in the
# game; a move the game refuses and wrong options are said so, with their exit codes.
# Usage: vadi_solve_test.sh VADI-SOLVE
set -euo pipefail
solve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$solve" --level B --score normal --deal 1000000000 > "$work/answer"
[ "$(head -n 1 "$work/answer")" = winnable ] || { echo "deal 1000000000 should be winnable" >&2; exit 1; }
tail -n +2 "$work/answer" | "$solve" --level B --score normal --deal 1000000000 --moves > "$work/replay"
[ "$(tail -n 1 "$work/replay")" = won ] || { echo "the winning line did not win:" >&2; cat "$work/replay" >&2; exit 1; }
grep -q '^foundations: K. K. K. K.$' "$work/replay" || { echo "no Kings on the foundations" >&2; exit 1; }

# The deal's first line played twice: the second time the card is gone.
first=$(sed -n 2p "$work/answer")
status=0
printf '%s\n%s\n' "$first" "$first" | "$solve" --level B --score normal --deal 1000000000 --moves > "$work/refused" || status=$?
[ "$status" = 1 ] && grep -q '^line 2 refused' "$work/refused" || { echo "a refused move was not reported" >&2; exit 1; }

status=0
"$solve" --level D --score normal --deal 1 2> "$work/usage" || status=$?
[ "$status" = 2 ] && grep -q '^usage:' "$work/usage" || { echo "a wrong level was taken" >&2; exit 1; }
echo ok
