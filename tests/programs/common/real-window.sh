# What the scripts that drive the real program in a window under Xvfb share. Source it with the build folder as $1.
program=$1/streetbrawl
routine_errors=$(dirname "${BASH_SOURCE[0]}")/../../../tools/drive/routine-errors.txt
data=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$1"
    cat "$data/log.txt" 2>/dev/null
    exit 1
}

# await COMMAND...: waits up to 90 seconds for the command to succeed.
await() {
    for _ in $(seq 900); do
        "$@" && return
        sleep 0.1
    done
    fail "never happened: $*"
}

logged() {
    grep -qs "$1" "$data/log.txt"
}

journaled() {
    grep -qs "$1" "$data/journal.jsonl"
}

# open_display WIDTHxHEIGHT [XVFB OPTION...]: starts Xvfb with one screen of that size and points DISPLAY at it.
open_display() {
    local size=$1
    shift
    Xvfb -displayfd 3 -screen 0 "${size}x24" "$@" 3>"$data/display" 2>/dev/null &
    started+=($!)
    await test -s "$data/display"
    export DISPLAY=:$(cat "$data/display")
}

# ends_cleanly PID: the program, asked to stop, says so, stops, and logged no error beyond the routine ones.
ends_cleanly() {
    kill -TERM "$1"
    wait "$1" || fail "it did not end cleanly"
    logged "Quitting" || fail "it did not announce its end"
    ! grep "rror" "$data/log.txt" | grep -vFf "$routine_errors" || fail "it logged an error"
}
