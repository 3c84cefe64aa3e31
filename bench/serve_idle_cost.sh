#!/bin/sh
# What an idle device server costs: dsp-panel --headless --serve with DEVICES devices (dsp-device-sim
# on pseudo-terminals) and CLIENTS event clients (dsp-ctl watch), read from /proc over a quiet
# period: wake-ups per second (context switches of all its threads) and its share of one core
# (utime + stime); and its resident memory with one device and with DEVICES, whence the memory each
# device past the first adds.
#
# Usage: bench/serve_idle_cost.sh BUILD_DIR [SECONDS [DEVICES [CLIENTS]]]   (default 20 10 10)
set -eu
build=$1
seconds=${2:-20}
devices=${3:-10}
clients=${4:-10}
work=$(mktemp -d)
pids=""
trap 'kill $pids 2>/dev/null; rm -rf "$work"' EXIT

# Starts a simulator and prints its pseudo-terminal's path.
start_sim() {
  "$build/src/app/dsp-device-sim" >"$work/sim$1" 2>/dev/null &
  pids="$pids $!"
  while [ ! -s "$work/sim$1" ]; do sleep 0.1; done
  head -n 1 "$work/sim$1"
}

# Serves the first $1 simulators; sets server (its pid) and url once every device has been read.
serve() {
  ports=""
  i=1
  while [ "$i" -le "$1" ]; do ports="$ports --port $(cat "$work/path$i")"; i=$((i + 1)); done
  : >"$work/serve$1"
  # shellcheck disable=SC2086
  "$build/src/app/dsp-panel" --headless --serve 0 $ports 2>"$work/serve$1" &
  server=$!
  pids="$pids $server"
  until [ "$(grep -c 'read on' "$work/serve$1")" -ge "$1" ]; do sleep 0.2; done
  url=$(sed -n 's|.*\(http://[^ ]*\)/api/v1.*|\1|p' "$work/serve$1" | head -n 1)
}

rss_kb() { awk '/VmRSS/ { print $2 }' /proc/$1/status; }
switches() { cat /proc/$1/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
ticks() { awk '{ print $14 + $15 }' /proc/$1/stat; }

i=1
while [ "$i" -le "$devices" ]; do start_sim "$i" >"$work/path$i"; i=$((i + 1)); done

serve 1
sleep 2
one=$(rss_kb "$server")
kill "$server"; wait "$server" 2>/dev/null || true

serve "$devices"
sleep 2
all=$(rss_kb "$server")
i=1
while [ "$i" -le "$clients" ]; do
  "$build/src/app/dsp-ctl" --server "$url" --device $(( (i - 1) % devices + 1 )) watch >/dev/null 2>"$work/client$i" &
  pids="$pids $!"
  i=$((i + 1))
done
sleep 3  # the clients have their snapshots well before this
watching=$(cat "$work"/client* | grep -c 'watching device' || true)
[ "$watching" -eq "$clients" ] || { echo "only $watching of $clients event clients are watching" >&2; exit 1; }

s0=$(switches "$server"); t0=$(ticks "$server")
sleep "$seconds"
s1=$(switches "$server"); t1=$(ticks "$server")
hz=$(getconf CLK_TCK)
awk -v s="$((s1 - s0))" -v t="$((t1 - t0))" -v d="$seconds" -v hz="$hz" -v n="$devices" -v c="$clients" 'BEGIN {
  printf "idle %d s, %d devices, %d event clients: %.1f wake-ups/s, %.3f %% of a core\n", d, n, c, s / d, 100 * t / hz / d }'
awk -v one="$one" -v all="$all" -v n="$devices" 'BEGIN {
  printf "resident memory: %.1f MB with 1 device, %.1f MB with %d: %.2f MB per device past the first\n",
         one / 1024, all / 1024, n, (all - one) / 1024 / (n - 1) }'
