#!/usr/bin/env bash
# The Debian package: cpack builds farmstead_<version>_<arch>.deb from the build folder; lintian
# finds no errors in it; it depends on the DejaVu faces and recommends the Japanese one; its
# dependencies resolve on this machine; installed, the game plays the
# demo script headless and leaves a save that reads back; removed, it leaves nothing behind.
# By default it installs into a scratch root (dpkg --root), which touches nothing of this machine;
# FARMSTEAD_DEB_APT=1 installs it for real with apt-get and removes it again (CI's fresh machine).
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg; do
  command -v $tool > /dev/null || { echo "deb: $tool is missing; skipped"; exit 0; }
done
(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/farmstead_*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack wrote no farmstead_<version>_<arch>.deb"
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "farmstead_${version}_${arch}.deb" ] || fail "$(basename "$deb") is not farmstead_${version}_${arch}.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-dejavu-core libglfw3 libopenal1 libc6; do
  echo "$depends" | grep -q "\b$need\b" || fail "Depends lacks $need: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends" | grep -q "\bfonts-ipafont-gothic\b" || fail "Recommends lacks the Japanese face: $recommends"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/games/farmstead ./usr/share/applications/org.farmstead.Farmstead.desktop \
            ./usr/share/metainfo/org.farmstead.Farmstead.metainfo.xml \
            ./usr/share/icons/hicolor/512x512/apps/farmstead.png ./usr/share/doc/farmstead/copyright; do
  echo "$contents" | grep -q " $path\$" || fail "the package lacks $path"
done
echo "$contents" | grep -q 'DejaVuSans' && fail "the package carries copies of the fonts (it should depend on fonts-dejavu-core)"
if command -v lintian > /dev/null; then
  lintian --no-tag-display-limit "$deb" > "$work/lintian.log" 2>&1
  if grep -q '^E:' "$work/lintian.log"; then cat "$work/lintian.log"; fail "lintian reports errors"; fi
  grep '^W:' "$work/lintian.log" | sed 's/^/deb: lintian /'
fi
# The dependencies resolve here (a simulated install changes nothing; it needs apt's package
# lists, which some machines have dropped).
if command -v apt-get > /dev/null && [ -z "${FARMSTEAD_DEB_APT:-}" ] &&
   compgen -G "/var/lib/apt/lists/*_Packages*" > /dev/null; then
  apt-get install -s -qq "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "its dependencies do not resolve"; }
fi

play() {  # $1: the installed game
  local data=$work/data
  rm -rf "$data"
  (cd "$work" && "$1" --headless --data-dir "$data" --script "$source/scripts/demo.txt" --seed 1 > "$work/play.log" 2>&1) ||
    { cat "$work/play.log"; fail "the installed game failed on the demo script"; }
  grep -q '^scene: SCE_Home' "$work/play.log" || { cat "$work/play.log"; fail "the installed game never reached the farm"; }
  "$1" save show "$data/save.dat" > "$work/save.json" || fail "the installed game left no readable save"
  grep -q '"gameProgressData"' "$work/save.json" || fail "the save does not read as the game's"
}

if [ -n "${FARMSTEAD_DEB_APT:-}" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$deb" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get could not install it"; }
  # (/usr/games is on a player's PATH, though not always on root's.)
  [ -x /usr/games/farmstead ] || fail "/usr/games/farmstead is missing once installed"
  play /usr/games/farmstead
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -qq farmstead > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get could not remove it"; }
  [ ! -e /usr/games/farmstead ] && [ ! -e /usr/share/doc/farmstead ] || fail "files are left after removal"
  dpkg-query -W farmstead > /dev/null 2>&1 && fail "dpkg still lists farmstead"
else
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # The scratch root has none of the dependencies (this machine's libraries serve the game).
  dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null -i "$deb" > "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg could not install it"; }
  play "$root/usr/games/farmstead"
  dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null --purge farmstead > "$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg could not remove it"; }
  left=$(cd "$root" && find . -path ./var -prune -o ! -type d -print)
  [ -z "$left" ] || fail "files are left after removal: $left"
fi
echo "deb: $(basename "$deb") ($(stat -c %s "$deb") bytes) installs, plays the demo, saves and removes cleanly"
