#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a packager and a desktop expect:
# the binary, its fonts, the desktop entry, the icon at every size as a real PNG, the AppStream
# metadata; then starts the installed game headless on the demo script from outside the build
# tree, and draws a frame with it where a display can be had.
# Usage: install.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install: cmake --install failed"; exit 1; }
fail=0
need() {
    if [ ! -s "$prefix/$1" ]; then echo "install: $1 is missing"; fail=1; fi
}
need bin/farmstead
need share/farmstead/fonts/DejaVuSans.ttf
need share/farmstead/fonts/DejaVuSans-Bold.ttf
need share/applications/org.farmstead.Farmstead.desktop
need share/metainfo/org.farmstead.Farmstead.metainfo.xml
for size in 32 48 64 128 192 256 512; do
    icon=share/icons/hicolor/${size}x${size}/apps/farmstead.png
    need "$icon"
    if [ -s "$prefix/$icon" ] && [ "$(head -c 8 "$prefix/$icon" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        echo "install: $icon is not a PNG"; fail=1
    fi
done
grep -q '^Exec=farmstead$' "$prefix/share/applications/org.farmstead.Farmstead.desktop" ||
    { echo "install: the desktop entry does not start farmstead"; fail=1; }
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.farmstead.Farmstead.metainfo.xml" >/dev/null ||
        { echo "install: the AppStream metadata does not validate"; fail=1; }
fi
[ "$fail" -eq 0 ] || exit 1
cd "$data"
out=$("$prefix/bin/farmstead" --headless --data-dir "$data/game" --script "$source/scripts/demo.txt" --seed 1 2>&1) ||
    { echo "$out"; echo "install: the installed game failed"; exit 1; }
"$prefix/bin/farmstead" save show "$data/game/save.dat" >/dev/null ||
    { echo "install: the installed game left no readable save"; exit 1; }
# With a display and a window build, the installed game draws a frame with its text (the font
# folder beside the binary comes first, then the system's).
if [ -z "${FARMSTEAD_INSTALL_NO_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    printf 'wait 0.5\n' > "$data/farm.txt"
    shot=$(FARMSTEAD_GL_SAMPLES=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$prefix/bin/farmstead" --screenshot "$data/farm.png" --script "$data/farm.txt" \
        --data-dir "$data/shot" --seed 1 2>&1)
    code=$?
    if [ $code -ne 0 ] && ! echo "$shot" | grep -q "no renderer"; then
        echo "$shot"; echo "install: the installed game's screenshot failed ($code)"; exit 1
    fi
    if echo "$shot" | grep -q "cannot read the font"; then
        echo "$shot"; echo "install: the installed game did not find its fonts"; exit 1
    fi
fi
echo "install: ok"
