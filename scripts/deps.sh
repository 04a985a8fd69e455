#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# when any is missing.
set -euo pipefail
pkgs=(g++ lld cmake ninja-build ccache pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
      libcups2-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation poppler-utils
      xvfb xauth xdotool openbox x11-utils libxcb1-dev libxkbcommon-dev dbus-daemon at-spi2-core python3-pyatspi ibus
      cups-daemon cups-client)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
