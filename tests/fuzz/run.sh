#!/usr/bin/env bash
# Builds every fuzz target with clang in build-fuzz/ and runs each for a bounded time on its seeds.
# Fails when a target finds a crash, a leak, an input that runs longer than the timeout or one that
# takes more than 256 MB.
# Usage: tests/fuzz/run.sh [seconds per target]   (default 15)
set -euo pipefail
seconds="${1:-15}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
cmake --build "$build" -j4 --target fuzzers
# A small quarantine for freed blocks: the memory bound is for the reader, not for the checker's own
# hold on what the reader freed.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=32"
# The readers that take a path read scratch files of their own there.
scratch="$build/fuzz-scratch"
mkdir -p "$scratch"
status=0
for seeds in "$root"/tests/fuzz/corpus/*/; do
    target="$(basename "$seeds")_fuzzer"
    # New inputs go to a scratch folder, so the committed seeds stay as they are.
    work="$build/fuzz-corpus/$target"
    mkdir -p "$work"
    echo "--- $target"
    if ! TMPDIR="$scratch" "$build/bin/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=256 -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix="$build/$target-" \
        "$work" "$seeds" \
        >"$build/$target.log" 2>&1; then
        tail -n 60 "$build/$target.log"
        echo "$target failed (log: $build/$target.log)"
        status=1
    else
        grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$build/$target.log" || true
    fi
done
exit $status
