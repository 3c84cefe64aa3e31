#!/bin/sh
# What a connected, idle dsp-panel window costs: wake-ups per second (voluntary and involuntary
# context switches of all its threads) and its share of one core (utime + stime), over a quiet
# period, read from /proc. The panel talks to dsp-device-sim over a pseudo-terminal and runs on the
# offscreen platform unless QT_QPA_PLATFORM says otherwise.
#
# Usage: bench/idle_cost.sh BUILD_DIR [SECONDS] [panel options...]   (default 20 s)
set -eu
build=$1
seconds=${2:-20}
shift; [ $# -gt 0 ] && shift
settle=8  # Connect and the download are over well before this

sim_out=$(mktemp)
"$build/src/app/dsp-device-sim" >"$sim_out" 2>/dev/null &
sim=$!
trap 'kill $sim ${panel:-} 2>/dev/null; rm -f "$sim_out"' EXIT
while [ ! -s "$sim_out" ]; do sleep 0.1; done
pty=$(head -n 1 "$sim_out")

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/src/app/dsp-panel" --port "$pty" "$@" >/dev/null 2>&1 &
panel=$!
sleep "$settle"

# switches: the sum over the threads; ticks: utime + stime of the process, in clock ticks.
switches() { cat /proc/$panel/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
ticks() { awk '{ print $14 + $15 }' /proc/$panel/stat; }
s0=$(switches); t0=$(ticks)
sleep "$seconds"
s1=$(switches); t1=$(ticks)
hz=$(getconf CLK_TCK)
awk -v s="$((s1 - s0))" -v t="$((t1 - t0))" -v d="$seconds" -v hz="$hz" 'BEGIN {
  printf "idle %d s: %.1f wake-ups/s, %.3f %% of a core\n", d, s / d, 100 * t / hz / d }'
