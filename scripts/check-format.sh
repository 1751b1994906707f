#!/usr/bin/env bash
# Fails when a C++ file of the repository is not in the shape that .clang-format gives it,
# and names those files; `clang-format -i FILE` reshapes one.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted="$(clang-format --dry-run "${files[@]}" 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)"
if [ -n "$unformatted" ]; then
    echo "check-format: not in the shape of .clang-format (clang-format -i FILE):" >&2
    echo "$unformatted" >&2
    exit 1
fi
