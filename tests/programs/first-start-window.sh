#!/bin/bash
# A new player's first start in a real window under Xvfb, by clicks and keys: the benchmark, consent, the first day's
# reward, the city, a few steps, and quitting.
set -euo pipefail
source "$(dirname "$0")/common/real-window.sh"

# click X Y: a click at a point of the 960x540 window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

open_display 960x540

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
click 182 363  # claim, at the left end of the window
sleep 1.5
click 480 355  # the reward's claim
sleep 1.5
click 210 242  # play
await logged "Managing objects found"
sleep 2
xdotool keydown w
sleep 1
xdotool keyup w

ends_cleanly $game
