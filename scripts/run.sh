#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it: in a window when there is a
# display; without one, a short scripted session in the simulator that writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
# Only the program and the simulator: the tests and their tools come with scripts/test.sh.
cmake -S . -B build -G Ninja -DPACELOT_TESTS=OFF >/dev/null
cmake --build build --target pacelot pacelot-sim

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/app/pacelot
fi

shots="$(pwd)/build/run-screenshots"
rm -rf "$shots"
mkdir -p "$shots"
echo "run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so a short scripted session runs in the simulator instead and writes its screenshots to $shots/."
# Keys as on the handheld: 1 start/pause, 3 split, 2 stop/reset, F9 a new athlete, soft1
# and soft2 the soft keys, left and right the tabs, back the Back key; wait moves the clock.
build/shell/app/pacelot-sim <<SCRIPT
shot $shots/01-start.png
key 1
wait 1250
key 3
wait 2730
key 3
wait 1000
shot $shots/02-running-with-splits.png
key 2
shot $shots/03-stopped.png
key f9
shot $shots/04-parameters.png
key soft1
shot $shots/05-second-tab.png
key left
shot $shots/06-first-tab.png
key soft1
shot $shots/07-menu.png
key back
key soft2
shot $shots/08-action-menu.png
key back
quit
SCRIPT
ls "$shots"
