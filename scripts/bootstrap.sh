#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build and the tests need from Debian's packages, and only
# what is missing (see install-packages.sh).
# With --run it also brings a virtual display when the machine has none.
set -euo pipefail

packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-svg-dev qt6-serialport-dev libgl-dev libgtest-dev
          libgmock-dev libbenchmark-dev fonts-dejavu-core)
# The tests read the printed sheet back as text, and build a German locale
# where the machine has none.
packages+=(poppler-utils locales)
# The translations are made at build time with Qt's own tools, and Qt's own
# texts (Yes, No, Cancel) are built in beside them.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# Chinese draws as boxes where no font has its glyphs; this is the smallest
# that covers Simplified Chinese.
packages+=(fonts-wqy-microhei)
# The desktop's own tools check the installed tree; dpkg-dev lets CPack find
# the Debian package's dependencies.
packages+=(desktop-file-utils appstream shared-mime-info groff-base man-db file dpkg-dev lintian)
if [[ "${1:-}" == "--run" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  packages+=(xvfb xauth)
fi

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
