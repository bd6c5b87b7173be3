#!/usr/bin/env bash
# Times our save encode and decode against the reference runtime's binary formatter on the same
# graphs (the fresh farm and a large farm), one after the other, and prints the ratios and the
# output sizes. Usage: scripts/bench_save.sh [MILLISECONDS per Mono measurement, default 2000]
set -euo pipefail
cd "$(dirname "$0")/.."
ms=${1:-2000}
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --target save_bench save_peer >/dev/null

ours=$("$build/bench/save_bench" --benchmark_format=csv --benchmark_repetitions=5 \
         --benchmark_report_aggregates_only=true 2>/dev/null)
mono=$(mono "$build/tests/peer/Farmstead.exe" bench "$ms")

{ echo "$ours"; echo "MONO"; echo "$mono"; } | awk -F, '
  /^name,/ { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
  /^MONO$/ { mono = 1; FS = "[ =]"; next }
  !mono && /_median"/ {
    split($1, parts, "/"); op = substr(parts[1], 2); graph = parts[2]; sub(/_median"/, "", graph)
    ns[graph, op] = $col["cpu_time"]; size[graph] = $col["bytes"]
  }
  mono { graph = $1; mw[graph] = $3 * 1000; mr[graph] = $5 * 1000; msize[graph] = $7; order[++n] = graph }
  END {
    printf "%-11s %12s %12s %8s   %12s %12s %8s   %8s %8s\n", "graph", "write ns", "mono ns", "ratio",
           "read ns", "mono ns", "ratio", "bytes", "mono"
    for (i = 1; i <= n; i++) {
      g = order[i]
      printf "%-11s %12.0f %12.0f %7.1fx   %12.0f %12.0f %7.1fx   %8d %8d\n", g, ns[g, "Write"],
             mw[g], mw[g] / ns[g, "Write"], ns[g, "Read"], mr[g], mr[g] / ns[g, "Read"], size[g], msize[g]
    }
  }'
