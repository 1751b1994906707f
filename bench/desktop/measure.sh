#!/usr/bin/env bash
# Measures the program against the floor program side by side on a private Xvfb display:
# three interleaved rounds, each starting the floor, the floor pushing only 8 x 2 pixels a
# frame (the window-surface path alone, which every frame pays whatever it shows) and then the
# program (scale 3), and prints the medians with their ratios. Per program: start-up (fork to mapped window and to
# first painted frame), running CPU (the program: one stopwatch running) and wake-ups
# (context switches of all its threads) over a window, RSS at its end; for the program also
# the idle wake-ups before its stopwatch starts. The X server's CPU over the same window is
# shown beside. CPU is read from the kernel's ticks (1/100 s: coarse for a program that runs
# a few milliseconds a second) and, where perf can count a process of this user, also as its
# task clock, the time it really ran. Where GNOME Clocks is installed it runs in each round too, as a peer: its
# stopwatch running, drawn by GTK's cairo renderer (PEER=0 leaves it out). Figures only;
# nothing here fails on a time.
#   bench/desktop/measure.sh [build folder]      (ROUNDS, RUN_SECONDS, IDLE_SECONDS override)
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${ROUNDS:-3}
run_seconds=${RUN_SECONDS:-20}
idle_seconds=${IDLE_SECONDS:-10}
program=$build/app/pacelot
floor=$build/bench/desktop/bench-floor
first_frame=$build/bench/desktop/bench-first-frame
for needed in "$program" "$floor" "$first_frame"; do
    [ -x "$needed" ] || { echo "measure: $needed is missing; build first" >&2; exit 2; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "measure: $tool is missing" >&2; exit 2; }
done
perf=
if command -v perf >/dev/null && perf stat -e task-clock -o /dev/null -- true 2>/dev/null; then
    perf=perf
fi
peer=
if [ "${PEER:-1}" != 0 ] && command -v gnome-clocks >/dev/null && command -v dbus-run-session >/dev/null; then
    peer=gnome-clocks
fi

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/private-display.sh"
start_private_display measure
clock_ticks=$(getconf CLK_TCK)

# CPU ticks (user + system) of a process, all its threads included.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of all threads of a process, voluntary and not.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum + 0 }'
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

# "percent-of-a-core switches-per-second server-percent task-clock-percent" of a process over
# a window of seconds: its CPU from the ticks, its wake-ups, the server's CPU, and its CPU
# from perf's task clock over the same window (0 without perf).
window() {
    local pid=$1 seconds=$2
    local cpu0 sw0 x0 cpu1 sw1 x1 clock=0
    cpu0=$(cpu_ticks "$pid"); sw0=$(switches "$pid"); x0=$(cpu_ticks "$server")
    if [ -n "$perf" ]; then
        perf stat -x, -e task-clock -p "$pid" -o "$work/clock" -- sleep "$seconds" 2>/dev/null || true
        clock=$(awk -F, '/task-clock/ { print $1 }' "$work/clock" 2>/dev/null || true)
    else
        sleep "$seconds"
    fi
    cpu1=$(cpu_ticks "$pid"); sw1=$(switches "$pid"); x1=$(cpu_ticks "$server")
    awk -v c="$((cpu1 - cpu0))" -v s="$((sw1 - sw0))" -v x="$((x1 - x0))" -v t="$seconds" \
        -v hz="$clock_ticks" -v ms="${clock:-0}" \
        'BEGIN { printf "%.2f %.2f %.2f %.3f\n", 100 * c / hz / t, s / t, 100 * x / hz / t, ms / 10 / t }'
}

# Starts a program (row: the window row that its first frame paints); sets pid, mapped, painted.
start() {
    local row=$1
    shift
    read -r pid mapped painted < <("$first_frame" "$row" "$@")
}

stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.1; done
}

record() { echo "$2" >> "$work/$1"; }

# Runs GNOME Clocks with its stopwatch going for a window and records it as the peer. Its
# window opens at its default size at the top left (Xvfb has no window manager), so the
# Stopwatch tab and the Start button sit at fixed places.
measure_peer() {
    local home=$work/peer-$1 clocks=
    mkdir -p "$home" && chmod 700 "$home"
    start 30 env HOME="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home" \
        GSK_RENDERER=cairo NO_AT_BRIDGE=1 LANG=en_US.UTF-8 dbus-run-session -- gnome-clocks \
        2>>"$work/peer.log"
    record peer.mapped "$mapped"; record peer.painted "$painted"
    for _ in $(seq 50); do
        clocks=$(pgrep -n -x gnome-clocks -P "$pid" || true)
        [ -n "$clocks" ] && break
        sleep 0.1
    done
    sleep 1
    xdotool mousemove 500 27 click 1 sleep 0.5 mousemove 322 399 click 1
    sleep 1
    read -r cpu wakes xcpu clock < <(window "$clocks" "$run_seconds")
    record peer.cpu "$cpu"; record peer.wakes "$wakes"; record peer.xcpu "$xcpu"; record peer.clock "$clock"
    record peer.rss "$(rss_kb "$clocks")"
    stop "$clocks"
    stop "$pid"
}

