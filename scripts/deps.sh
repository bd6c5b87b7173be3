#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, only when some are missing, and says in one line
# what it installs and why.
#   play  building the game and playing it in a window (./run): the compiler, CMake, GLFW,
#         GLES/EGL, OpenAL, the header libraries and the fonts
#   web   play, and the browser build (./run --web, scripts/web.sh): Emscripten and its node tools,
#         zopfli (the smallest gzip files) and zip (the portal bundle)
#   test  everything the tests and CI use (./test, .ci/run): web, GoogleTest, Google Benchmark,
#         Clang's sanitizers, Mono (the save file's reference peer), Xvfb and Mesa, Chromium and
#         npm (the browser tests), and the Debian packaging tools (the .deb and its checks)
# Usage: scripts/deps.sh [play|web|test] [extra packages...]      (default: test)
set -euo pipefail
purpose=test
case "${1:-}" in
  play|web|test) purpose=$1; shift ;;
esac
play=(cmake ninja-build g++ pkg-config libglm-dev nlohmann-json3-dev libstb-dev
      libglfw3-dev libgles-dev libegl-dev libgl-dev libopenal-dev fonts-dejavu-core)
# The Japanese texts' face (IPA P Gothic), read only while the game is shown in Japanese.
play+=(fonts-ipafont-gothic)
web=(emscripten node-acorn python3 gzip zopfli zip)
test=(libgtest-dev libgmock-dev libbenchmark-dev mono-mcs mono-runtime clang libclang-rt-dev
      xvfb xauth mesa-utils libgl1-mesa-dri chromium dpkg-dev fakeroot lintian file appstream)
why="playing"
pkgs=("${play[@]}")
case $purpose in
  web) pkgs+=("${web[@]}"); why="playing and the browser build" ;;
  test) pkgs+=("${web[@]}" "${test[@]}"); why="building everything and running every test" ;;
esac
pkgs+=("$@")
# The browser tests' npm client (some node packages bring their own).
[ "$purpose" = test ] && ! command -v npm > /dev/null && pkgs+=(npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]} (for $why: scripts/deps.sh $purpose)"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
