#!/usr/bin/env bash
# scripts/tsan.sh: builds the base, HTTP and communication tests with ThreadSanitizer into build-tsan/
# and runs them; a report fails the run. Only these three, where the threads are, to keep CI short.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(base_tests net_tests comm_tests)
# Line tables are all the sanitizer's reports need; the test files compiled several to a unit as in the
# other builds.
cmake -S . -B build-tsan -G Ninja -DHV_TSAN=ON -DHV_UNITY_TESTS=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_C_FLAGS_DEBUG="-g1" >/dev/null
cmake --build build-tsan -j "${HV_JOBS:-$(nproc)}" --target "${tests[@]}"
# A report ends the test process with a failure; suppressions would have to be listed here.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp ${TSAN_OPTIONS:-}"
labels=$(IFS='|'; echo "^(${tests[*]})\$")
# The sanitizer's shadow memory needs the fixed layout that address randomisation may break.
# Tests that measure a process's peak memory are left out: the sanitizer's shadow memory is counted too.
setarch "$(uname -m)" -R ctest --test-dir build-tsan -L "$labels" -E 'TakeMemory' -j "${HV_JOBS:-$(nproc)}" --output-on-failure
