#!/usr/bin/env bash
# Builds the browser game with Debian's Emscripten into build-web/ and assembles the site in
# build-web/site/: index.html, farmstead.js, farmstead.wasm, the web app manifest, its icons and
# the service worker that keeps them for offline play. Also builds the node form of the
# headless game (build-web/src/farmstead.js) that scripts/web-node-check.sh compares with the
# native one. Every file that compresses has a gzip twin (NAME.gz) beside it, which
# scripts/serve_web.py (or any host told to) sends with "Content-Encoding: gzip". Prints the
# download size of what the page fetches.
# With --zip it also writes build-web/farmstead-web.zip: the site for a web portal, index.html at
# its root, to be served from any folder (it uses only relative addresses).
# Usage: scripts/web.sh [--zip]      (BUILD_DIR=... picks another build folder; JOBS=N the -j)
set -euo pipefail
zip_site=0
case "${1:-}" in
  --zip) zip_site=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--zip]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-web}
jobs=${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
command -v emcmake > /dev/null || { echo "web: emcmake is missing (scripts/deps.sh installs emscripten)" >&2; exit 2; }
# Emscripten's optimiser reads JavaScript with acorn, which Debian ships as a node module.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
cmake --build "$build" -j "$jobs" --target farmstead farmstead_web
site=$build/site
rm -rf "$site" && mkdir -p "$site"
cp "$build/src/farmstead_web.js" "$site/farmstead.js"
cp "$build/src/farmstead_web.wasm" "$site/farmstead.wasm"
# One more size pass over the linked game, run until it stops shrinking (a little off the first
# download; the linker's own pass stops after one round).
wasm-opt -Oz --converge --enable-bulk-memory --enable-sign-ext --enable-mutable-globals \
  "$site/farmstead.wasm" -o "$site/farmstead.wasm"
# The page knows the game's size, so its loading bar is right however the file travels.
sed "s/@WASM_BYTES@/$(stat -c %s "$site/farmstead.wasm")/" "$root/src/app/web/page/index.html" > "$site/index.html"
# The other languages' texts (the game's and the page's own lines), fetched when one is shown.
python3 "$root/scripts/text_tables.py" "$root/src/shared/texts" "$site"
# The Japanese face and the wider cut of DejaVu (Cyrillic, the Polish and Turkish letters, Œ œ):
# fetched by the page only when Japanese, or Russian, Polish, Turkish or French, is shown.
cp "$build/web-fonts-ja/"*.atlas "$site/"
for f in "$build"/src/farmstead_web.data; do [ -f "$f" ] && cp "$f" "$site/farmstead.data"; done
# The icon, drawn by the game's own picture code (the native build's icon tool), for the web app
# manifest; then the service worker, named after a hash of everything it keeps.
native=${NATIVE_BUILD_DIR:-$root/build}
icons=$native/generated/icons
if [ ! -f "$icons/farmstead-512.png" ]; then
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build "$native" -j "$jobs" --target farmstead_icons
fi
cp "$icons/farmstead-192.png" "$site/icon-192.png"
# The small icon is part of the first visit: recompressed losslessly when zopflipng is there.
if command -v zopflipng > /dev/null; then
  zopflipng -y --iterations=15 "$site/icon-192.png" "$site/icon-192.png" > /dev/null
fi
cp "$icons/farmstead-512.png" "$site/icon-512.png"
cp "$root/src/app/web/page/manifest.webmanifest" "$site/manifest.webmanifest"
# (The large icon is left to the browser, which fetches it when the game is installed.)
kept=(index.html farmstead.js farmstead.wasm manifest.webmanifest icon-192.png)
[ -f "$site/farmstead.data" ] && kept+=(farmstead.data)
hash=$(cd "$site" && cat index.html farmstead.* manifest.webmanifest icon-*.png | sha256sum | cut -c1-16)
files=$(printf "'%s', " "${kept[@]}")
sed -e "s/@BUILD_HASH@/$hash/" -e "s|@BUILD_FILES@|${files%, }|" "$root/src/app/web/page/sw.js" > "$site/sw.js"
# The precompressed twins (the pictures are compressed already): zopfli writes gzip files some 5%
# smaller than gzip -9 does (gzip -9 when it is missing).
for f in "$site"/*.html "$site"/*.js "$site"/*.wasm "$site"/*.data "$site"/*.webmanifest "$site"/*.atlas "$site"/*.json; do
  [ -f "$f" ] || continue
  if command -v zopfli > /dev/null; then zopfli -c "$f" > "$f.gz"; else gzip -9 -n -k -f "$f"; fi
done
total=0
for f in "$site"/*; do
  case $f in *.gz) continue ;; esac
  if [[ $f == *.atlas || $f == *.json ]]; then  # on demand, not part of the first visit
    printf 'web: %-20s %9d bytes, %8d sent only when its language is shown\n' "$(basename "$f")" \
      "$(stat -c %s "$f")" "$(stat -c %s "$f.gz" 2>/dev/null || stat -c %s "$f")"
    continue
  fi
  n=$(stat -c %s "$f")
  [ -f "$f.gz" ] && n=$(stat -c %s "$f.gz")
  total=$((total + n))
  printf 'web: %-20s %9d bytes, %8d sent\n' "$(basename "$f")" "$(stat -c %s "$f")" "$n"
done
awk -v t="$total" 'BEGIN { printf "web: download %d bytes compressed (%.2f MB)\n", t, t / 1e6 }'
bundle=$build/farmstead-web.zip
rm -f "$bundle"
if [ "$zip_site" = 1 ]; then
  (cd "$site" && zip -q -X -r "$bundle" .)
  echo "web: portal bundle $bundle ($(stat -c %s "$bundle") bytes)"
fi
