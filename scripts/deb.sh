#!/usr/bin/env bash
# Builds the Debian package of the game: farmstead_<version>_<arch>.deb in build/package/, with the
# game in /usr/games, its desktop entry, icons and AppStream metadata, depending on Debian's
# fonts-dejavu-core and the libraries it links. Install it with
#   sudo apt install ./build/package/farmstead_*.deb
# Usage: scripts/deb.sh            (BUILD_DIR=... picks another build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
scripts/deps.sh play dpkg-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" --target farmstead farmstead_icons farmstead_changelog farmstead_manual
(cd "$build" && cpack -G DEB -B "$PWD/package" > package.log 2>&1) || { cat "$build/package.log" >&2; exit 1; }
ls "$build"/package/farmstead_*.deb
