#!/usr/bin/env bash
# Builds every fuzz target in the sanitizer build (build-asan/, with clang; see scripts/build.sh) and runs
# each for a bounded time on its seeds. Fails when a target finds a crash, a leak, an input that runs
# longer than the timeout or one that takes more than 256 MB.
# Usage: tests/fuzz/run.sh [seconds per target]   (default 15)
# Two targets run at a time (HV_FUZZ_JOBS); each target's report is printed whole, in order.
set -euo pipefail
seconds="${1:-15}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-asan"
bash "$root/scripts/build.sh" asan fuzzers
# A small quarantine for freed blocks: the memory bound is for the reader, not for the checker's own
# hold on what the reader freed.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=32"
# The readers that take a path read scratch files of their own there.
scratch="$build/fuzz-scratch"
mkdir -p "$scratch"
# Runs one target on its seeds; its report goes to $build/<target>.log, its exit status to
# $build/<target>.status.
fuzz_one() {
    local target="$1" seeds="$2"
    # New inputs go to a scratch folder, so the committed seeds stay as they are.
    local work="$build/fuzz-corpus/$target"
    mkdir -p "$work"
    TMPDIR="$scratch" "$build/bin/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=256 -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix="$build/$target-" \
        "$work" "$seeds" >"$build/$target.log" 2>&1 && echo 0 >"$build/$target.status" ||
        echo 1 >"$build/$target.status"
}
jobs_at_once="${HV_FUZZ_JOBS:-2}"
targets=()
for seeds in "$root"/tests/fuzz/corpus/*/; do
    target="$(basename "$seeds")_fuzzer"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
        wait -n || true
    done
    rm -f "$build/$target.status"
    fuzz_one "$target" "$seeds" &
    targets+=("$target")
done
wait
status=0
for target in "${targets[@]}"; do
    echo "--- $target"
    if [ "$(cat "$build/$target.status" 2>/dev/null)" != 0 ]; then
        tail -n 60 "$build/$target.log"
        echo "$target failed (log: $build/$target.log)"
        status=1
    else
        grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$build/$target.log" || true
    fi
done
exit $status
