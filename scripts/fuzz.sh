#!/usr/bin/env bash
# Fuzzes the save reader for a bounded time with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), outside the CMake tree. The seed corpus is written by our
# own writer each run. Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
out=${FUZZ_DIR:-build-fuzz}
mkdir -p "$out/obj" "$out/corpus" "$out/seeds"

CXX=${FUZZ_CXX:-clang++}
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -Isrc -Itests/peer)
sanitize=(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
sources=(src/platform/serial/nrbf_graph.cpp src/platform/serial/nrbf_reader.cpp
         src/platform/serial/nrbf_writer.cpp src/core/save/save_graph.cpp
         src/core/save/save_records.cpp)

objs=()
for src in "${sources[@]}"; do
  obj="$out/obj/$(basename "${src%.cpp}").o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then
    "$CXX" "${flags[@]}" "${sanitize[@]}" -c "$src" -o "$obj"
  fi
  objs+=("$obj")
done
"$CXX" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  fuzz/nrbf_fuzz.cpp "${objs[@]}" -o "$out/nrbf_fuzz"
"$CXX" "${flags[@]}" -fsanitize=address,undefined fuzz/nrbf_seeds.cpp "${objs[@]}" \
  -o "$out/nrbf_seeds"

"$out/nrbf_seeds" "$out/seeds"
echo "fuzz: running the save reader for ${seconds}s"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
  "$out/nrbf_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$out/corpus" "$out/seeds"
