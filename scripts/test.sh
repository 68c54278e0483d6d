#!/usr/bin/env bash
# Installs what is missing, checks the format and length of the source files and that the libraries
# depend one way, builds the sanitizer build (clang, AddressSanitizer/UBSan), fuzzes every reader of
# outside input in it for a bounded time and runs all tests in it (each program whole), then builds the
# normal build and runs all tests there; last the thread-sanitizer run of the base, HTTP and communication tests.
# Each step's time is printed after it (the last step's summary closes the run).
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
# Processor seconds of the finished child processes: on a shared machine a truer measure than the clock.
cpu_seconds() {
    local fields
    read -ra fields </proc/$$/stat
    echo $(((fields[15] + fields[16]) / $(getconf CLK_TCK)))
}
step_name=""
# step NAME: ends the step before (printing its time) and starts the next.
step() {
    [ -z "$step_name" ] ||
        echo "=== $step_name: $((SECONDS - step_start)) s ($(($(cpu_seconds) - step_cpu)) s of processor time)"
    step_name="$1"
    step_start=$SECONDS
    step_cpu=$(cpu_seconds)
    echo "=== $step_name"
}
step "format and file lengths"
bash scripts/check-format.sh || status=1
step "library levels"
python3 scripts/check-levels.py --self-test && python3 scripts/check-levels.py || status=1
# One sanitizer build serves the fuzz targets and the sanitizer tests.
step "asan build"
bash scripts/build.sh asan
step "fuzzing the readers of outside input"
bash tests/fuzz/run.sh "${HV_FUZZ_SECONDS:-15}" || status=1
step "asan tests"
# Each test program once whole: a sanitized process costs more to start than most cases take (see the script).
python3 scripts/run-test-programs.py build-asan --retry-cases || status=1
step "normal build"
bash scripts/build.sh normal
step "normal tests"
ctest --test-dir build -j "$(nproc)" --output-on-failure || status=1
# CTest runs each case in a process of its own, which hides what one case leaves for the next: each
# program also runs once whole, side by side (every process has its own HOME, every server test its
# own loopback address).
step "normal test programs run whole"
mkdir -p build/whole
for program in $(printf '%s\n' build/bin/*_tests | xargs -P "$(nproc)" -I{} bash -c \
    'HV_TEST_TMP=$PWD/build/testtmp timeout 900 "$1" >"build/whole/${1##*/}.log" 2>&1 || echo "${1##*/}"' _ {}); do
    echo "FAILED run whole: $program (build/whole/$program.log)"
    grep -F '[  FAILED  ]' "build/whole/$program.log" | sort -u || true
    status=1
done
step "thread sanitizer: base, HTTP and communication tests"
echo "(all steps before: $SECONDS s)"
bash scripts/tsan.sh || status=1
exit $status
