#!/usr/bin/env bash
# Installs the Debian 12 packages that Pacelot needs; works as root or through sudo and does
# nothing when every package is already there.
#   scripts/install-deps.sh run    what building and running the program need (scripts/run.sh)
#   scripts/install-deps.sh        that and the test tools as well (scripts/test.sh, CI)
set -euo pipefail

build_packages=(
    build-essential cmake ninja-build pkg-config
    libsqlite3-dev libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev
    libx11-dev binutils-mingw-w64-x86-64
)
# The fonts the screen draws with; xdg-open shows the help, xdg-user-dir finds the
# documents folder that results are exported to.
run_packages=(fonts-dejavu-core fonts-dejavu-extra xdg-utils xdg-user-dirs)
test_packages=(
    clang libclang-rt-14-dev llvm clang-format git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-apps desktop-file-utils locales valgrind
)

case "${1:-test}" in
run) packages=("${build_packages[@]}" "${run_packages[@]}") ;;
test) packages=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

# The locales whose number and currency conventions the tests read.
locales=()
if [ "${1:-test}" = test ]; then
    locales=(en_US de_DE fr_FR)
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
        exit 1
    fi
    echo "install-deps: installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for name in "${locales[@]+"${locales[@]}"}"; do
    if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
        echo "install-deps: generating the ${name}.UTF-8 locale"
        "${as_root[@]}" localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    fi
done
