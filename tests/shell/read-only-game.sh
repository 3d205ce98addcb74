#!/usr/bin/env bash
# The read-only game folder tests: a copy of the built game's data (no
# programs, no player files) and a second copy of one lake in "other/", made
# read-only for the test program by scripts/read-only-run.sh.
#
#   tests/shell/read-only-game.sh BUILT_GAME_FOLDER TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
built=$1
shift
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
game=$work/game
mkdir -p "$game/other"
for f in "$built"/*; do
  name=$(basename "$f")
  [ -f "$f" ] && [ ! -x "$f" ] || continue
  case "${name,,}" in
    lwk.ini | *.btp | *.bak | *.wpt | *.sav) continue ;;
  esac
  # Links for root, whose folder is made read-only by a mount; copies for
  # anyone else, whose files lose their write permission (a link would
  # take it from the built file too).
  if [ "$(id -u)" -eq 0 ] && cp -l "$f" "$game/" 2>/dev/null; then continue; fi
  cp "$f" "$game/"
done
cp "$game/CedarFork.LAK" "$game/other/"
status=0
"$here/../../scripts/read-only-run.sh" "$game" env LWK_READONLY_GAME_DIR="$game" "$@" || status=$?
exit "$status"
