#!/usr/bin/env bash
# Start-up of the game against an empty Qt window, both timed as whole
# processes up to their first exposed window (the game ends there through
# LWK_EXIT_WHEN_SHOWN; nothing is saved). Runs the two in turn, offscreen and,
# where Xvfb and openbox are installed, on a private X server, and prints the
# median wall-clock times and their ratio (game / empty window).
#
#   scripts/startup-ratio.sh [runs] [build folder]     (defaults: 21, build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
build=${2:-build}
game="$build/game/lwk"
empty="$build/bench/lwk_empty_window"
for program in "$game" "$empty"; do
  [ -x "$program" ] || { echo "missing $program: build the lwk and lwk_empty_window targets first" >&2; exit 2; }
done
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds one run of the command takes, from start to exit.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", (e - s) / 1e9 }'
}

measure() {
  local platform=$1 g e
  g=$(mktemp) e=$(mktemp)
  # One warm-up of each, not counted.
  env QT_QPA_PLATFORM="$platform" LWK_EXIT_WHEN_SHOWN=1 "$game" >/dev/null 2>&1 || true
  env QT_QPA_PLATFORM="$platform" "$empty" >/dev/null 2>&1 || true
  for _ in $(seq "$runs"); do
    seconds env QT_QPA_PLATFORM="$platform" LWK_EXIT_WHEN_SHOWN=1 "$game" >>"$g"
    seconds env QT_QPA_PLATFORM="$platform" "$empty" >>"$e"
  done
  local gm em
  gm=$(median <"$g")
  em=$(median <"$e")
  printf '%-9s game %.3f s, empty window %.3f s, ratio %.2f (medians of %d runs)\n' "$platform" "$gm" "$em" \
    "$(awk -v g="$gm" -v e="$em" 'BEGIN { print g / e }')" "$runs"
  rm -f "$g" "$e"
}

if [ "${LWK_STARTUP_INNER:-}" = xcb ]; then
  measure xcb
  exit 0
fi
measure offscreen
if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  LWK_STARTUP_INNER=xcb scripts/with-xvfb.sh "$0" "$runs" "$build"
else
  echo "xcb       skipped: Xvfb or openbox is not installed"
fi
