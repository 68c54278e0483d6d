#!/usr/bin/env bash
# scripts/build.sh [normal|asan]: configures and builds into build/ or build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
case "$kind" in
    # Optimised as a release is, without debug information: most of the compile and link time of a
    # build with it would go to debug information that nobody reads here.
    normal) dir=build; extra=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
                              -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG") ;;
    asan) dir=build-asan; extra=(-DHV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
    *) echo "usage: $0 [normal|asan]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DHV_UNITY_TESTS=ON "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
