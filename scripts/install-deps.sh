#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the client.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake make ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-httpserver-dev qt6-websockets-dev libqt6svg6 \
  qcoro-qt6-dev nlohmann-json3-dev libsimdjson-dev zlib1g-dev qtkeychain-qt6-dev \
  libsecret-1-0 gnome-keyring dbus dbus-x11 xvfb xauth \
  libgl-dev libxkbcommon-dev fonts-dejavu-core qt6-qpa-plugins \
  clang libclang-rt-14-dev >/dev/null
