#!/usr/bin/env bash
# Times our save encode and decode against the reference runtime's binary formatter on the same
# graphs (a small save, the fresh farm and a large farm), one after the other in one run, and
# prints the ratios, the output sizes and our heap allocations per call. With BEFORE set to
# another save_bench binary (an older build, say), that one is timed in the same run too and gets
# a row of its own per graph, so before and after sit side by side under one machine load.
# Usage: [BEFORE=path/to/save_bench] scripts/bench_save.sh [MILLISECONDS per Mono measurement,
# default 2000]
set -euo pipefail
cd "$(dirname "$0")/.."
ms=${1:-2000}
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --target save_bench save_peer >/dev/null

bench() {  # BINARY LABEL: the binary's medians as CSV, each row prefixed with the label
    "$1" --benchmark_format=csv --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        2>/dev/null | sed "s/^/$2,/"
}

echo "load: $(uptime)"
{
    [ -n "${BEFORE:-}" ] && bench "$BEFORE" before
    bench "$build/bench/save_bench" after
    echo "MONO"
    mono "$build/tests/peer/Farmstead.exe" bench "$ms"
} | awk -F, '
  /^[a-z]+,name,/ { for (i = 2; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
  /^MONO$/ { mono = 1; FS = "[ =]"; next }
  !mono && /_median"/ {
    label = $1; split($2, parts, "/"); op = substr(parts[1], 2); graph = parts[2]
    sub(/_median"/, "", graph)
    if (!((label) in seen)) { seen[label] = 1; labels[++nl] = label }
    ns[label, graph, op] = $col["cpu_time"]; size[label, graph] = $col["bytes"]
    allocs[label, graph, op] = ("allocs" in col) ? $col["allocs"] : -1
  }
  mono { graph = $1; mw[graph] = $3 * 1000; mr[graph] = $5 * 1000; msize[graph] = $7; order[++n] = graph }
  END {
    printf "%-12s %-6s %10s %10s %7s   %10s %10s %7s   %7s %7s   %6s %6s\n", "graph", "build",
           "write ns", "mono ns", "ratio", "read ns", "mono ns", "ratio", "bytes", "mono",
           "w-allo", "r-allo"
    for (i = 1; i <= n; i++) {
      g = order[i]
      for (j = 1; j <= nl; j++) {
        l = labels[j]
        if (!((l, g, "Write") in ns)) continue
        w = ns[l, g, "Write"]; r = ns[l, g, "Read"]
        printf "%-12s %-6s %10.0f %10.0f %6.1fx   %10.0f %10.0f %6.1fx   %7d %7d   %6.0f %6.0f\n",
               g, l, w, mw[g], mw[g] / w, r, mr[g], mr[g] / r, size[l, g], msize[g],
               allocs[l, g, "Write"], allocs[l, g, "Read"]
      }
    }
  }'
