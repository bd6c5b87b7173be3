#!/usr/bin/env bash
# The browser tests: installs playwright-core into tests/web/node_modules (npm ci, from the
# committed lock file) when missing, makes the saves the tests plant, and drives Debian's
# Chromium through the site that scripts/web.sh built.
# Usage: scripts/web-test.sh [WEB_BUILD_DIR]      (CHROMIUM=... picks the browser)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-web}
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
node "$root/tests/web/browser_test.js" "$build/site" "$work/start.dat" "$work/broken.dat" "$work/farm.dat"
