#!/usr/bin/env bash
# The browser tests: installs playwright-core into tests/web/node_modules (npm ci, from the
# committed lock file) when missing, makes the saves the tests plant, and drives Debian's
# Chromium through the site that scripts/web.sh built.
# With the portal bundle built (scripts/web.sh --zip) it also plays it from a sub-path in a frame.
# Usage: scripts/web-test.sh [WEB_BUILD_DIR]      (CHROMIUM=... picks the browser)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-web}" && pwd)
[ -f "$build/site/index.html" ] || { echo "web-test: no site in $build (run scripts/web.sh)" >&2; exit 2; }
if [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed 's/"coins": 1000/"coins": 4321/' "$root/scripts/play/farm-all-owned.json" > "$work/start.json"
node --no-experimental-fetch "$build/src/farmstead.js" save make "$work/start.json" "$work/start.dat"
printf 'not a save: a newer or broken build wrote this\n' > "$work/broken.dat"
# The tutorial done and only the wheat field owned: every other building shows its sale button.
python3 - "$root/scripts/play/farm-all-owned.json" > "$work/farm.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
for building in save["gameProgressData"]["buildings"]:
    building["isUnlocked"] = building["name"] == "WheatField"
json.dump(save, sys.stdout, indent=1)
PY
node --no-experimental-fetch "$build/src/farmstead.js" save make "$work/farm.json" "$work/farm.dat"
# The portal bundle (scripts/web.sh --zip), when built: unpacked under a sub-path of a portal's
# site whose page shows the game in a frame.
portal=""
if [ -f "$build/farmstead-web.zip" ]; then
  portal=$work/portal
  mkdir -p "$portal/games/farmstead"
  (cd "$portal/games/farmstead" && python3 -m zipfile -e "$build/farmstead-web.zip" .)
  cat > "$portal/index.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>A game portal</title>
<style>body { margin: 0; font: 14px sans-serif; } header { height: 40px; padding: 8px; background: #333; color: #fff; }
iframe { display: block; width: 100vw; height: calc(100vh - 56px); border: 0; }</style></head>
<body><header id="portal">The portal's own bar</header>
<iframe id="game" src="games/farmstead/" allow="autoplay; vibrate"></iframe></body></html>
HTML
fi
node "$root/tests/web/browser_test.js" "$build/site" "$work/start.dat" "$work/broken.dat" "$work/farm.dat" $portal
