#!/usr/bin/env bash
# Plays a new player's tutorial from the first start to the normal lobby, one piece a step, in the order of their
# names. `whole` plays the pieces as one script in one run; `restarts` starts the game again for each piece, in one
# data folder, so that each step begins from a start that must resume it. A piece's line `catch` lands a fish with the
# controls of the layout in force, the second with the scenario two-taps, and `catch in battle` casts in a battle.
# Usage: Play.sh PLAYTESTER PIECES_FOLDER whole|restarts [PLAYTESTER OPTIONS...]
set -euo pipefail
game=$1 pieces=$2 mode=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layout=A
[[ " $* " == *two-taps* ]] && layout=B
# The piece with its catches written out.
expand() {
    awk -v single="$pieces/Catch.$layout" -v battle="$pieces/BattleCatch.$layout" '
        $0 == "catch" || $0 == "catch in battle" {
            steps = $0 == "catch" ? single : battle
            while ((getline line < steps) > 0) print line
            close(steps)
            next
        }
        { print }' "$1"
}

case $mode in
whole)
    for piece in "$pieces"/[0-9]*.play; do expand "$piece"; done >"$work/Tutorial.play"
    "$game" "$work/Tutorial.play" --data-dir "$work/data" "$@"
    ;;
restarts)
    for piece in "$pieces"/[0-9]*.play; do
        echo "== ${piece##*/}"
        expand "$piece" >"$work/${piece##*/}"
        "$game" "$work/${piece##*/}" --data-dir "$work/data" "$@"
    done
    ;;
*)
    echo "no such mode: $mode" >&2
    exit 2
    ;;
esac
