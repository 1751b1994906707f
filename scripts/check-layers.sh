#!/usr/bin/env bash
# Checks the include graph against the layer table of docs/ARCHITECTURE.md, without a build.
# A project include must stay in its own row, go to a lower row (one before it in the table)
# and, across libraries, reach only a library that the row's CMakeLists.txt names. Outside
# platform/ only C++ standard headers may be included, and SDL only in platform/display.
# Tests, benchmarks, tools and fuzz targets are not layers and are not checked. Prints each
# offending include as file:line and exits 1 if there is one.
#   scripts/check-layers.sh [source root]
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-layers: $PWD is not a git checkout; the files to check are the tracked ones" >&2
    exit 2
fi

mapfile -t sources < <(git ls-files --cached --others --exclude-standard '*.h' '*.cpp' |
    grep -Ev '^(tests|bench|tools|fuzz)/' | while read -r file; do [ -e "$file" ] && echo "$file"; done)
mapfile -t cmakelists < <(git ls-files --cached --others --exclude-standard '*CMakeLists.txt' |
    grep -Ev '^(tests|bench|tools|fuzz)/' | while read -r file; do [ -e "$file" ] && echo "$file"; done)

{
    # The layer rows: "row <rank> <library or -> <path>...".
    awk '
        /^## Layers/ { inside = 1; next }
        inside && /^## / { exit }
        inside && /^\| `/ {
            split($0, column, "|")
            paths = ""; text = column[2]
            while (match(text, /`[^`]+`/)) {
                path = substr(text, RSTART + 1, RLENGTH - 2); sub(/\/$/, "", path)
                paths = paths " " path; text = substr(text, RSTART + RLENGTH)
            }
            library = "-"
            if (match(column[3], /`[^`]+`/)) library = substr(column[3], RSTART + 1, RLENGTH - 2)
            print "row", ++rank, library paths
        }' docs/ARCHITECTURE.md
    # The libraries each CMakeLists.txt names, comments aside: "names <folder> <word>...".
    # The lines that add an area to the target `platform` say what `platform` holds.
    for file in "${cmakelists[@]}"; do
        sed 's/#.*//' "$file" | awk -v folder="${file%/CMakeLists.txt}" '
            /target_link_libraries\(platform INTERFACE/ { print "area", $3; next }
            { gsub(/[^A-Za-z0-9_-]+/, " "); if (NF) print "names", folder, $0 }'
    done
    # Every include: "include <file> <line> <text of the line>".
    if [ ${#sources[@]} -gt 0 ]; then
        grep -Hn '^[[:space:]]*#[[:space:]]*include' "${sources[@]}" |
            sed -E 's/^([^:]+):([0-9]+):(.*)$/include \1 \2 \3/'
    fi
} | awk '
    function owner(path,    best, candidate) {
        best = ""
        for (candidate in rankOf)
            if ((path == candidate || index(path, candidate "/") == 1) &&
                length(candidate) > length(best))
                best = candidate
        return best
    }
    function fail(file, line, message) {
        printf "%s:%s: %s\n", file, line, message
        failures++
    }
    $1 == "row" {
        for (i = 4; i <= NF; i++) {
            rankOf[$i] = $2; libraryOf[$i] = $3
            if (!(($2) in cmakeOfRank) && system("test -f " $i "/CMakeLists.txt") == 0)
                cmakeOfRank[$2] = $i
        }
        next
    }
    $1 == "area" { sub(/\).*/, "", $2); area[$2] = 1; next }
    $1 == "names" { for (i = 3; i <= NF; i++) named[$2, $i] = 1; next }
    $1 == "include" {
        file = $2; line = $3; text = $0
        sub(/^include [^ ]+ [0-9]+ /, "", text)
        from = owner(file)
        if (from == "") { if (!(file in unowned)) fail(file, line, "is in no row of the layer table"); unowned[file] = 1; next }
        if (match(text, /<[^>]+>/)) {
            header = substr(text, RSTART + 1, RLENGTH - 2)
            if (header ~ /^SDL/ && from != "platform/display")
                fail(file, line, "includes <" header ">: only platform/display includes SDL")
            else if (index(header, ".") && from !~ /^platform(\/|$)/)
                fail(file, line, "includes <" header ">: above platform/ only C++ standard headers")
            next
        }
        if (!match(text, /"[^"]+"/)) next
        header = substr(text, RSTART + 1, RLENGTH - 2)
        to = owner(header)
        if (to == "") { fail(file, line, "includes " header ", which is in no row of the layer table"); next }
        if (libraryOf[to] == libraryOf[from] && libraryOf[to] != "-") next
        if (rankOf[to] > rankOf[from]) {
            fail(file, line, "includes " header " of " to ", a higher layer than " from)
            next
        }
        if (libraryOf[to] == "-" || !(rankOf[from] in cmakeOfRank)) next
        folder = cmakeOfRank[rankOf[from]]
        if (!((folder, libraryOf[to]) in named) &&
            !(area[libraryOf[to]] && (folder, "platform") in named))
            fail(file, line, "includes " header " of " libraryOf[to] ", which " folder "/CMakeLists.txt does not name")
    }
    END { exit failures > 0 }'
