#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Pacelot need.
# Works as root or through sudo; does nothing when every package is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev
    fonts-dejavu-core fonts-dejavu-extra
    binutils-mingw-w64-x86-64
    xvfb xdotool x11-apps libx11-dev
    locales xdg-user-dirs
)

# The locales whose number and currency conventions the tests read.
locales=(en_US de_DE fr_FR)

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

for name in "${locales[@]}"; do
    if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
        echo "install-deps: generating the ${name}.UTF-8 locale"
        "${as_root[@]}" localedef -i "$name" -f UTF-8 "${name}.UTF-8"
    fi
done
