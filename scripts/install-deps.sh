#!/bin/sh
# Installs the Debian packages the project needs, when they are missing.
set -e
PKGS="build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
zlib1g-dev libminizip-dev libpng-dev libsqlite3-dev libshp-dev libboost-dev libfreetype-dev
zip fonts-wine fonts-liberation2 fonts-dejavu-core poppler-utils xdg-utils xvfb x11-utils
qt6-translations-l10n xdotool"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
