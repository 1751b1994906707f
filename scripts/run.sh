#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
echo "run: the program does not exist yet; running the test suite's smoke test instead."
ctest --test-dir build --output-on-failure -R platform_kernel
