#!/usr/bin/env bash
# Installs every Debian package Brenvo needs to build, run and test. Safe to run again.
set -euo pipefail
pkgs=(
  build-essential binutils cmake ninja-build pkg-config ccache git
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtdeclarative5-dev-tools
  libqt5serialport5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
  qml-module-qtqml qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls
  qml-module-qtquick-controls2 qml-module-qtquick-dialogs qml-module-qtquick-layouts
  qml-module-qttest qml-module-qtqml-models2
  libhidapi-dev libssl-dev openssl
  libboost1.74-dev libboost-thread-dev libboost-system-dev libboost-date-time-dev
  socat xvfb xauth fonts-wqy-zenhei iproute2
  openbox xdotool x11-utils
)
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
