#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libglm-dev
      mono-mcs mono-runtime clang libclang-rt-dev nlohmann-json3-dev
      libglfw3-dev libgles-dev libegl-dev libgl-dev libopenal-dev libstb-dev fonts-dejavu-core
      xvfb xauth mesa-utils libgl1-mesa-dri
      emscripten node-acorn chromium python3 "$@")
# The browser tests' npm client (some node packages bring their own).
command -v npm > /dev/null || pkgs+=(npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
