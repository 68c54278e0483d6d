#!/usr/bin/env bash
# Installs what is missing, checks the format and length of the source files and that the libraries
# depend one way, fuzzes every reader of outside input for a bounded time, builds the normal and the
# sanitizer build, and runs all tests in both; then the thread-sanitizer run of the base, HTTP and
# communication tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The leak checker's tracer can crash walking the thread-local blocks of libraries loaded at run time:
# thread-local data is not scanned as roots.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:use_tls=0}
export QT_QPA_PLATFORM=offscreen
status=0
echo "=== format and file lengths"
bash scripts/check-format.sh || status=1
echo "=== library levels"
python3 scripts/check-levels.py --self-test && python3 scripts/check-levels.py || status=1
echo "=== fuzzing the readers of outside input"
bash tests/fuzz/run.sh "${HV_FUZZ_SECONDS:-15}" || status=1
for kind in normal asan; do
    dir=build; [ "$kind" = asan ] && dir=build-asan
    echo "=== $kind build"
    bash scripts/build.sh "$kind"
    echo "=== $kind tests"
    ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure || status=1
done
echo "=== thread sanitizer: base, HTTP and communication tests"
bash scripts/tsan.sh || status=1
exit $status
