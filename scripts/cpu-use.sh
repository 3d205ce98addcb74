#!/usr/bin/env bash
# The running game's processor use, as a percentage of one core: starts the
# processor-use driver (bench/drive/lwk_drive) on a lake, lets it settle, then
# reads its user and system time from /proc/<pid>/stat at the start and the
# end of the measured span.
#
#   scripts/cpu-use.sh idle|retrieve [lake] [seconds] [build folder]
#   (defaults: idle, the build's CedarFork.LAK, 30, build)
# Offscreen unless QT_QPA_PLATFORM says otherwise (run it under
# scripts/with-xvfb.sh with QT_QPA_PLATFORM=xcb for a real X server).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-idle}
build=${4:-build}
lake=${2:-$build/game/CedarFork.LAK}
span=${3:-30}
settle=5
driver="$build/bench/lwk_drive"
[ -x "$driver" ] || { echo "missing $driver: build the lwk_drive target first" >&2; exit 2; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

log=$(mktemp)
"$driver" "$mode" "$lake" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT

# utime + stime (fields 14 and 15; the name in field 2 may hold spaces).
ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
now() { date +%s%N; }

sleep "$settle"
kill -0 "$pid" 2>/dev/null || { echo "the driver ended early:" >&2; cat "$log" >&2; exit 1; }
t0=$(ticks) w0=$(now)
sleep "$span"
kill -0 "$pid" 2>/dev/null || { echo "the driver ended early:" >&2; cat "$log" >&2; exit 1; }
t1=$(ticks) w1=$(now)
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v hz="$hz" -v w0="$w0" -v w1="$w1" -v mode="$mode" -v p="$QT_QPA_PLATFORM" \
  'BEGIN { s = (w1 - w0) / 1e9; printf "%s on %s: %.1f%% of one core (%.2f s of processor time in %.1f s)\n", mode, p, 100 * t / hz / s, t / hz, s }'
tail -n 1 "$log"
