#!/usr/bin/env bash
# The driver's verdicts: every way in which a script can fail gives its exit code and names its line.
set -u
drive=$1/streetbrawl-drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check EXIT_CODE TEXT_IN_OUTPUT SCRIPT [OPTION...]
check() {
    printf 'start InputCheck\n%b\n' "$3" >"$scratch/case.play"
    output=$("$drive" "${@:4}" "$scratch/case.play" 2>&1)
    if [[ $? != "$1" || $output != *"$2"* ]]; then
        printf 'expected exit code %s and "%s" from:\n%b\nbut got:\n%s\n\n' "$1" "$2" "$3" "$output"
        failures=$((failures + 1))
    fi
}

check 0 'Transform.position = 1,5,3' 'set Transform.position 1,2,3\nset Transform.position.y 5\nprint Transform.position'
check 0 '' 'set Transform.position.x 2\nlet x Transform.position.x\nrestart kill\nexpect $x + 0.5 == 2.5  # kept'
check 0 '' 'allow-error "not finite"\nset Transform.position.x 1e39'
check 1 'case.play:2: expected scene == Menu within 0.1, but found InputCheck' 'expect scene == Menu within 0.1'
check 1 'case.play:3' 'restart\nexpect 1 > 2'
check 1 'no registered class "Transfrom"' 'expect Transfrom.position.x != 1'
check 1 'describes no "altitude"' 'print Transform.altitude'
check 1 'not finite' 'set Transform.position.x 1e39\nrestart kill'
check 1 'there is no scene "Nowhere"' 'start Nowhere'
check 1 'case.play:4: the game has quit' 'quit\nprint scene\nwait 1'
check 1 'stood still for 60 seconds' 'call GameplayUtils.PauseGame\nmonkey 62'
check 1 'Player:RigidBody has fallen under the ground' 'start Game\nset Player.position 10,-40,10\nmonkey 1'
check 1 'cannot be' '' --data-dir /dev/null/saves
check 2 'case.play:2: there is no command "dance"' 'dance'
check 2 'case.play:2: expected: expect A OP B' 'expect 1 = 1'
check 2 'not closed' 'print "scene'
# A check for one screen's shape holds on that shape, and is not made on any other.
check 1 'case.play:2: expected 1 > 2' 'on 21:9,4:3 expect 1 > 2' --size 1024x768
check 0 '' 'on 16:9,21:9 expect 1 > 2' --size 1024x768
check 2 'case.play:2: expected: on SHAPES' 'on 4x3 expect 1 > 2'
check 2 'case.play:2: expected: expect A OP B' 'on 4:3 expect 1 = 1'

# The frames are measured where there is work to time: those of an empty scene last a microsecond or two, and a few of
# them often measure the same to the nanosecond, which puts more than the slowest two at the 99th percentile.
check 0 '' 'start TestTown\nwait 1\nmeasure\nwait 0.5' --report "$scratch/report.json"
grep -q '"frames": 30,' "$scratch/report.json" || { echo "the report does not count 30 frames"; exit 1; }
# The slowest frames are slower than the mean, and the systems' share of them is never more than the frames took; the
# main thread's processor time is never more than its wall time. How
# much of a slow frame the systems account for depends on the machine's load, so it is not bounded from below.
python3 - "$scratch/report.json" <<'CHECK' || exit 1
import json, sys
report = json.load(open(sys.argv[1]))
slowest = report["slowest_frames"]
by_system = sum(slowest["sim_ms_by_system"].values())
faults = [
    not 1 <= slowest["count"] == len(slowest["frames"]) <= 3,
    not all(0 <= frame < 30 for frame in slowest["frames"]),
    slowest["sim_ms"] < report["sim_ms"]["mean"],
    not 0 < by_system <= slowest["sim_ms"] * 1.001,
    report["objects_by_system"]["frame hooks"] < 1,
    not 0 < report["sim_cpu_ms"]["mean"] <= report["sim_ms"]["mean"] * 1.01,
]
if any(faults):
    sys.exit(f"the slowest frames or the objects are reported wrongly: {faults}")
CHECK

# A drawn run of a lit and shadowed scene tells where the slowest pictures' time went, never more than they took.
check 0 '' 'start TestTown\nwait 1\nmeasure\nwait 0.5' --draw --report "$scratch/drawn.json"
python3 - "$scratch/drawn.json" <<'CHECK' || exit 1
import json, sys
report = json.load(open(sys.argv[1]))
slowest = report["slowest_drawn_frames"]
by_pass = slowest["draw_ms_by_pass"]
faults = [
    not 1 <= slowest["count"] == len(slowest["frames"]) <= 3,
    not all(0 <= frame < 30 for frame in slowest["frames"]),
    slowest["draw_ms"] < report["draw_ms"]["mean"],
    min(by_pass.values()) < 0 or by_pass["shadows"] <= 0 or by_pass["scene"] <= 0,
    not 0 < sum(by_pass.values()) <= slowest["draw_ms"] * 1.001,
    sum(report["draw_ms_by_pass"].values()) > report["draw_ms"]["mean"] * 1.001,
    slowest["triangles"] <= 0 or slowest["draw_calls"] <= 0,
    # The drawing thread's own processor time is the drawing's, not the simulation's.
    not 0 < report["sim_cpu_ms"]["mean"] <= report["sim_ms"]["mean"] * 1.01,
    # The rasteriser's threads work for every picture, and the slowest pictures' work is told apart from their time.
    not 0 < report["draw_cpu_ms"]["mean"] <= report["draw_cpu_ms"]["p99"] <= report["draw_cpu_ms"]["max"],
    not 0 < slowest["draw_cpu_ms"] <= report["draw_cpu_ms"]["max"] * 1.001,
]
if any(faults):
    sys.exit(f"the slowest drawn frames are reported wrongly: {faults}")
CHECK

exit $((failures > 0))
