#!/bin/bash
# A new player's first start in a real window under Xvfb, by clicks and keys: the benchmark, consent, the first day's
# reward, the city, a few steps, and quitting.
set -euo pipefail
program=$1/streetbrawl
routine_errors=$(dirname "$0")/../../tools/drive/routine-errors.txt
data=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1"
    cat "$data/log.txt" 2>/dev/null
    exit 1
}

await() {
    for _ in $(seq 900); do
        "$@" && return
        sleep 0.1
    done
    fail "never happened: $*"
}

journaled() {
    grep -qs "$1" "$data/journal.jsonl"
}

logged() {
    grep -qs "$1" "$data/log.txt"
}

# click X Y: a click at a point of the 960x540 window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
Xvfb -displayfd 3 -screen 0 960x540x24 3>"$data/display" 2>/dev/null &
started+=($!)
await test -s "$data/display"
export DISPLAY=:$(cat "$data/display")

"$program" --data-dir "$data" --size 960x540 &
game=$!
started+=($game)
await journaled AM_PPolicy_Showed
window=$(xdotool search --name "Street Brawl")
xdotool windowfocus --sync "$window"
sleep 1

click 565 387  # accept
await journaled AM_PPolicy_Confirmed
await journaled T_Session_start
sleep 4        # the first day's reward opens by itself
click 394 379  # claim
sleep 1.5
click 480 355  # the reward's claim
sleep 1.5
click 210 292  # play
await logged "Managing objects found"
sleep 2
xdotool keydown w
sleep 1
xdotool keyup w

kill -TERM $game
wait $game || fail "it did not end cleanly"
logged "Quitting" || fail "it did not announce its end"
! grep "rror" "$data/log.txt" | grep -vFf "$routine_errors" || fail "it logged an error"
