#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, address and undefined-behaviour sanitizers)
# in build-fuzz/ and runs each on a copy of its seed corpus, so that nothing is written into
# the repository. Fails when any target finds a crash, a leak, a sanitizer report, a broken
# promise of a reader, a hang or a run-away memory use; the input that did it is kept in
# build-fuzz/findings/NAME/.
#   scripts/fuzz.sh                     every target for 60 seconds
#   scripts/fuzz.sh SECONDS [NAME...]   the named targets (settings module image format
#                                       simulator) for SECONDS seconds each
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    names=(settings module image format simulator)
fi

bash scripts/install-deps.sh
# Unoptimised but for -O1, with line tables only: quick to build, and the reports still
# name files and lines.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DPACELOT_FUZZ=ON -DPACELOT_WERROR=ON -DPACELOT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" >/dev/null
cmake --build build-fuzz --target fuzzers

# The seeds of each target: the project's own files and outputs.
seeds_of() {
    case "$1" in
        image) ls res/pictures/*.png res/pictures/*.jpg res/desktop/*.png ;;
        *) ls "fuzz/corpus/$1"/* ;;
    esac
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Up to one target per core at a time, each with its own log.
run() {
    local name="$1" findings="build-fuzz/findings/$1" dictionary=()
    mkdir -p "$work/$name" "$findings"
    seeds_of "$name" | xargs cp -t "$work/$name"
    if [ -f "fuzz/dict/$name.dict" ]; then
        dictionary=(-dict="fuzz/dict/$name.dict")
    fi
    build-fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        "${dictionary[@]}" -print_final_stats=1 -artifact_prefix="$findings/" "$work/$name" \
        >"$work/$name.log" 2>&1
}

failed=()
pids=()
for name in "${names[@]}"; do
    run "$name" &
    pids+=("$!:$name")
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
done
for entry in "${pids[@]}"; do
    name="${entry#*:}"
    if wait "${entry%%:*}"; then
        echo "fuzz: $name: $(grep -m1 '^Done' "$work/$name.log" || echo done)"
    else
        echo "fuzz: $name FAILED; its report:" >&2
        tail -n 80 "$work/$name.log" >&2
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failed: ${failed[*]}; the inputs are in build-fuzz/findings/ (run a target on one to see it again: build-fuzz/fuzz/fuzz_NAME FILE)" >&2
    exit 1
fi
