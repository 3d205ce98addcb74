#!/usr/bin/env bash
# Runs a command with a folder made read-only for it, really: for root, whom
# file permissions do not stop, the folder is bind-mounted read-only in a
# mount namespace of the command's own (unshare, util-linux); for anyone
# else its write permissions are taken away while the command runs.
#
#   scripts/read-only-run.sh FOLDER COMMAND [ARGUMENTS...]
#
# Exits 77 (skipped) when root lacks unshare.
set -euo pipefail
if [ $# -lt 2 ] || [ ! -d "$1" ]; then
  echo "usage: $0 FOLDER COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
folder=$(cd "$1" && pwd)
shift
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v unshare >/dev/null; then
    echo "SKIPPED: unshare (util-linux) is missing: no read-only mount for root" >&2
    exit 77
  fi
  exec unshare --mount --propagation private -- sh -c '
    mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" || exit 1
    shift
    exec "$@"' sh "$folder" "$@"
fi
chmod -R a-w "$folder"
status=0
"$@" || status=$?
chmod -R u+w "$folder"
exit "$status"
