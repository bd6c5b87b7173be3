#!/usr/bin/env bash
# Fuzzes for a bounded time with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), outside the CMake tree. Targets: save (the save reader; seeds written by our own
# writer each run), script (the automation script parser; seeds: the play scripts), savejson (the
# save tool's JSON input; seeds: the play scripts' saves), recording (the reader of recorded runs
# that --replay plays), values (changes to the decoded values
# of a valid save, each played for a few seconds of every level: built from the sanitizer build
# of the game, FUZZ_GAME_BUILD, build-asan by default, configured there when missing). Each named
# target runs SECONDS.
# Usage: scripts/fuzz.sh SECONDS [save|script|savejson|recording|values ...]     (default: save)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [save|script|savejson|values ...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save)
out=${FUZZ_DIR:-build-fuzz}
mkdir -p "$out/obj"

CXX=${FUZZ_CXX:-clang++}
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -Isrc -Itests/peer)
sanitize=(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
save_sources=(src/platform/serial/nrbf_graph.cpp src/platform/serial/nrbf_reader.cpp
              src/platform/serial/nrbf_writer.cpp src/core/save/save_graph.cpp
              src/core/save/save_graph_read.cpp src/core/save/save_schema.cpp
              src/platform/serial/arena.cpp src/platform/serial/nrbf_read_classes.cpp
              src/platform/serial/nrbf_text.cpp
              src/core/save/save_records.cpp src/platform/check.cpp src/platform/log.cpp)

# Objects of the given sources, rebuilt when their source is newer.
objects() {
    objs=()
    for src in "$@"; do
        obj="$out/obj/$(basename "${src%.cpp}").o"
        if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then
            "$CXX" "${flags[@]}" "${sanitize[@]}" -c "$src" -o "$obj"
        fi
        objs+=("$obj")
    done
}

run() {  # NAME SEEDS_DIR
    mkdir -p "$out/corpus-$1"
    echo "fuzz: running the $1 target for ${seconds}s"
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
      "$out/$1_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$out/corpus-$1" "$2"
}

for target in "${targets[@]}"; do
    case $target in
    save)
        objects "${save_sources[@]}"
        "$CXX" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
          fuzz/nrbf_fuzz.cpp "${objs[@]}" -o "$out/save_fuzz"
        "$CXX" "${flags[@]}" -fsanitize=address,undefined fuzz/nrbf_seeds.cpp "${objs[@]}" \
          -o "$out/nrbf_seeds"
        # Earlier runs kept their corpus in corpus/; it carries on under the target's name.
        [ -d "$out/corpus" ] && [ ! -d "$out/corpus-save" ] && mv "$out/corpus" "$out/corpus-save"
        mkdir -p "$out/seeds-save"
        "$out/nrbf_seeds" "$out/seeds-save"
        run save "$out/seeds-save"
        ;;
    script)
        objects src/platform/automation/script.cpp
        "$CXX" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
          fuzz/script_fuzz.cpp "${objs[@]}" -o "$out/script_fuzz"
        mkdir -p "$out/seeds-script"
        cp scripts/demo.txt scripts/play/*.txt "$out/seeds-script/"
        run script "$out/seeds-script"
        ;;
    savejson)
        objects "${save_sources[@]}" src/core/save/save_json.cpp src/platform/json.cpp
        "$CXX" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
          fuzz/save_json_fuzz.cpp "${objs[@]}" -o "$out/savejson_fuzz"
        mkdir -p "$out/seeds-savejson"
        cp scripts/play/*.json "$out/seeds-savejson/"
        run savejson "$out/seeds-savejson"
        ;;
    recording)
        objects src/platform/automation/recording.cpp
        "$CXX" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
          fuzz/recording_fuzz.cpp "${objs[@]}" -o "$out/recording_fuzz"
        # Seeds: a recorded play script.
        mkdir -p "$out/seeds-recording"
        printf 'farmstead-recording 1\nseed 1\nscreen 1080 1920\nfile save.dat 0001\nf 0x1.111112p-6\nd 0 0x1p+9 0x1p+10\nm 0 1 2\nu 0\np\nr\ns 720 1600\nq\nend\n' \
          > "$out/seeds-recording/small"
        run recording "$out/seeds-recording"
        ;;
    values)
        game=${FUZZ_GAME_BUILD:-build-asan}
        if [ ! -f "$game/build.ninja" ]; then
            CC=clang CXX=clang++ cmake -S . -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
              -DFARMSTEAD_SANITIZE=ON -DFARMSTEAD_BENCH=OFF >/dev/null
        fi
        cmake --build "$game" --target saved_values_fuzz
        cp "$game/saved_values_fuzz" "$out/values_fuzz"
        # Seeds: the extremes of a few values (5 bytes each: which value, then little-endian).
        mkdir -p "$out/seeds-values"
        printf '\x00\x00\x00\x00\x80' >"$out/seeds-values/coins-min"
        printf '\x0b\xff\xff\xff\x7f' >"$out/seeds-values/runs-max"
        printf '\x08\xff\xff\xff\xff\x2e\x00\x00\x00\x80' >"$out/seeds-values/progress-upgrade"
        run values "$out/seeds-values"
        ;;
    *)
        echo "fuzz: unknown target '$target' (save, script, savejson, recording, values)" >&2
        exit 2
        ;;
    esac
done
