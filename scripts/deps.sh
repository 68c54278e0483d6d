#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need, when missing.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev liblcms2-dev liblcms2-utils libcpp-httplib-dev libpng-dev
    qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
    tinyproxy icc-profiles-free libgs-common
    clang libclang-rt-14-dev clang-format git
    ghostscript ghostscript-doc libtiff-tools imagemagick-6-doc
    locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A test runs under a locale that writes a decimal comma. It is kept in /etc/locale.gen too, so that a
# later locale-gen does not drop it.
if ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
    echo "Generating the locale de_DE.UTF-8"
    if [ -f /etc/locale.gen ] && ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
        $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
