#!/usr/bin/env bash
# vadi-solve as a player uses it, for Klondike and Quatro: a winnable deal's line, fed back
# with --moves, wins in the game; a move the game refuses, wrong options and endless input are
# said so, with their exit codes.
# Usage: vadi_solve_test.sh VADI-SOLVE [ADDRESS-SPACE-KIB]
# The address space bounds the tool's memory while it is given endless input.
set -euo pipefail
solve=$1
address_space=${2:-}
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

# Quatro: the line found, fed back with --moves, wins in the game, every border cell a face
# card; a deal that cannot be won says only so; a card placed on a full cell is refused.
"$solve" --game quatro --deal 7 --limit-ms 60000 > "$work/quatro"
[ "$(head -n 1 "$work/quatro")" = winnable ] || { echo "Quatro deal 7 should be winnable" >&2; exit 1; }
tail -n +2 "$work/quatro" | "$solve" --game quatro --deal 7 --moves > "$work/quatro_replay"
[ "$(tail -n 1 "$work/quatro_replay")" = won ] ||
    { echo "the Quatro line did not win:" >&2; cat "$work/quatro_replay" >&2; exit 1; }
[ "$(sed -n '1p;4p' "$work/quatro_replay" | grep -Ec '^ K. Q. Q. K.$')" = 2 ] &&
    [ "$(sed -n 2,3p "$work/quatro_replay" | grep -Ec '^ J. .+ J.$')" = 2 ] ||
    { echo "the won Quatro grid has a border cell without its face card" >&2; exit 1; }
[ "$("$solve" --game quatro --deal 18)" = "not winnable" ] || { echo "Quatro deal 18 cannot be won" >&2; exit 1; }
status=0
printf 'place 2 2\nplace 2 2\n' | "$solve" --game quatro --deal 7 --moves > "$work/quatro_refused" || status=$?
[ "$status" = 1 ] && grep -q '^line 2 refused' "$work/quatro_refused" && grep -q '^in hand: ' "$work/quatro_refused" ||
    { echo "a refused Quatro move was not reported" >&2; cat "$work/quatro_refused" >&2; exit 1; }
status=0
echo 'waste>t3' | "$solve" --game quatro --deal 7 --moves > "$work/quatro_no_move" || status=$?
[ "$status" = 1 ] && grep -q '^line 1 is no move: waste>t3$' "$work/quatro_no_move" ||
    { echo "a Klondike move was taken for Quatro" >&2; exit 1; }

# Wrong options: the first line of the error names the fault, then the usage line; nothing on
# standard output. Each case: exit status | words of the error | arguments.
while IFS='|' read -r want words arguments; do
    read -ra argv <<< "$arguments"
    status=0
    "$solve" "${argv[@]}" > "$work/out" 2> "$work/error" || status=$?
    fault=$(sed -n 1p "$work/error")
    usage=$(sed -n 2p "$work/error")
    if [ "$status" != "$want" ] || [[ $fault != "vadi-solve: $words"* ]] || [[ $usage != usage:* ]] ||
        [ -s "$work/out" ]; then
        echo "vadi-solve $arguments: exit $status, wanted $want and \"$words\"; said:" >&2
        cat "$work/error" "$work/out" >&2
        exit 1
    fi
done <<'CASES'
2|--deal 4294967296 is not a deal number (0-4294967295)|--level B --score normal --deal 4294967296
2|--deal 4294967301 is not a deal number|--level B --score normal --deal 4294967301
2|--deal -1 is not a deal number|--level B --score normal --deal -1
2|--deal 5x is not a deal number|--level B --score normal --deal 5x
2|--deal N is missing|--level B --score normal
2|--deal needs a value|--level B --score normal --deal
2|--level D is not a level|--level D --score normal --deal 1
2|--level needs a value|--deal 1 --level
2|--score vegas2 is not a score mode|--level B --score vegas2 --deal 1
2|--limit-ms 0 is not a time in milliseconds|--deal 1 --limit-ms 0
2|--limit-ms 1.5 is not a time in milliseconds|--deal 1 --limit-ms 1.5
2|unknown option --seed|--deal 1 --seed 7
2|unknown option deal|deal 1
2|--game chess is not a game (klondike or quatro)|--game chess --deal 1
2|--game needs a value|--deal 1 --game
2|--deal N is missing|--game quatro
2|--level is no Quatro option|--level B --game quatro --deal 1
2|--score is no Quatro option|--game quatro --score vegas --deal 1
2|--limit-ms 0 is not a time in milliseconds|--game quatro --deal 1 --limit-ms 0
CASES

# The ends of the deal range are deals.
for deal in 0 4294967295; do
    for game in "--level B --score normal" "--game quatro"; do
        read -ra options <<< "$game"
        "$solve" "${options[@]}" --deal $deal --limit-ms 100 > "$work/answer"
        verdict=$(head -n 1 "$work/answer")
        [[ $verdict =~ ^(winnable|not\ winnable|unknown)$ ]] || { echo "$game deal $deal was not searched" >&2; exit 1; }
    done
done

# Endless input is refused, not read into memory: one line without an end, and endless lines
# of moves or of nothing. The timeout only keeps a fault from hanging the test; the memory
# bound makes one that reads the line whole fail at once.
endless() {
    local input=$1 words=$2
    status=0
    (
        [ -z "$address_space" ] || ulimit -v "$address_space"
        timeout 60 "$solve" --level B --score normal --deal 5 --moves < <(eval "$input") > "$work/endless"
    ) || status=$?
    if [ "$status" != 1 ] || ! grep -qF "$words" "$work/endless"; then
        echo "$input: exit $status, wanted a refusal" >&2
        cat "$work/endless" >&2
        exit 1
    fi
}
endless "yes | tr -d '\\n'" "line 1 is longer than any move"
endless "yes stock" "line 10001 is more than any game needs"
endless "yes ''" "line 10001 is more than any game needs"
echo ok
