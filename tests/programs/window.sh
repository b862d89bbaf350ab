#!/bin/bash
# The player's program in a real window, under Xvfb: input, resizing, pause, quit, and what it says when it cannot start.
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

# refuses TEXT COMMAND...: the command fails with one line that contains the text.
refuses() {
    local wanted=$1 said
    shift
    said=$(timeout 60 "$@" --data-dir "$data" 2>&1 | grep -v XDG_RUNTIME_DIR) && fail "it started: $*"
    [[ $said == *"$wanted"* && $said != *$'\n'* ]] || fail "wanted one line about $wanted, but it said: $said"
}

await() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "never happened: $*"
}

logged() {
    grep -qs "$1" "$data/log.txt"
}

# shows BBGGRR: the colour of a pixel in the right half of the screen, whose memory Xvfb keeps in a file.
shows() {
    [[ $(tail -c $((4 * (640 * 100 + 100))) "$data/Xvfb_screen0" | od -An -N3 -tx1 | tr -d ' ') == "$1" ]]
}

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
refuses "no display" env DISPLAY= SDL_VIDEODRIVER=x11,offscreen "$program"
refuses "1280x720" "$program" --size wide

Xvfb -displayfd 3 -screen 0 640x360x24 -fbdir "$data" 3>"$data/display" 2>/dev/null &
started+=($!)
await test -s "$data/display"
export DISPLAY=:$(cat "$data/display")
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

kill -TERM $game
wait $game || fail "it did not end cleanly"
logged "Quitting" || fail "it did not announce its end"
! grep "rror" "$data/log.txt" | grep -vFf "$routine_errors" || fail "it logged an error"
