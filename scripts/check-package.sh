#!/usr/bin/env bash
# Checks the Debian package the build made (cmake --build build --target
# package): lintian finds no error, the metadata and the desktop entry
# validate, and the game runs from the package's files with /usr read-only:
# it shows its window, opens a bundled lake, and on closing has written its
# settings and records under $HOME/.local/share/lurewick and nothing else
# (the read-only mount shows that nothing is written into the package's
# files).
#
#   scripts/check-package.sh [BUILD_FOLDER]
#
# Needs lintian, appstream, desktop-file-utils, Xvfb, openbox and xdotool
# (scripts/install-deps.sh installs them). The installer's desktop entry is
# validated by setup_tests (DesktopEntry.PassesDesktopFileValidate).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shopt -s nullglob
debs=("$build"/lurewick_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "check-package: expected one lurewick_*_amd64.deb in $build (cmake --build $build --target package)" >&2
  exit 1
fi
deb=${debs[0]}
id=org.lurewick.Lurewick

echo "== lintian $deb"
root_flag=()
if [ "$(id -u)" -eq 0 ]; then root_flag=(--allow-root); fi
lintian "${root_flag[@]}" --fail-on error --display-level ">=warning" "$deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"
echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"

echo "== the game from the package, /usr read-only, a fresh HOME"
mkdir -p "$work/home" "$work/desktop"
# Nothing of the caller's desktop: only what a fresh login has. The X server
# and window manager keep their own home, so that what lands in the
# player's is the game's alone.
env -i PATH="$PATH" HOME="$work/desktop" LANG=C.UTF-8 \
  scripts/with-xvfb.sh scripts/read-only-run.sh "$work/root/usr" \
  env HOME="$work/home" scripts/play-installed-game.sh "$work/root" "$work/run.log"

echo "== what the game wrote"
written=$(cd "$work/home" && find . -type f | sort)
echo "$written"
unexpected=$(echo "$written" | grep -v '^\./\.local/share/lurewick/' || true)
if [ -n "$unexpected" ]; then
  echo "check-package: the game wrote outside ~/.local/share/lurewick:" >&2
  echo "$unexpected" >&2
  exit 1
fi
# The settings and the three-day records are written on closing; the big
# fish records once a fish is landed.
for f in LWK.INI BigStr.btp; do
  if [ ! -s "$work/home/.local/share/lurewick/$f" ]; then
    echo "check-package: ~/.local/share/lurewick/$f was not written" >&2
    exit 1
  fi
done
echo "check-package: all checks passed"
