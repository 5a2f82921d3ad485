#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages, and only
# what is missing, so that a machine that has everything passes in a moment.
# With --run it also brings a virtual display when the machine has none.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-serialport-dev libgl-dev libgtest-dev
          libgmock-dev libbenchmark-dev fonts-dejavu-core)
# The desktop's own tools check the installed tree; dpkg-dev lets CPack find
# the Debian package's dependencies.
packages+=(desktop-file-utils appstream shared-mime-info groff-base man-db file dpkg-dev)
if [[ "${1:-}" == "--run" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
