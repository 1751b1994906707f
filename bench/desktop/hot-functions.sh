#!/usr/bin/env bash
# Lists the program's functions that a start and a running stopwatch run, for the link to
# place together (cmake/HotFunctions.cmake): on a private Xvfb display the program starts
# under callgrind, idles, starts its stopwatch and runs for a while, once with no settings
# or sessions yet (after installing) and once finding those the first left (every later
# start), both with the caches an earlier start made. Every function of the program that
# ran is written, one symbol a line, to shell/app/hot-functions.txt. Run it again when the
# start or the running refresh change much: a function missing from the list only lies
# among the others, and a name the program no longer has is ignored.
#   bench/desktop/hot-functions.sh [build folder]     (RUN_SECONDS overrides)
set -euo pipefail
build=$(realpath "${1:-build}")
program=$build/app/pacelot
list=$(realpath "$(dirname "$0")/../../shell/app")/hot-functions.txt
run_seconds=${RUN_SECONDS:-5}
[ -x "$program" ] || { echo "hot-functions: $program is missing; build first" >&2; exit 2; }
for tool in Xvfb xdotool valgrind callgrind_control nm; do
    command -v "$tool" >/dev/null || { echo "hot-functions: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
chmod 700 "$work"
server= pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/private-display.sh"
start_private_display hot-functions
mkdir -p "$work/home"

# Starts the program (the command: it, or a tool running it) in the script's own home and
# sets pid once its window shows; window_id is that window.
start() {
    env HOME="$work/home" XDG_CACHE_HOME= XDG_RUNTIME_DIR="$work" \
        PACELOT_REGISTRY="$work/registry.reg" PACELOT_DATA="$work/sessions.db" PACELOT_SCALE=3 \
        LANG=en_US.UTF-8 LC_ALL= "$@" >>"$work/log" 2>&1 &
    pid=$! window_id=
    for _ in $(seq 300); do
        window_id=$(xdotool search --pid "$pid" --name '^Pacelot$' 2>/dev/null | head -n 1 || true)
        [ -n "$window_id" ] && return
        sleep 0.1
    done
    echo "hot-functions: no window; the program said:" >&2
    cat "$work/log" >&2
    exit 1
}
# Ends the program as the desktop would; one that has not ended after 10 s (under callgrind
# its threads can keep it from ending) is killed.
stop() {
    kill "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# The first start makes the caches of face matches and of the compose table.
start "$program"
stop
rm -f "$work/registry.reg" "$work"/sessions.db*

for run in first later; do
    start valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$run.%p" "$program"
    sleep 2
    xdotool windowfocus --sync "$window_id" key 1
    sleep "$run_seconds"
    callgrind_control -d "$pid" >/dev/null 2>&1
    for _ in $(seq 100); do
        [ -s "$work/$run.$pid.1" ] && break
        sleep 0.1
    done
    mv "$work/$run.$pid.1" "$work/$run.callgrind"
    stop
done

# Callgrind names each object and function once in full, "ob=(3) /path" or "fn=(7) name"
# (a callee's "cob=" and "cfn=" may be the first), and by its number alone after that; a
# function with costs of its own ran ("name'2" is its recursion at depth 2).
awk -v program="$program" '
    match($0, /^c?(ob|fn)=\([0-9]+\)/) {
        head = substr($0, 1, RLENGTH); name = substr($0, RLENGTH + 2)
        sub(/^c/, "", head)
        kind = substr(head, 1, 2); id = substr(head, 4, length(head) - 4)
        if (name != "") names[kind, id] = name; else name = names[kind, id]
        if ($0 ~ /^c/) next
        if (kind == "ob") inProgram = (name == program)
        else if (inProgram && name ~ /^[A-Za-z_]/) { sub(/\047[0-9]+$/, "", name); print name }
    }
    FNR == 1 { delete names }' "$work"/*.callgrind | LC_ALL=C sort -u >"$work/ran"
# A function's section bears one of its names only, and callgrind may give another: the
# constructor of a whole object is often another name of the base one's. So every name at the
# address of one that ran is listed.
nm --defined-only "$program" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' >"$work/symbols"
awk 'NR == FNR { ran[$1] = 1; next }
     { at[$1] = at[$1] " " $2; if ($2 in ran) hot[$1] = 1 }
     END { for (address in hot) { n = split(at[address], names, " "); for (i = 1; i <= n; i++) print names[i] } }' \
    "$work/ran" "$work/symbols" | LC_ALL=C sort -u >"$list"
echo "hot-functions: $(wc -l <"$list") functions in $list" >&2
