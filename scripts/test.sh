#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. A compiler warning fails
# the build.
#   scripts/test.sh              the normal build with the default compiler (gcc), in build/
#   scripts/test.sh --sanitize   the address and undefined-behaviour sanitizer build with clang,
#                                in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
options=(-DPACELOT_WERROR=ON -DPACELOT_TESTS=ON -DPACELOT_BENCHMARKS=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-asan
    # Clang here, so that both compilers check the code. Unoptimised with line tables only:
    # it builds in less than half the time, and the sanitizers' reports still name files and
    # lines.
    options=(-DPACELOT_WERROR=ON -DPACELOT_TESTS=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
             -DPACELOT_SANITIZE=ON -DPACELOT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
             -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)
fi

bash scripts/install-deps.sh test
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
