#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang in build-fuzz/ and runs it for a bounded time.
# Usage: tests/fuzz/run.sh [seconds]   (default 60)
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" >/dev/null
cmake --build "$build" -j4 --target settings_file_fuzzer
# New inputs go to a scratch folder, so the committed seeds stay as they are.
work="$build/fuzz-corpus"
mkdir -p "$work"
"$build/bin/settings_file_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$work" "$root/tests/fuzz/corpus"
