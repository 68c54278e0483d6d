#!/usr/bin/env bash
# scripts/build.sh [normal|asan] [target...]: configures and builds into build/ or build-asan/ (every
# target unless some are named).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
shift || true
case "$kind" in
    # Optimised as a release is, without debug information: most of the compile and link time of a
    # build with it would go to debug information that nobody reads here.
    normal) dir=build; extra=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
                              -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG") ;;
    # Built with clang, whose objects the fuzz targets (tests/fuzz/run.sh) link too, so one sanitizer
    # build serves the tests and the fuzzing. Assertions on; line tables are all the reports need, and a
    # light optimisation compiles about as fast as none and runs the checked code faster.
    asan) dir=build-asan; extra=(-DHV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
                                 -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
                                 -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only"
                                 -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only") ;;
    *) echo "usage: $0 [normal|asan] [target...]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DHV_UNITY_TESTS=ON "${extra[@]}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$dir" -j "${HV_JOBS:-$(nproc)}" "${targets[@]}"
