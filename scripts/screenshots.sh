#!/usr/bin/env bash
# Draws the screenshots of docs/screens/ with the simulator, in English, French and German.
# Run after a build; the build folder is build/ unless named: scripts/screenshots.sh DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

sim="${1:-build}/shell/app/pacelot-sim"
out="$(pwd)/docs/screens"
mkdir -p "$out"

# A first run stopped after two splits, then a second run with three splits.
"$sim" --lang 0409 <<SCRIPT
key 1
wait 5320
key 3
wait 4410
key 3
key 2
key 1
wait 4270
key 3
wait 3810
key 3
wait 4120
key 3
wait 1340
shot $out/running-en.png
key soft1
key 6
shot $out/about-en.png
SCRIPT

# Intervals of 3 min: the count-down in its editor, then running with two splits.
"$sim" --lang 0409 <<SCRIPT
key soft1 2
key left left 3
shot $out/countdown-editor-en.png
key enter 1
wait 41270
key 3
wait 38520
key 3
wait 2230
shot $out/countdown-en.png
SCRIPT

# A clock and its alarms in French.
"$sim" --lang 040C <<SCRIPT
clock 06:58:12.000
key soft1 3
key soft2 5
type 6:45
key enter
key soft2 5
type 7:30
shot $out/alarms-fr.png
SCRIPT

"$sim" --lang 040C <<SCRIPT
key f9
key soft1
key f9
key soft1
key 1
wait 61000
key soft2
shot $out/action-menu-fr.png
SCRIPT

"$sim" --lang 0407 <<SCRIPT
key f9
shot $out/parameters-de.png
SCRIPT

# Four athletes: one at zero, one stopped, one paused, one running with a split.
"$sim" --lang 0407 <<SCRIPT
key f9 soft1 f9 soft1 f9 soft1
key 1
wait 83410
key 3
key left 1
wait 2710
key 1
key left 1
wait 1500
key 2
key 0
wait 7777
shot $out/overview-de.png
SCRIPT
ls "$out"
