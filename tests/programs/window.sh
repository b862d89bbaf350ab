#!/bin/bash
# The player's program in a real window, under Xvfb: input, resizing, pause, quit, and what it says when it cannot start.
set -euo pipefail
source "$(dirname "$0")/common/real-window.sh"

# refuses TEXT COMMAND...: the command fails with one line that contains the text.
refuses() {
    local wanted=$1 said
    shift
    said=$(timeout 60 "$@" --data-dir "$data" 2>&1 | grep -v XDG_RUNTIME_DIR) && fail "it started: $*"
    [[ $said == *"$wanted"* && $said != *$'\n'* ]] || fail "wanted one line about $wanted, but it said: $said"
}

# shows BBGGRR: the colour of a pixel in the right half of the screen, whose memory Xvfb keeps in a file.
shows() {
    [[ $(tail -c $((4 * (640 * 100 + 100))) "$data/Xvfb_screen0" | od -An -N3 -tx1 | tr -d ' ') == "$1" ]]
}

refuses "no display" env DISPLAY= SDL_VIDEODRIVER=x11,offscreen "$program"
refuses "1280x720" "$program" --size wide

open_display 640x360 -fbdir "$data"
refuses "libgl1-mesa-dri" env MESA_GLES_VERSION_OVERRIDE=2.0 "$program"
# A private mount hides the text font from this one process.
if unshare --user --map-root-user --mount true 2>/dev/null; then
    refuses "fonts-inter" unshare --user --map-root-user --mount \
        sh -c 'mount -t tmpfs none /usr/share/fonts/opentype/inter && exec "$0" "$@"' "$program"
else
    echo "this machine allows no private mounts, so a missing font is not tried"
fi

"$program" --data-dir "$data" --size 640x360 --scene InputCheck &
game=$!
started+=($game)
await shows 0000ff
window=$(xdotool search --name "Street Brawl")

xdotool windowfocus --sync "$window" mousemove --window "$window" 160 270 click 1
await shows 00ff00
xdotool key space
await shows ff0000

xdotool windowsize --sync "$window" 1 1
await shows 000000
xdotool windowunmap --sync "$window"
await logged "Paused"
xdotool windowmap --sync "$window" windowfocus --sync "$window" windowsize --sync "$window" 640 360
await logged "Resumed"
await shows ff0000

ends_cleanly $game
