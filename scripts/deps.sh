#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need, when missing.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev liblcms2-dev liblcms2-utils libcpp-httplib-dev libpng-dev
    qt6-base-dev fonts-ipafont-gothic
    tinyproxy icc-profiles-free libgs-common
    clang libclang-rt-14-dev clang-format git
    ghostscript ghostscript-doc libtiff-tools imagemagick-6-doc
    locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
