#!/usr/bin/env bash
# Plays the installed game briefly on the X display of scripts/with-xvfb.sh,
# as a player would: starts /usr/games/lwk of ROOT with a bundled lake,
# enters a name in the tournament's entry form, waits for the lake, and
# closes the window with Alt+F4. Every wait has a time limit; the game is
# stopped if it outstays it.
#
#   scripts/play-installed-game.sh ROOT LOG
set -euo pipefail
root=$1
log=$2
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "play-installed-game: needs an X display with a window manager and xdotool" >&2
  exit 1
fi
lake=$root/usr/share/games/lurewick/CedarFork.LAK
QT_QPA_PLATFORM=xcb "$root/usr/games/lwk" "$lake" >"$log" 2>&1 &
game=$!
stop() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  echo "--- the game's output:" >&2
  cat "$log" >&2
}
fail() {
  echo "play-installed-game: $*" >&2
  stop
  exit 1
}
find_window() { timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }

form=$(find_window "Lurewick Tournament Entry Form" 30) || true
[ -n "$form" ] || fail "no tournament entry form within 30 s"
xdotool windowactivate --sync "$form" type --delay 20 "Casey Brook"
xdotool key Return
main=$(find_window "^Lurewick Professional - .* - Mode: " 30) || true
[ -n "$main" ] || fail "the lake did not open within 30 s"
sleep 2
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
xdotool windowactivate --sync "$main" key alt+F4
for _ in $(seq 150); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$game" 2>/dev/null && fail "the game did not close within 30 s of Alt+F4"
wait "$game" || fail "the game ended with status $?"
echo "play-installed-game: the window showed, the lake opened, the game closed"