for round in $(seq "$rounds"); do
    # The floor runs in the program's locale: SDL sets it up for the X input method either way.
    start 30 env LANG=en_US.UTF-8 LC_ALL= "$floor"
    sleep 1
    read -r cpu wakes xcpu clock < <(window "$pid" "$run_seconds")
    record floor.cpu "$cpu"; record floor.wakes "$wakes"; record floor.xcpu "$xcpu"; record floor.clock "$clock"
    record floor.rss "$(rss_kb "$pid")"; record floor.mapped "$mapped"; record floor.painted "$painted"
    stop "$pid"

    start 30 env LANG=en_US.UTF-8 LC_ALL= "$floor" 8x2
    sleep 1
    read -r cpu wakes xcpu clock < <(window "$pid" "$run_seconds")
    record path.cpu "$cpu"; record path.wakes "$wakes"; record path.xcpu "$xcpu"; record path.clock "$clock"
    stop "$pid"

    home=$work/home-$round
    mkdir -p "$home" && chmod 700 "$home"
    start 30 env XDG_RUNTIME_DIR="$home" PACELOT_REGISTRY="$home/registry.reg" \
        PACELOT_DATA="$home/sessions.db" PACELOT_SCALE=3 LANG=en_US.UTF-8 LC_ALL= "$program"
    record program.mapped "$mapped"; record program.painted "$painted"
    sleep 1
    read -r cpu wakes xcpu clock < <(window "$pid" "$idle_seconds")
    record program.idlewakes "$wakes"; record program.idlecpu "$cpu"
    window_id=$(xdotool search --pid "$pid" --name '^Pacelot$' | head -n 1)
    xdotool windowfocus --sync "$window_id" key 1
    sleep 1
    read -r cpu wakes xcpu clock < <(window "$pid" "$run_seconds")
    record program.cpu "$cpu"; record program.wakes "$wakes"; record program.xcpu "$xcpu"
    record program.clock "$clock"
    record program.rss "$(rss_kb "$pid")"
    stop "$pid"
    [ -n "$peer" ] && measure_peer "$round"
    echo "round $round of $rounds done" >&2
done

median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# A figure of the program with the floor's and its ratio, then the peer's and its ratio.
line() {
    local label=$1 name=$2 unit=$3 p f g=0
    p=$(median "program.$name"); f=$(median "floor.$name")
    [ -n "$peer" ] && g=$(median "peer.$name")
    awk -v l="$label" -v p="$p" -v f="$f" -v g="$g" -v u="$unit" -v peer="$peer" 'BEGIN {
        printf "%-34s %10.2f %10.2f %-6s %8.2f x", l, p, f, u, (f != 0 ? p / f : 0)
        if (peer != "") printf " %10.2f %8.2f x", g, (g != 0 ? p / g : 0)
        printf "\n" }'
}
echo "medians of $rounds interleaved rounds, program (scale 3) against the floor program${peer:+ and $peer (cairo)}"
printf "%-34s %10s %10s %-6s %10s" "" program floor unit ratio
[ -n "$peer" ] && printf " %10s %10s" "$peer" ratio
printf "\n"
line "running CPU ($run_seconds s)" cpu "%core"
[ -n "$perf" ] && line "running CPU, task clock" clock "%core"
line "X server CPU meanwhile" xcpu "%core"
line "running wake-ups" wakes "/s"
line "RSS" rss "KB"
line "start to mapped window" mapped "ms"
line "start to first painted frame" painted "ms"
printf "%-34s %10.2f %10s %-6s %8.2f x the 1/s engine tick\n" "idle wake-ups ($idle_seconds s)" \
    "$(median program.idlewakes)" - "/s" "$(median program.idlewakes)"
printf "%-34s %10.2f %10s %-6s\n" "idle CPU" "$(median program.idlecpu)" - "%core"
# The program against the floor that pushes 8 x 2 pixels a frame: how far above the path's
# own cost it runs.
against_path() {
    local label=$1 name=$2 unit=$3 p a
    p=$(median "program.$name"); a=$(median "path.$name")
    awk -v l="$label" -v p="$p" -v a="$a" -v u="$unit" 'BEGIN {
        printf "%-34s %10.2f %10.2f %-6s %8.2f x\n", l, p, a, u, (a != 0 ? p / a : 0) }'
}
echo "against the path alone (the floor pushing 8 x 2 pixels a frame)"
printf "%-34s %10s %10s %-6s %10s\n" "" program path unit ratio
against_path "running CPU ($run_seconds s)" cpu "%core"
[ -n "$perf" ] && against_path "running CPU, task clock" clock "%core"
against_path "X server CPU meanwhile" xcpu "%core"
against_path "running wake-ups" wakes "/s"
